// keys.js: the keys for moves in the page: Q and E turn the upper ring, A
// and D the lower ring, W and S slide the long columns, the arrows turn the
// view (which key plays what is the module's, as in the desktop window).
// Each key pressed alone is taken before the device sees it, with its
// release; a move that cannot be played says why on the chrome's notice
// line. A key typed into one of the chrome's own controls stays theirs.
'use strict';

(function () {
  const ModCtrl = 1, ModShift = 2, ModAlt = 4;
  const arrows = {ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28};
  let held = 0;  // the virtual key of the move's key held down

  function virtualKey(event) {
    if (arrows[event.code]) return arrows[event.code];
    if (event.key && event.key.length === 1) {
      const c = event.key.toUpperCase();
      if (c >= 'A' && c <= 'Z') return c.charCodeAt(0);
    }
    return /^Key[A-Z]$/.test(event.code || '') ? event.code.charCodeAt(3) : 0;
  }

  function notify(key, why) {
    const notice = document.getElementById('action-notice');
    if (!notice) {
      console.log('key ' + key + ': ' + why);
      return;
    }
    notice.textContent = 'Key ' + key + ': ' + why;
    notice.hidden = false;
  }

  Module.page.keyReport = notify;

  function take(event) {
    if (event.metaKey || !Module._kelvor_page_key_move || !window.kelvor.running()) return;
    const target = event.target && event.target.tagName;
    if (target === 'SELECT' || target === 'INPUT' || target === 'TEXTAREA') return;
    const vk = virtualKey(event);
    if (!vk) return;
    if (event.type === 'keyup') {
      if (vk !== held) return;
      held = 0;
    } else {
      const modifiers = (event.ctrlKey ? ModCtrl : 0) | (event.shiftKey ? ModShift : 0) | (event.altKey ? ModAlt : 0);
      const which = Module._kelvor_page_key_move(vk, modifiers);
      if (which < 0) return;
      held = vk;
      if (!event.repeat) {
        const notice = document.getElementById('action-notice');
        if (notice) notice.hidden = true;
        const why = window.kelvor.playKey(which);
        if (why) notify(Module.UTF8ToString(Module._kelvor_page_key_name(which)), why);
      }
    }
    event.preventDefault();
    event.stopImmediatePropagation();  // host.js would hand it to the device
  }

  // Before host.js's own listeners on the window.
  window.addEventListener('keydown', take, true);
  window.addEventListener('keyup', take, true);
})();
