// solver-page.js: the page's side of the solver worker. The first visit
// loads only the game: the worker, the solver's module and its tables are
// fetched and built when first needed (a question from the game, that is a
// Hint or Solve pressed), or once the page has lain idle a while after the
// player's first input, and never before the first frame. A question asked
// while they are being prepared waits and is answered once they are ready,
// so the Hint or Solve pressed is played then; meanwhile the chrome's bar,
// under the buttons, shows how the build goes, as the library's share of it
// done. ?tables=N picks the perimeter's depth (a small one builds in a
// moment; the browser tests use it).
(function () {
  // The deepest perimeter whose build and tables fit 128 MB beside the
  // pattern table.
  const DefaultDepth = 14;
  // How long the page lies without input, after the player's first, before
  // the tables are prepared unasked.
  const IdleBeforePrepareMs = 5000;
  const setting = new URLSearchParams(window.location.search).get('tables');
  const depth = setting !== null && /^[1-9][0-9]?$/.test(setting) && +setting <= DefaultDepth ? +setting : DefaultDepth;

  const bar = document.getElementById('tables');
  const barFill = document.getElementById('tables-fill');
  const barText = document.getElementById('tables-text');
  const notice = document.getElementById('action-notice');

  // What scripts and tests may read about the tables; state 'idle' until
  // they are first wanted, then 'preparing', 'ready' or 'failed'.
  const tables = {state: 'idle', depth: depth, fraction: 0, ms: null, built: null, heapBytes: null,
                  failure: null, asked: [], answers: [], steps: [], prepare: prepare};
  window.kelvorSolver = tables;

  let nextId = 1;
  const waiting = new Map();  // asked of the worker, not answered yet
  const held = [];            // asked before the tables were ready
  let worker = null;

  function showBar(fraction, text) {
    bar.hidden = false;
    barFill.style.width = Math.round(fraction * 100) + '%';
    barText.textContent = text;
  }

  function ask(question, reply) {
    const id = nextId++;
    tables.asked.push(question);
    waiting.set(id, {question: question, reply: reply});
    worker.postMessage({type: 'ask', id: id, question: question});
  }

  function received(event) {
    const message = event.data;
    if (message.type === 'progress') {
      tables.fraction = Math.max(tables.fraction, message.fraction);
      tables.steps.push(tables.fraction);
      showBar(tables.fraction, 'Preparing the solver: ' + Math.round(tables.fraction * 100) + '%');
    } else if (message.type === 'line') {
      console.log('solver: ' + message.text);
    } else if (message.type === 'ready') {
      tables.state = 'ready';
      tables.ms = message.ms;
      tables.built = message.built;
      tables.heapBytes = message.heapBytes;
      bar.hidden = true;
      while (held.length) ask(held[0].question, held.shift().reply);
    } else if (message.type === 'failed') {
      tables.state = 'failed';
      tables.failure = message.why;
      showBar(0, 'The solver cannot run: ' + message.why);
      // A worker that stopped answers nothing more: the questions it had,
      // and those held for it, get the reason.
      for (const asked of waiting.values()) asked.reply('!' + message.why);
      waiting.clear();
      while (held.length) held.shift().reply('!' + message.why);
    } else if (message.type === 'answer') {
      tables.answers.push({question: waiting.get(message.id).question, text: message.text, ms: message.ms,
                           heapBytes: message.heapBytes});
      waiting.get(message.id).reply(message.text);
      waiting.delete(message.id);
    }
  }

  // Starts the worker and the tables' preparation, once.
  function prepare() {
    if (worker) return;
    tables.state = 'preparing';
    showBar(0, 'Preparing the solver: 0%');
    worker = new Worker('solver-worker.js');
    worker.onmessage = received;
    worker.postMessage({type: 'prepare', depth: depth});
  }

  window.kelvor.answerQuestions(function (question, reply) {
    if (tables.state === 'failed') {
      reply('!' + tables.failure);
      return;
    }
    if (tables.state !== 'ready') {
      held.push({question: question, reply: reply});
      prepare();
      return;
    }
    ask(question, reply);
  });

  window.kelvor.reportActions(function (action, why) {
    notice.textContent = action + ': ' + why;
    notice.hidden = false;
  });

  // Unasked, once the player has given some input and then none for a
  // while, when the browser is idle.
  let idleTimer = null;
  function inputSeen() {
    if (worker || !window.kelvor.status.frames) return;
    window.clearTimeout(idleTimer);
    idleTimer = window.setTimeout(function () {
      if ('requestIdleCallback' in window) window.requestIdleCallback(prepare, {timeout: 2000});
      else prepare();
    }, IdleBeforePrepareMs);
  }
  for (const type of ['pointerdown', 'pointerup', 'keydown']) window.addEventListener(type, inputSeen, true);
})();
