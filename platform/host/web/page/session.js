// session.js: the page's session log in the browser's storage. The module
// appends every line as the session goes; the text lives in localStorage
// in pieces of a few thousand characters, so an append rewrites only the
// last piece and a page unloaded at any moment keeps every line written.
// Lines are stored up to an idle's mark, with the run of input before it: a
// run without its mark is never replayed anyway. The module hands the
// lines over at most every quarter of a second (at once for the log's first
// lines and its end, and whenever the page is hidden or left), so that a
// drag's many inputs cost one write to the storage, not one each: a page
// that is killed outright loses at most that much of its last input.
// When the page opens again it continues the stored session, unless the
// program ended it (Quit): then the page starts afresh. "New session" in
// the page's chrome forgets the log and starts the program again. Loaded
// after host.js and session-owner.js, before the module.
//
// What is stored is read only once this tab owns the session
// (session-owner.js), when the module first asks, and checked against what
// this page writes before it is used: the piece count a whole number within
// what a session may hold, every piece there, the whole within the
// module's buffer, the clock a time of day. A stored session that cannot
// be continued is set aside (kelvor.session.set-aside, the last one only)
// and the player is told why in words; a new game starts. When the
// browser's storage takes no more, the chrome says so once, the game goes
// on, and what was stored before stays as it was.
'use strict';

