// puzzles.js: the page's numbered puzzles, the current puzzle's moves and
// time, the solved notice with Share and Next puzzle, and the Statistics
// view. index.html#puzzle=N (or #puzzle=daily) opens puzzle N from the start
// of a new session; the chrome's New puzzle, Puzzle number and Daily do the
// same. Loaded after host.js and before session.js, which it tells to start
// afresh when the address asks for a puzzle.
'use strict';

(function () {
  const MaxNumber = 999999;
  const Kinds = ['none', 'unnumbered', 'numbered', 'daily'];
  const byId = function (id) { return document.getElementById(id); };

  // Today's local date as the number YYYYMMDD, as the desktop reads it.
  function today() {
    const d = new Date();
    return d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate();
  }

  // The puzzle the address asks for: {number} or {daily}, null for none,
  // {bad: text} for a value that is neither.
  function asked() {
    const match = /^#puzzle=(.*)$/.exec(window.location.hash);
    if (!match) return null;
    const value = decodeURIComponent(match[1]);
    if (value === 'daily') return {daily: today()};
    if (/^\d{1,6}$/.test(value) && Number(value) >= 1 && Number(value) <= MaxNumber) return {number: Number(value)};
    return {bad: value};
  }

  function say(text) {
    const notice = byId('action-notice');
    if (!notice) return;
    notice.textContent = text;
    notice.hidden = false;
  }

  // A puzzle opens in a new session: the stored one is forgotten before
  // session.js reads it.
  const request = asked();
  if (request && !request.bad) {
    try {
      const store = window.localStorage;
      const count = Number(store.getItem('kelvor.session.pieces')) || 0;
      for (let i = 0; i < count; i++) store.removeItem('kelvor.session.' + i);
      store.removeItem('kelvor.session.pieces');
    } catch (error) {}
  }

  // Opens the puzzle of the address once the program is at rest, and takes
  // the request off the address, so that a reload continues the game.
  function openAsked() {
    if (!request) return;
    window.history.replaceState(null, '', window.location.pathname + window.location.search);
    if (request.bad) {
      say('Puzzle: "' + request.bad.slice(0, 40) + '" is not a puzzle number 1..999999 or daily');
      return;
    }
    const why = request.daily ? window.kelvor.act('Daily', request.daily) : window.kelvor.act('Puzzle', request.number);
    if (why) say('Puzzle: ' + why);
  }

  // A puzzle asked for on the open page's address opens as one loaded with it.
  window.addEventListener('hashchange', function () {
    if (asked()) window.location.reload();
  });

  // Opens puzzle value (a number or 'daily') in a new session.
  function open(value) {
    const address = new URL(window.location.href);
    address.hash = '#puzzle=' + value;
    window.history.replaceState(null, '', address.href);
    window.location.reload();
  }

  // ---- The status line: read from the module when it goes idle ----

  let figures = null;   // {kind, number, date, moves, ..., readAt}
  let line = '';

  function read() {
    if (!window.Module || !Module._kelvor_page_status) return;
    const at = Module._kelvor_page_status() >> 2;
    const v = Array.from(Module.HEAP32.subarray(at, at + 12));
    figures = {kind: Kinds[v[0]], number: v[1], date: v[2], moves: v[3], hintMoves: v[4], solveMoves: v[5],
               timeMs: v[6], timing: v[7] !== 0, solved: v[8] !== 0, shortest: v[9], exact: v[10] !== 0,
               solves: v[11], readAt: performance.now()};
    line = Module.UTF8ToString(Module._kelvor_page_status_line());
    show();
  }

  function clock(ms) {
    const s = Math.floor(ms / 1000);
    const two = function (n) { return String(n).padStart(2, '0'); };
    return s >= 3600 ? Math.floor(s / 3600) + ':' + two(Math.floor(s / 60) % 60) + ':' + two(s % 60)
                     : Math.floor(s / 60) + ':' + two(s % 60);
  }

  // The time goes on in the page between reads, without calls into the
  // module: the line's time is replaced by the one counted on from the read.
  function show() {
    const status = byId('play-status');
    if (!status || !figures) return;
    let text = line;
    if (figures.timing) text = text.replace(/\d+(:\d\d)+(?=( ·|$))/, clock(figures.timeMs + performance.now() - figures.readAt));
    status.textContent = text;
    status.dataset.moves = figures.moves;
    status.dataset.kind = figures.kind;
  }
  window.setInterval(show, 1000);

  // ---- The solved notice ----

  let shareText = '';

  function link() {
    if (!figures || (figures.kind !== 'numbered' && figures.kind !== 'daily')) return null;
    return window.location.origin + window.location.pathname + '#puzzle=' + figures.number;
  }

  window.Module.page.solved = function () {
    const at = Module._kelvor_page_notice_figures() >> 2;
    const kind = Kinds[Module.HEAP32[at]];
    byId('solved-text').textContent = Module.UTF8ToString(Module._kelvor_page_notice_line());
    shareText = Module.UTF8ToString(Module._kelvor_page_share_line());
    byId('share').hidden = kind !== 'numbered' && kind !== 'daily';
    byId('solved').hidden = false;
  };

  function share() {
    const address = link();
    const text = shareText;
    if (navigator.share) {
      navigator.share({title: 'Kelvor', text: text, url: address}).catch(function () {});
      return;
    }
    const all = text + ' ' + address;
    if (navigator.clipboard) {
      navigator.clipboard.writeText(all).then(function () { say('Copied: ' + all); }, function () { say(all); });
    } else {
      say(all);
    }
  }

  function next() {
    if (figures && figures.kind === 'numbered') open(figures.number % MaxNumber + 1);
    else open(1 + Math.floor(Math.random() * MaxNumber));
  }

  // ---- Statistics ----

  function showStatistics() {
    byId('statistics-text').textContent =
        Module._kelvor_page_statistics ? Module.UTF8ToString(Module._kelvor_page_statistics()) : 'not available';
    byId('statistics').hidden = false;
  }

  function resetStatistics() {
    if (!window.confirm('Reset the statistics? This cannot be taken back.')) return;
    Module._kelvor_page_reset_statistics();
    showStatistics();
  }

  // ---- Wiring ----

  const listen = function (id, what) {
    const element = byId(id);
    if (element) element.addEventListener('click', what);
  };
  listen('new-puzzle', function () { open(1 + Math.floor(Math.random() * MaxNumber)); });
  listen('daily-puzzle', function () { open('daily'); });
  listen('open-puzzle', function () {
    const value = byId('puzzle-number').value.trim();
    if (/^\d{1,6}$/.test(value) && Number(value) >= 1) open(Number(value));
    else say('Puzzle number: "' + value.slice(0, 40) + '" is not a number 1..999999');
  });
  listen('share', share);
  listen('next-puzzle', next);
  listen('close-solved', function () { byId('solved').hidden = true; });
  listen('show-statistics', showStatistics);
  listen('reset-statistics', resetStatistics);
  listen('close-statistics', function () { byId('statistics').hidden = true; });
  // Typing a number is not the device's input.
  const entry = byId('puzzle-number');
  if (entry) {
    for (const kind of ['keydown', 'keyup']) entry.addEventListener(kind, function (event) { event.stopPropagation(); });
  }

  window.kelvorPuzzles = {
    // Called by host.js each time the module goes idle.
    idle: read,
    // The first time the program is at rest.
    started: openAsked,
    figures: function () { return figures; },
  };
})();
