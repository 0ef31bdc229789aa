// a11y.js: the page for a player who does not see the screen. After each
// move a polite live region (#said) says what moved ("upper ring turned
// left"), and "solved" when the move solved the drum; "Read the drum" and
// the R key say the balls of each column, top first. What moved and the
// balls' colours come from the move layer as numbers (kelvor_drum_state,
// asked each time the module goes idle); the words are made here. Also
// keeps Tab, and Enter and Space on a focused control, for the page rather
// than the device, so that every control can be reached and pressed from
// the keyboard. Loaded after host.js, before the module.
'use strict';

(function () {
  // The layout of kelvor_drum_state's answer (moves/web/PageDrum.cpp).
  const Serial = 0, Solved = 1, Raised = 2, Recent = 3, RecentCount = 8, Slots = Recent + RecentCount;
  // The 26 slots column by column A..E, top first: the long columns A, C
  // and D have an end slot above and below their four ring slots.
  const Columns = [
    {name: 'A', first: 0, long: true}, {name: 'B', first: 6, long: false}, {name: 'C', first: 10, long: true},
    {name: 'D', first: 16, long: true}, {name: 'E', first: 22, long: false},
  ];
  // moves::DrumChange, in its order.
  const changeWords = ['upper ring turned left', 'upper ring turned right', 'lower ring turned left',
                       'lower ring turned right', 'long columns slid up', 'long columns slid down',
                       'drum shuffled'];
  // The balls' colours by the program's colour numbers, the spares last: a
  // palette that shows other colours puts its own names here.
  const a11y = {colourNames: ['red', 'orange', 'green', 'blue', 'yellow', 'black']};
  window.kelvorA11y = a11y;

  const region = document.getElementById('said');
  let seenSerial = null;  // the last change said; null until the first look
  let seenSolved = false;

  function state() {
    if (typeof Module === 'undefined' || !Module._kelvor_drum_state || kelvor.status.exitCode !== null) return null;
    const at = Module._kelvor_drum_state() >> 2;
    return Module.HEAP32.subarray(at, at + Slots + 26);
  }

  // A new node for each saying, so that the same words twice are said twice.
  function say(text) {
    const line = document.createElement('p');
    line.textContent = text;
    region.replaceChildren(line);
  }

  function colour(code) {
    return a11y.colourNames[code] || 'colour ' + code;
  }

  // "column A: black above, red, red, blue, red; column B: ...".
  function drumText(s) {
    const columns = Columns.map(function (column) {
      const count = column.long ? 6 : 4;
      const balls = [];
      for (let i = 0; i < count; i++) {
        const code = s[Slots + column.first + i];
        if (code < 0) continue;
        const end = column.long && i === 0 ? ' above' : column.long && i === count - 1 ? ' below' : '';
        balls.push(colour(code) + end);
      }
      return 'column ' + column.name + ': ' + balls.join(', ');
    });
    return (s[Solved] ? 'solved; ' : '') + columns.join('; ');
  }

  function readDrum() {
    const s = state();
    say(s ? drumText(s) : 'the game has ended');
  }

  // Says the changes since the last look, up to the last RecentCount.
  function look() {
    const s = state();
    if (!s) return;
    const serial = s[Serial] >>> 0, solved = s[Solved] === 1;
    if (seenSerial === null) {
      // What came before the page first looked (a continued session) goes unsaid.
      seenSerial = serial;
      seenSolved = solved;
      return;
    }
    if (serial === seenSerial) return;
    const words = [];
    for (let n = Math.max(seenSerial, serial - RecentCount); n < serial; n++)
      words.push(changeWords[s[Recent + RecentCount - (serial - n)]] || 'the drum changed');
    if (solved && !seenSolved) words.push('solved');
    seenSerial = serial;
    seenSolved = solved;
    say(words.join('; '));
  }

  function isControl(element) {
    return element instanceof Element && element.matches('button, select, input, textarea, a[href], summary');
  }

  // Runs before host.js's handler, which gives every key to the device.
  function pageKey(event) {
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.key === 'Tab' && plain) {
      event.stopImmediatePropagation();  // the browser moves the focus
    } else if ((event.key === 'Enter' || event.key === ' ') && plain && !event.shiftKey && isControl(event.target)) {
      event.stopImmediatePropagation();  // the focused control is pressed
    } else if ((event.key === 'r' || event.key === 'R') && plain && !event.shiftKey &&
               !(event.target instanceof Element && event.target.matches('input, textarea, select'))) {
      event.stopImmediatePropagation();
      event.preventDefault();
      if (event.type === 'keydown' && !event.repeat) readDrum();
    }
  }

  window.addEventListener('keydown', pageKey, true);
  window.addEventListener('keyup', pageKey, true);
  document.getElementById('read-drum').addEventListener('click', readDrum);
  kelvor.watchIdle(look);
})();
