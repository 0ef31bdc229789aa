// host.js: the page's half of the web host. It shows the device screen on
// the canvas (layout.js places it), turns pointer, key and focus events
// into device input, takes the chrome's action buttons and keys (Undo, Redo,
// Hint, Solve), wakes the module's sleeping message loop, and says so when
// the program has ended. Loaded before the module (kelvor.js), which
// finds its settings in Module.
'use strict';

(function () {
  const Width = 240, Height = 320;
  // device::InputKind and the modifier bits: the build checks this copy
  // against the device's (names and values), so keep its form.
  const Kind = {StylusDown: 0, StylusMove: 1, StylusUp: 2, KeyDown: 3, KeyUp: 4, Activate: 5, Deactivate: 6};
  const ModCtrl = 1, ModShift = 2, ModAlt = 4;
  // Virtual keys of the keys that are not letters or digits.
  const namedKeys = {
    Escape: 0x1B, Enter: 0x0D, NumpadEnter: 0x0D, Backspace: 0x08, Tab: 0x09, Space: 0x20,
    ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28,
    ShiftLeft: 0x10, ShiftRight: 0x10, ControlLeft: 0x11, ControlRight: 0x11, AltLeft: 0x12, AltRight: 0x12,
  };

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});

  const queue = [];          // input the module has not taken yet
  let wake = null;           // wakes the module's loop while it sleeps
  let frameAddress = 0;      // the frame to draw at the next animation frame
  let frameRequested = false;
  let stylus = null;         // {id, x, y}: the one pointer acting as the stylus
  let active = true;         // the device starts active
  let ended = false;
  const settledWaiters = [];
  const errors = [];
  const refusedSettings = [];  // URL settings the module refused

  // What scripts and tests may read: calls made into the module, frames
  // drawn, when the first one was drawn (ms after the page began loading),
  // and the program's exit code once it has ended.
  const status = {calls: 0, frames: 0, firstFrame: null, exitCode: null};

  // The player's actions beside the device's input, in the module's order
  // (Puzzle and Daily take a number: puzzles.js asks for them; Time is the
  // log's own, read back by a continue).
  const Actions = ['Undo', 'Redo', 'Hint', 'Solve', 'Restart', 'Puzzle', 'Daily', 'Time'];
  let answerer = null;        // answers the module's questions (text in, text out)
  let question = null;        // {reply}: the question asked, null when none
  let actionReporter = null;  // shows why an action could not go on
  let actionKeyDown = 0;      // the virtual key of the action chord held: its release is taken too
  let actionsStale = false;   // the chrome's buttons wait to be brought up to date
  const idleWatchers = [];    // called after the buttons, each time the module is idle

  // Wakes the module's loop when resume is still the sleep it is in.
  function wakeNow(resume) {
    if (!resume || wake !== resume) return;
    wake = null;
    try {
      resume();
    } catch (error) {
      if (!(error && error.name === 'ExitStatus')) throw error;
    }
    settle();
  }

  // ---- Drawing ----

  function drawFrame() {
    if (!frameRequested) return;  // drawn already, while the page was hidden
    frameRequested = false;
    const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, frameAddress, Width * Height * 4);
    context.putImageData(new ImageData(pixels, Width, Height), 0, 0);
    status.frames++;
    if (status.firstFrame === null) {
      status.firstFrame = performance.now();
      registerServiceWorker();
    }
    settle();
  }

  // ---- Input ----

  function post(kind, x, y, key, modifiers) {
    if (ended) return;
    queue.push([kind, x | 0, y | 0, key | 0, modifiers | 0]);
    if (!wake) return;
    const resume = wake;
    wake = null;
    try {
      resume();  // the module runs until it is idle again
    } catch (error) {
      if (!(error && error.name === 'ExitStatus')) throw error;
    }
    settle();
  }

  function devicePoint(event) {
    const box = canvas.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - box.left) * Width) / box.width),
      y: Math.floor(((event.clientY - box.top) * Height) / box.height),
    };
  }

  function stylusDown(event) {
    if (stylus !== null || ended) return;  // one finger only
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    event.preventDefault();
    const at = devicePoint(event);
    if (at.x < 0 || at.y < 0 || at.x >= Width || at.y >= Height) return;
    canvas.setPointerCapture(event.pointerId);
    stylus = {id: event.pointerId, x: at.x, y: at.y};
    post(Kind.StylusDown, at.x, at.y);
  }

  // Moves within one device pixel are not moves on the device.
  function stylusMove(event) {
    if (stylus === null || event.pointerId !== stylus.id) return;
    event.preventDefault();
    const at = devicePoint(event);
    if (at.x === stylus.x && at.y === stylus.y) return;
    stylus.x = at.x;
    stylus.y = at.y;
    post(Kind.StylusMove, at.x, at.y);
  }

  function stylusUp(event) {
    if (stylus === null || event.pointerId !== stylus.id) return;
    event.preventDefault();
    // A cancelled touch (the browser took it) lifts where it last was.
    const at = event.type === 'pointerup' ? devicePoint(event) : stylus;
    stylus = null;
    post(Kind.StylusUp, at.x, at.y);
  }

  function virtualKey(event) {
    if (event.key && event.key.length === 1) {
      const c = event.key.toUpperCase();
      if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c.charCodeAt(0);
    }
    const code = event.code || '';
    if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
    if (/^(Digit|Numpad)[0-9]$/.test(code)) return code.charCodeAt(code.length - 1);
    return namedKeys[code] || 0;
  }

  // Ctrl+Z undo, Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+H hint, Ctrl+Enter
  // solve, as in the desktop window (Alt held is another chord): the
  // action's name, or null.
  function actionOfChord(event, vk) {
    if (!event.ctrlKey || event.altKey) return null;
    if (vk === 0x5A) return event.shiftKey ? 'Redo' : 'Undo';
    if (event.shiftKey) return null;
    if (vk === 0x59) return 'Redo';
    if (vk === 0x48) return 'Hint';
    if (vk === 0x0D) return 'Solve';
    return null;
  }

  // The page's own keys for the player's actions, which the device never
  // sees: the chord's key going down and its release (Ctrl and Shift go to
  // the device as usual). A held key's repeats do nothing more. True when
  // the event was taken here.
  function takeActionKey(event, vk) {
    if (event.type === 'keyup') {
      if (!actionKeyDown || vk !== actionKeyDown) return false;
      actionKeyDown = 0;
      return true;
    }
    const name = actionOfChord(event, vk);
    if (!name) return false;
    actionKeyDown = vk;
    if (!event.repeat) actFromChrome(name);
    return true;
  }

  function key(event) {
    // The desktop's own shortcuts; and once the program has ended, Enter and
    // Space belong to the "Start again" button.
    if (event.metaKey || ended) return;
    const vk = virtualKey(event);
    if (!vk) return;
    if (takeActionKey(event, vk)) {
      event.preventDefault();  // the browser's own undo of text stays out of it too
      return;
    }
    event.preventDefault();  // Ctrl+A selects nothing, Tab stays, Space does not scroll
    const modifiers = (event.ctrlKey ? ModCtrl : 0) | (event.shiftKey ? ModShift : 0) | (event.altKey ? ModAlt : 0);
    post(event.type === 'keydown' ? Kind.KeyDown : Kind.KeyUp, 0, 0, vk, modifiers);
  }

  function focusChanged(event) {
    const nowActive = event.type === 'focus';
    if (nowActive === active) return;
    active = nowActive;
    post(nowActive ? Kind.Activate : Kind.Deactivate, 0, 0);
  }

  // ---- The end ----

  function end(code) {
    if (ended) return;
    ended = true;
    status.exitCode = code;
    queue.length = 0;
    window.kelvorEnding(code, errors, refusedSettings);  // ending.js
    document.getElementById('ended').hidden = false;
    actionsChanged();
    document.getElementById('restart').focus();
    settle();
  }

  // ---- Waiting until the page is still ----

  // Still means: no presented frame waits to be drawn, and the module either
  // sleeps with all input taken or has ended. An ended page is not still
  // before its last frame is drawn: the end comes right after that frame is
  // presented, while its animation frame is yet to come.
  function isSettled() {
    if (frameRequested) return false;
    return ended || (wake !== null && queue.length === 0);
  }

  function settle() {
    if (!isSettled()) return;
    while (settledWaiters.length) settledWaiters.shift()();
  }

  // ---- The chrome's action buttons ----

  // Each is enabled only when its action can be taken now; its title names
  // its keys, or says why not. The module is asked each time it goes idle,
  // once its call has unwound (never from within the module's own call).
  // While moves are being played, Hint and Solve stay enabled: pressing
  // either stops them, as any other input does.
  const UnderWay = 'another action is under way';

  // Where an action says why it could not start or go on: the page's
  // notice once one is set up (reportActions), else the console.
  function reportAction(which, why) {
    if (actionReporter) actionReporter(which, why);
    else console.log(Actions[which] + ': ' + why);
  }

  // An action asked for by its button or its keys: the last notice goes,
  // and what stops it from starting is said.
  function actFromChrome(name) {
    const notice = document.getElementById('action-notice');
    if (notice) notice.hidden = true;
    const why = window.kelvor.act(name);
    if (why) reportAction(Actions.indexOf(name), why);
  }

  let started = false;

  function refreshActions() {
    actionsStale = false;
    if (window.kelvorPuzzles && !ended) {
      window.kelvorPuzzles.idle();
      if (!started) {
        started = true;
        window.kelvorPuzzles.started();
      }
    }
    for (const name of Actions) {
      const button = document.getElementById('action-' + name.toLowerCase());
      if (!button) continue;
      let why = 'the game has ended';
      if (!ended && Module._kelvor_page_action_available) {
        const address = Module._kelvor_page_action_available(Actions.indexOf(name));
        why = address ? Module.UTF8ToString(address) : null;
      }
      if (button.dataset.keys === undefined) button.dataset.keys = button.title;  // the page's own title: its keys
      if (why === UnderWay && (name === 'Hint' || name === 'Solve')) {
        button.disabled = false;
        button.title = 'Stop the moves being played';
        continue;
      }
      button.disabled = why !== null;
      button.title = why === null ? button.dataset.keys : name + ': ' + why;
    }
    for (const watch of idleWatchers) watch();
  }

  function actionsChanged() {
    if (actionsStale) return;
    actionsStale = true;
    queueMicrotask(refreshActions);
  }

  function registerServiceWorker() {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  // ---- The module's side ----

  // Every export is counted, so an idle page can be seen to make no calls;
  // only when a test asks for it (window.kelvorCountCalls set before this
  // script), so the shipped page calls the module's own exports.
  function countedInstance(instance) {
    const exports = {};
    for (const name of Object.keys(instance.exports)) {
      const value = instance.exports[name];
      exports[name] = typeof value !== 'function' ? value : function () {
        status.calls++;
        return value.apply(null, arguments);
      };
    }
    return {exports: exports};
  }

  // The module is fetched at once, while its script still loads.
  const wasmResponse = fetch('kelvor.wasm', {credentials: 'same-origin'});

  window.Module = {
    page: {
      present: function (address) {
        frameAddress = address;
        if (frameRequested) return;
        frameRequested = true;
        // A hidden page gets no animation frames: it draws at once, so its
        // canvas is current when it shows again.
        if (document.hidden) drawFrame();
        else window.requestAnimationFrame(drawFrame);
      },
      peekInput: function (record) {
        if (!queue.length) return 0;
        Module.HEAP32.set(queue[0], record >> 2);
        return 1;
      },
      dropInput: function () { queue.shift(); },
      sleep: function (wakeUp, ms) {
        if (queue.length) {
          wakeUp();
          return;
        }
        wake = wakeUp;
        actionsChanged();
        if (ms !== undefined) setTimeout(function () { wakeNow(wakeUp); }, ms);
        else settle();
      },
      // A question for the page's answerer (see kelvor.answerQuestions);
      // reply() is undefined when none is asked, null until it is answered.
      ask: function (text) {
        if (!answerer) return false;
        const asked = {reply: null};
        question = asked;
        answerer(text, function (reply) {
          if (question !== asked) return;
          asked.reply = String(reply);
          wakeNow(wake);
        });
        return true;
      },
      reply: function () {
        if (!question) return undefined;
        const reply = question.reply;
        if (reply !== null) question = null;
        return reply;
      },
      dropQuestion: function () { question = null; },
      actionReport: reportAction,
      setTitle: function (title) { document.title = title; },
      openHelp: function (page, anchor) {
        window.open(encodeURIComponent(page) + (anchor ? '#' + encodeURIComponent(anchor) : ''), '_blank', 'noopener');
      },
      clockSetting: function () { return new URLSearchParams(window.location.search).get('clock'); },
      refuseSetting: function (name) { refusedSettings.push(name); },
    },
    instantiateWasm: function (imports, receive) {
      wasmResponse
        .then(function (response) {
          return WebAssembly.instantiateStreaming(response.clone(), imports).catch(function () {
            // A server that does not say application/wasm.
            return response.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
          });
        })
        .then(function (result) {
          receive(window.kelvorCountCalls ? countedInstance(result.instance) : result.instance, result.module);
        })
        .catch(function (error) {
          errors.push(String(error));
          end(1);
        });
      return {};
    },
    print: function (text) { console.log(text); },
    printErr: function (text) {
      console.error(text);
      errors.push(text);
    },
    onExit: end,
    onAbort: function (what) {
      errors.push(String(what));
      end(1);
    },
  };

  window.kelvor = {
    status: status,
    // Resolves once the module's last presented frame is drawn and the
    // module sleeps with all input taken, or has ended.
    settled: function () {
      return new Promise(function (resolve) {
        settledWaiters.push(resolve);
        settle();
      });
    },
    // Starts the player's action by name ('Undo', 'Redo', 'Hint',
    // 'Solve'): null when it started, else why not.
    act: function (name, number) {
      const which = Actions.indexOf(name);
      if (which < 0 || ended || !Module._kelvor_page_action) return 'not available';
      if (number !== undefined) Module._kelvor_page_action_number(number);
      const why = Module._kelvor_page_action(which);
      const result = why ? Module.UTF8ToString(why) : null;
      wakeNow(wake);
      return result;
    },
    // watch() is called each time the module has gone idle (and once it has
    // ended), outside the module's own call: it may ask the module then.
    watchIdle: function (watch) { idleWatchers.push(watch); },
    // Plays the key's move which (page/keys.js): null when it started,
    // else why not.
    playKey: function (which) {
      if (ended || !Module._kelvor_page_play_key) return 'not available';
      const why = Module._kelvor_page_play_key(which);
      const result = why ? Module.UTF8ToString(why) : null;
      wakeNow(wake);
      return result;
    },
    running: function () { return !ended; },
    // answer(question, reply): the page's source of answers for the module.
    answerQuestions: function (answer) { answerer = answer; },
    // report(actionName, why): where actions that cannot go on say so.
    reportActions: function (report) {
      actionReporter = function (which, why) { report(Actions[which], why); };
    },
    // The centre of the visible control with this caption, in device
    // pixels, or null.
    findCaption: function (text) {
      const buffer = Module._kelvor_caption_buffer() >> 2;
      const capacity = Module._kelvor_caption_capacity();
      const codes = Array.from(text, function (c) { return c.codePointAt(0); });
      if (codes.length >= capacity) return null;
      Module.HEAP32.set(codes.concat([0]), buffer);
      const at = Module._kelvor_find_caption() >> 2;
      return at ? {x: Module.HEAP32[at], y: Module.HEAP32[at + 1]} : null;
    },
  };

  canvas.addEventListener('pointerdown', stylusDown);
  canvas.addEventListener('pointermove', stylusMove);
  canvas.addEventListener('pointerup', stylusUp);
  canvas.addEventListener('pointercancel', stylusUp);
  canvas.addEventListener('lostpointercapture', stylusUp);
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // No scrolling, zooming or callouts from touches on the screen.
  canvas.addEventListener('touchstart', function (event) { event.preventDefault(); }, {passive: false});
  canvas.addEventListener('touchmove', function (event) { event.preventDefault(); }, {passive: false});
  for (const name of Actions) {
    const button = document.getElementById('action-' + name.toLowerCase());
    if (button) button.addEventListener('click', function () { actFromChrome(name); });
  }
  window.addEventListener('keydown', key);
  window.addEventListener('keyup', key);
  window.addEventListener('focus', focusChanged);
  window.addEventListener('blur', focusChanged);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) drawFrame();
  });
  // Starting again with a setting the module refused would only refuse it
  // again: the page is loaded without it.
  function startAgain() {
    if (!refusedSettings.length) {
      window.location.reload();
      return;
    }
    const address = new URL(window.location.href);
    for (const name of refusedSettings) address.searchParams.delete(name);
    window.location.replace(address.href);
  }

  document.getElementById('restart').addEventListener('click', startAgain);
})();