(function () {
  const prefix = 'kelvor.session.';  // prefix + 'pieces': how many; prefix + i: piece i
  const setAsideKey = prefix + 'set-aside';
  const PieceLength = 4096;
  // The module's buffer for a stored session (WebSession.cpp): more is
  // not continued. Every piece but the last holds PieceLength characters
  // or more, which bounds the count.
  const MostCharacters = 6 << 20;
  const MostPieces = Math.floor(MostCharacters / PieceLength) + 1;
  const SetAsideMost = 256 << 10;  // a larger session set aside is not kept
  const TakeEveryMs = 250;
  // A line that closes what comes before it: an idle's mark, the log's
  // first lines, its end.
  const closing = /^(?:rest|busy|end -?\d+|kelvor-session .*|clock .*)\n/gm;
  let dirty = [];            // pieces changed since they were last stored
  let takeTimer = null;
  let countStored = -1;      // the count as last stored
  let pieces = [];
  let pending = '';  // lines of the run not yet closed by a mark
  let writing = true;  // false once the storage refused a piece, or the log is being forgotten
  let fullSaid = false;
  const owner = window.kelvorSessionOwner || {owns: function () { return true; }};

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;  // storage switched off: the session is not kept
    }
  }

  // The stored count when it is one this page writes, else -1; 0 for none.
  function storedCount(store) {
    const text = store.getItem(prefix + 'pieces');
    if (text === null) return 0;
    if (!/^[1-9][0-9]{0,5}$/.test(text) || Number(text) > MostPieces) return -1;
    return Number(text);
  }

  // {text} of the stored session, {why} when it is there but cannot be
  // read, or null when there is none.
  function read() {
    const store = storage();
    if (!store) return null;
    const count = storedCount(store);
    if (count === 0) return null;
    if (count < 0) return {why: 'its stored size is not one this page writes'};
    const found = [];
    let length = 0;
    for (let i = 0; i < count; i++) {
      const piece = store.getItem(prefix + i);
      if (piece === null) return {why: 'part of it is missing from the storage'};
      length += piece.length;
      if (length > MostCharacters) return {why: 'it is larger than a session may be'};
      found.push(piece);
    }
    pieces = found;
    return {text: found.join('')};
  }

  // Removes the stored pieces: those this page knows of, and as many more
  // as a count it could have written names.
  function forget() {
    const store = storage();
    if (store) {
      const count = Math.max(storedCount(store), pieces.length);
      for (let i = 0; i < count; i++) store.removeItem(prefix + i);
      store.removeItem(prefix + 'pieces');
    }
    pieces = [];
    dirty = [];
    countStored = -1;
  }

  // Says once, in the chrome, that the storage takes no more.
  function sayFull() {
    if (fullSaid) return;
    fullSaid = true;
    showNotice('This browser\'s storage is full: the game goes on, but what you play from here is not kept, ' +
               'and the page reopens where the storage filled.', false);
  }

  // Writes the pieces changed since the last store, then the count when it
  // changed; false (and no more writing) when the storage takes no more.
  function storeNow() {
    const changed = dirty;
    dirty = [];
    const place = storage();
    if (!writing) return false;
    if (!place || !owner.owns()) {
      writing = false;
      return false;
    }
    try {
      for (const i of changed) place.setItem(prefix + i, pieces[i]);
      if (countStored !== pieces.length) place.setItem(prefix + 'pieces', String(pieces.length));
      countStored = pieces.length;
      return true;
    } catch (error) {
      writing = false;
      sayFull();
      return false;
    }
  }
  // Takes the lines waiting in the module, which stores them.
  function take() {
    window.clearTimeout(takeTimer);
    takeTimer = null;
    try {
      if (window.Module._kelvor_page_session_take) window.Module._kelvor_page_session_take();
    } catch (error) {
      // The module has ended: it has handed over everything with its end.
    }
  }
  window.addEventListener('pagehide', take);
  document.addEventListener('visibilitychange', function () { if (document.hidden) take(); });

  function isTime(clock) {
    const parts = /^(\d\d):(\d\d):(\d\d)\.\d\d\d$/.exec(clock);
    return parts !== null && +parts[1] < 24 && +parts[2] < 60 && +parts[3] < 60;
  }

  // What the page does with the stored session, decided when the module
  // first asks (its clock must be there before the program's static
  // objects), which is once this tab owns the session.
  let decided = false;
  let text = null;
  let clock = null;
  let unreadable = null;  // why the stored session is not even handed to the module
  function decide() {
    if (decided) return;
    decided = true;
    const stored = read();
    if (stored === null) return;
    if (stored.why) {
      unreadable = stored.why;
      return;
    }
    if (/(^|\n)end -?\d+\n$/.test(stored.text)) {
      forget();  // the program ended that session itself
      return;
    }
    text = stored.text;
    const line = /^[^\n]*\nclock ([^\n]*)\n/.exec(stored.text);
    clock = line && isTime(line[1]) ? line[1] : null;  // none: the module finds the clock line wrong
  }

  // Keeps a copy of the stored session that is not continued (when it is
  // small enough to keep beside a new one), then forgets it.
  function setAside() {
    const store = storage();
    if (!store) return;
    store.removeItem(setAsideKey);
    const whole = text !== null ? text : pieces.join('');
    if (whole && whole.length <= SetAsideMost) {
      try {
        store.setItem(setAsideKey, whole);
      } catch (error) {
        // No room for the copy: the new game matters more.
      }
    }
    forget();
  }

  // The module's reason, in the player's words, with its own after it.
  function playerWhy(why) {
    if (/^written by another version/.test(why)) return 'it was saved by another version of the game (' + why + ')';
    if (/^it is larger/.test(why)) return why;
    return 'its record in this browser\'s storage is damaged (' + why + ')';
  }

  function showNotice(words, fades) {
    const notice = document.getElementById('session-notice');
    notice.textContent = words;
    notice.hidden = false;
    const hide = function () { notice.hidden = true; };
    notice.addEventListener('click', hide, {once: true});
    if (fades) window.setTimeout(hide, 10000);
  }

  function refused(why) {
    setAside();
    showNotice('The last game could not be continued: ' + why + '. A new game has started.', true);
  }

  Object.assign(window.Module.page, {
    sessionClock: function () {
      decide();
      return clock;
    },
    sessionText: function () {
      decide();
      if (unreadable !== null) {
        refused(unreadable);
        unreadable = null;
      }
      return text === null ? null : new TextEncoder().encode(text);
    },
    sessionReset: function () {
      forget();
      pending = '';
      text = null;
    },
    // Whole lines from the module: stored up to the last closing one.
    sessionAppend: function (lines) {
      // (window.kelvorSessionLogOff: set only by the input cost measurement)
      if (!writing || window.kelvorSessionLogOff) return false;
      pending += lines;
      let end = 0;
      closing.lastIndex = 0;
      for (let found = closing.exec(pending); found; found = closing.exec(pending)) end = closing.lastIndex;
      if (end === 0) return true;
      if (!pieces.length || pieces[pieces.length - 1].length >= PieceLength) pieces.push('');
      const last = pieces.length - 1;
      pieces[last] += pending.slice(0, end);
      pending = pending.slice(end);
      if (dirty[dirty.length - 1] !== last) dirty.push(last);
      return storeNow();
    },
    sessionTakeLater: function () { takeTimer = window.setTimeout(take, TakeEveryMs); },
    // Cuts the stored session back to its first length characters (the
    // log's lines are ASCII: characters and bytes count alike), in place:
    // the count first, then the piece the cut falls in, then the pieces
    // past it, so that a storage that takes nothing more still holds the
    // whole session up to the cut.
    sessionCut: function (length) {
      pending = '';
      text = null;
      dirty = [];
      let at = 0, i = 0;
      while (i < pieces.length && at + pieces[i].length < length) at += pieces[i++].length;
      const kept = Math.min(i + 1, pieces.length);
      const store = storage();
      if (!store || !owner.owns()) return;
      const old = pieces.length;
      try {
        store.setItem(prefix + 'pieces', String(kept));
        if (i < pieces.length && at + pieces[i].length > length) {
          pieces[i] = pieces[i].slice(0, length - at);
          store.setItem(prefix + i, pieces[i]);
        }
      } catch (error) {
        writing = false;
        sayFull();
      }
      pieces.length = kept;
      countStored = kept;
      for (let j = kept; j < old; j++) store.removeItem(prefix + j);
    },
    // Stores what waits to be stored now (for scripts that read the storage).
    sessionStore: take,
    sessionRefused: function (why) { refused(playerWhy(why)); },
  });

  // "New session" in the chrome.
  const button = document.getElementById('new-session');
  button.addEventListener('click', function () {
    writing = false;
    if (owner.owns()) forget();
    window.location.reload();
  });
})();
