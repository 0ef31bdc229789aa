// session.js: the page's session log in the browser's storage. The module
// appends every line as the session goes; the text lives in localStorage
// in pieces of a few thousand characters, so an append rewrites only the
// last piece and a page unloaded at any moment keeps every line written.
// Lines are stored at each idle's mark, with the run of input before it: a
// run without its mark is never replayed anyway.
// When the page opens again it continues the stored session, unless the
// program ended it (Quit): then the page starts afresh. "New session" in
// the page's chrome forgets the log and starts the program again. Loaded
// after host.js, before the module.
'use strict';

(function () {
  const prefix = 'kelvor.session.';  // prefix + 'pieces': how many; prefix + i: piece i
  const PieceLength = 4096;
  let pieces = [];
  let pending = '';  // lines of the run not yet closed by a mark
  let writing = true;  // false once the storage refused a piece, or the log is being forgotten

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;  // storage switched off: the session is not kept
    }
  }

  function read() {
    const store = storage();
    const count = store ? Number(store.getItem(prefix + 'pieces')) : 0;
    if (!Number.isInteger(count) || count <= 0) return null;
    const found = [];
    for (let i = 0; i < count; i++) {
      const piece = store.getItem(prefix + i);
      if (piece === null) return null;
      found.push(piece);
    }
    pieces = found;
    return found.join('');
  }

  function forget() {
    const store = storage();
    if (store) {
      const count = Number(store.getItem(prefix + 'pieces')) || 0;
      for (let i = 0; i < Math.max(count, pieces.length); i++) store.removeItem(prefix + i);
      store.removeItem(prefix + 'pieces');
    }
    pieces = [];
  }

  // Writes piece i and the count; false (and no more writing) when the
  // storage takes no more.
  function keep(i) {
    const store = storage();
    if (!store) return false;
    try {
      store.setItem(prefix + i, pieces[i]);
      store.setItem(prefix + 'pieces', String(pieces.length));
      return true;
    } catch (error) {
      writing = false;
      return false;
    }
  }

  // What the page does with the stored session, decided before the module
  // starts: its clock must be there before the program's static objects.
  const stored = read();
  let text = null;
  let clock = null;
  if (stored !== null) {
    if (/(^|\n)end -?\d+\n$/.test(stored)) {
      forget();  // the program ended that session itself
    } else {
      text = stored;
      const line = /^[^\n]*\nclock (\d\d:\d\d:\d\d\.\d\d\d)\n/.exec(stored);
      clock = line ? line[1] : null;
    }
  }

  function showNotice(why) {
    const notice = document.getElementById('session-notice');
    notice.textContent = 'The last session could not be continued (' + why + '); a new game has started.';
    notice.hidden = false;
    const hide = function () { notice.hidden = true; };
    notice.addEventListener('click', hide, {once: true});
    window.setTimeout(hide, 10000);
  }

  Object.assign(window.Module.page, {
    sessionClock: function () { return clock; },
    sessionText: function () { return text === null ? null : new TextEncoder().encode(text); },
    sessionReset: function () {
      forget();
      pending = '';
      text = null;
    },
    sessionAppend: function (line) {
      if (!writing) return false;
      pending += line;
      if (!/^(rest|busy|end -?\d+|kelvor-session .*|clock .*)\n$/.test(line)) return true;
      if (!pieces.length || pieces[pieces.length - 1].length >= PieceLength) pieces.push('');
      pieces[pieces.length - 1] += pending;
      pending = '';
      return keep(pieces.length - 1);
    },
    // The log's lines are ASCII: characters and bytes count alike.
    sessionCut: function (length) {
      const kept = pieces.join('').slice(0, length);
      pending = '';
      forget();
      for (let at = 0; at < kept.length; at += PieceLength) pieces.push(kept.slice(at, at + PieceLength));
      for (let i = 0; i < pieces.length; i++) if (!keep(i)) return;
      text = null;
    },
    sessionRefused: showNotice,
  });

  // "New session" in the chrome.
  const button = document.getElementById('new-session');
  button.addEventListener('click', function () {
    writing = false;
    forget();
    window.location.reload();
  });
})();
