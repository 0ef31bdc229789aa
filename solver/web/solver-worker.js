// solver-worker.js: the solver's Web Worker. It keeps the solver's table
// files in the browser's storage (IndexedDB) between visits: on "prepare"
// they are put into the module's folder, the library loads and checks them
// there as it checks its native cache (a missing, damaged or outdated file
// is rebuilt and written anew), and whatever it wrote is stored again. The
// folder's copies are then dropped, so the tables lie in the module's
// memory only.
//
// Messages in: {type: 'prepare', depth}, {type: 'ask', id, question}.
// Messages out: {type: 'progress', fraction, text}, {type: 'line', text},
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

function tableNames(depth) { return ['pair-table.bin', 'perimeter-' + depth + '.bin']; }

async function prepare(depth) {
  const start = performance.now();
  importScripts('kelvor-solver.js');
  solver = await KelvorSolver({
    onTablesProgress: (fraction, text) => postMessage({type: 'progress', fraction, text}),
    onTablesLine: (text) => postMessage({type: 'line', text}),
    onAbort: (what) => postMessage({type: 'failed', why: 'the solver stopped: ' + what}),
  });
  const FS = solver.FS;
  FS.mkdir(Folder);
  let db = null;
  try {
    db = await openStorage();
  } catch (e) {
    postMessage({type: 'line', text: 'the solver\'s tables cannot be kept in this browser (' + e + ')'});
  }
  const names = tableNames(depth);
  const written = {};
  if (db) {
    // Tables of other depths or names are no longer used.
    for (const key of await stored(db, 'getAllKeys'))
      if (!names.includes(key)) await stored(db, 'delete', key);
    for (const name of names) {
      const data = await stored(db, 'get', name);
      if (!data) continue;
      FS.writeFile(Folder + '/' + name, new Uint8Array(data));
      written[name] = FS.stat(Folder + '/' + name).mtime.getTime();
    }
  }
  const why = solver.ccall('kelvor_solver_prepare', 'string', ['string', 'number'], [Folder, depth]);
  if (why) {
    postMessage({type: 'failed', why: why.replace(/^!/, '')});
    return;
  }
  const built = [];
  for (const name of names) {
    const path = Folder + '/' + name;
    if (!FS.analyzePath(path).exists) continue;
    const changed = written[name] === undefined || FS.stat(path).mtime.getTime() !== written[name];
    if (changed) {
      built.push(name);
      if (db) {
        try {
          await stored(db, 'put', FS.readFile(path).buffer, name);
        } catch (e) {
          postMessage({type: 'line', text: 'the solver\'s table ' + name + ' could not be kept (' + e + ')'});
        }
      }
    }
    FS.unlink(path);
  }
  postMessage({type: 'ready', ms: performance.now() - start, built, heapBytes: solver.HEAP8.length});
}

onmessage = (event) => {
  const message = event.data;
  if (message.type === 'prepare') {
    prepare(message.depth).catch((e) => postMessage({type: 'failed', why: String(e)}));
  } else if (message.type === 'ask') {
    const start = performance.now();
    const text = solver.ccall('kelvor_solver_answer', 'string', ['string'], [message.question]);
    postMessage({type: 'answer', id: message.id, text, ms: performance.now() - start, heapBytes: solver.HEAP8.length});
  }
};
