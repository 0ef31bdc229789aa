// solver-page.js: the page's side of the solver worker. It starts the
// worker, shows how the tables' first build goes in the progress bar of the
// chrome, and answers the game's questions (a drum, as text) with the
// worker's answers; until the tables are ready the answer says that they
// are being prepared. ?tables=N picks the perimeter's depth (a small one
// builds in a moment; the browser tests use it).
(function () {
  // The deepest perimeter whose build and tables fit 128 MB beside the
  // pattern table.
  const DefaultDepth = 14;
  const setting = new URLSearchParams(window.location.search).get('tables');
  const depth = setting !== null && /^[1-9][0-9]?$/.test(setting) && +setting <= DefaultDepth ? +setting : DefaultDepth;

  const bar = document.getElementById('tables');
  const barFill = document.getElementById('tables-fill');
  const barText = document.getElementById('tables-text');
  const notice = document.getElementById('action-notice');

  // What scripts and tests may read about the tables.
  const tables = {state: 'preparing', depth: depth, fraction: 0, ms: null, built: null, heapBytes: null,
                  failure: null, asked: [], answers: []};
  window.kelvorSolver = tables;

  let nextId = 1;
  const waiting = new Map();
  const worker = new Worker('solver-worker.js');

  function showBar(fraction, text) {
    bar.hidden = false;
    barFill.style.width = Math.round(fraction * 100) + '%';
    barText.textContent = text;
  }

  worker.onmessage = function (event) {
    const message = event.data;
    if (message.type === 'progress') {
      tables.fraction = message.fraction;
      showBar(message.fraction, 'Preparing the solver: ' + Math.round(message.fraction * 100) + '%');
    } else if (message.type === 'line') {
      console.log('solver: ' + message.text);
    } else if (message.type === 'ready') {
      tables.state = 'ready';
      tables.ms = message.ms;
      tables.built = message.built;
      tables.heapBytes = message.heapBytes;
      bar.hidden = true;
    } else if (message.type === 'failed') {
      tables.state = 'failed';
      tables.failure = message.why;
      showBar(0, 'The solver cannot run: ' + message.why);
      // A worker that stopped answers nothing more: the questions it had
      // get the reason.
      for (const asked of waiting.values()) asked.reply('!' + message.why);
      waiting.clear();
    } else if (message.type === 'answer') {
      tables.answers.push({question: waiting.get(message.id).question, text: message.text, ms: message.ms,
                           heapBytes: message.heapBytes});
      waiting.get(message.id).reply(message.text);
      waiting.delete(message.id);
    }
  };
  worker.postMessage({type: 'prepare', depth: depth});

  window.kelvor.answerQuestions(function (question, reply) {
    if (tables.state === 'preparing') {
      reply('!the solver\'s tables are being prepared (' + Math.round(tables.fraction * 100) + '%)');
      return;
    }
    if (tables.state === 'failed') {
      reply('!' + tables.failure);
      return;
    }
    const id = nextId++;
    tables.asked.push(question);
    waiting.set(id, {question: question, reply: reply});
    worker.postMessage({type: 'ask', id: id, question: question});
  });

  window.kelvor.reportActions(function (action, why) {
    notice.textContent = action + ': ' + why;
    notice.hidden = false;
  });
})();
