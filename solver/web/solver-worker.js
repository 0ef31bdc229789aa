// solver-worker.js: the solver's Web Worker. It keeps the solver's table
// files in the browser's storage (IndexedDB) between visits: on "prepare"
// they are put into the module's folder, the library loads and checks them
// there as it checks its native cache (a missing, damaged or outdated file
// is rebuilt and written anew), and whatever it wrote is stored again. The
// folder's copies are then dropped, so the tables lie in the module's
// memory only.
//
// A stored table the library could not take back into its memory (a
// damaged pattern table leaves its copy's memory behind, and the rebuild
// beside it can run out of the module's 128 MB; a C++ exception that leaves
// the module reaches here as a bare number) is dropped from the storage,
// and the tables are built in a fresh module, as on a first visit. No
// number or internal message of the module reaches the page: a failure is
// said in words.
//
// Messages in: {type: 'prepare', depth}, {type: 'ask', id, question}.
// Messages out: {type: 'progress', fraction} (the share of the build done), {type: 'line', text},
// {type: 'ready', ms, built: [names]}, {type: 'failed', why},
// {type: 'answer', id, text, ms, heapBytes} (the module's memory after the search).
'use strict';

const Folder = '/tables';
const Database = 'kelvor-solver';
const Store = 'tables';

let solver = null;

function openStorage() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(Database, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(Store);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function stored(db, op, ...args) {
  return new Promise((resolve, reject) => {
    const tx = db.transaction(Store, op === 'get' || op === 'getAllKeys' ? 'readonly' : 'readwrite');
    const request = tx.objectStore(Store)[op](...args);
    tx.oncomplete = () => resolve(request.result);
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error);
  });
}

// The table files of a depth, as the library names them.
function tableNames(module, depth) {
  const names = [];
  for (let which = 0;; which++) {
    const name = module.ccall('kelvor_solver_table_file', 'string', ['number', 'number'], [which, depth]);
    if (!name) return names;
    names.push(name);
  }
}

// What the page is told when the module itself stopped (thrown, aborted):
// never the module's own number or text.
function stoppedWords(error) {
  console.error('the solver stopped:', error);
  return 'the solver ran out of memory in this browser';
}

function newModule() {
  return KelvorSolver({
    onTablesProgress: (fraction) => postMessage({type: 'progress', fraction}),
    onTablesLine: (text) => postMessage({type: 'line', text}),
    onAbort: (what) => console.error('the solver stopped: ' + what),
  });
}

// Loads or builds the tables in module from the stored copies given
// ({name: bytes}); the names the library wrote (built), or throws.
function prepareIn(module, depth, copies) {
  const FS = module.FS;
  FS.mkdir(Folder);
  const written = {};
  for (const [name, data] of Object.entries(copies)) {
    FS.writeFile(Folder + '/' + name, new Uint8Array(data));
    written[name] = FS.stat(Folder + '/' + name).mtime.getTime();
  }
  const why = module.ccall('kelvor_solver_prepare', 'string', ['string', 'number'], [Folder, depth]);
  if (why) throw {words: why.replace(/^!/, '')};
  const built = {};
  for (const name of tableNames(module, depth)) {
    const path = Folder + '/' + name;
    if (!FS.analyzePath(path).exists) continue;
    if (written[name] === undefined || FS.stat(path).mtime.getTime() !== written[name]) built[name] = FS.readFile(path);
    FS.unlink(path);
  }
  return built;
}

async function prepare(depth) {
  const start = performance.now();
  importScripts('kelvor-solver.js');
  let db = null;
  try {
    db = await openStorage();
  } catch (e) {
    postMessage({type: 'line', text: 'the solver\'s tables cannot be kept in this browser (' + e + ')'});
  }
  solver = await newModule();
  const names = tableNames(solver, depth);
  const copies = {};
  if (db) {
    // Tables of other depths or names are no longer used.
    for (const key of await stored(db, 'getAllKeys'))
      if (!names.includes(key)) await stored(db, 'delete', key);
    for (const name of names) {
      const data = await stored(db, 'get', name);
      if (data instanceof ArrayBuffer) copies[name] = data;
      else if (data !== undefined) await stored(db, 'delete', name);  // not a table file at all
    }
  }
  let built;
  try {
    built = prepareIn(solver, depth, copies);
  } catch (error) {
    if (error && error.words) throw error;
    if (!Object.keys(copies).length) throw {words: stoppedWords(error)};
    // The stored copies are what it could not take: they go, and a fresh
    // module builds every table as on a first visit.
    console.error('the solver stopped on its stored tables; they are built again:', error);
    if (db) for (const name of Object.keys(copies)) await stored(db, 'delete', name);
    try {
      solver = await newModule();
      built = prepareIn(solver, depth, {});
    } catch (again) {
      throw {words: again && again.words ? again.words : stoppedWords(again)};
    }
  }
  for (const [name, bytes] of Object.entries(built)) {
    if (!db) continue;
    try {
      await stored(db, 'put', bytes.buffer, name);
    } catch (e) {
      postMessage({type: 'line', text: 'the solver\'s table ' + name + ' could not be kept (' + e + ')'});
    }
  }
  postMessage({type: 'ready', ms: performance.now() - start, built: Object.keys(built), heapBytes: solver.HEAP8.length});
}

onmessage = (event) => {
  const message = event.data;
  if (message.type === 'prepare') {
    prepare(message.depth).catch((e) => postMessage({type: 'failed', why: e && e.words ? e.words : stoppedWords(e)}));
  } else if (message.type === 'ask') {
    const start = performance.now();
    let text;
    try {
      text = solver.ccall('kelvor_solver_answer', 'string', ['string'], [message.question]);
    } catch (error) {
      text = '!' + stoppedWords(error);
    }
    postMessage({type: 'answer', id: message.id, text, ms: performance.now() - start, heapBytes: solver.HEAP8.length});
  }
};
