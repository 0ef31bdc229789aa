// session-owner.js: one tab of the page owns the stored session at a time.
// The owner holds a Web Lock for as long as it is open; the module of a tab
// that does not hold it never starts (its run waits on the lock), so two
// tabs never write one log. A tab that finds the game open elsewhere says
// so and offers "Play here": that tab loads again and takes the lock over;
// the tab it was taken from stops writing at once, tells the new owner so
// over a BroadcastChannel (which waits for that word, a second at most,
// before it reads the log), and says the game is now open elsewhere, with
// the same offer. When the owner closes, a tab waiting for the lock starts.
// A browser without Web Locks keeps the page as it was: every tab owns.
// Loaded after host.js, before session.js and the module.
'use strict';

(function () {
  const LockName = 'kelvor.session';
  const TakeOverKey = 'kelvor.session.take-over';  // in sessionStorage: this tab asked to play here
  const NoticeAfterMs = 1000;                     // how long a lock may take before the page says why
  const ReleaseWaitMs = 1000;                     // how long the new owner waits for the old one's word

  const locks = navigator.locks;
  const channel = 'BroadcastChannel' in window ? new BroadcastChannel(LockName) : null;
  // 'waiting' for the lock, 'owner', or 'elsewhere' once it was taken away.
  const state = {now: locks ? 'waiting' : 'owner'};
  window.kelvorSessionOwner = {
    state: state,
    owns: function () { return state.now === 'owner'; },
  };
  if (!locks) return;

  let notice = null;
  function showNotice(words) {
    if (!notice) {
      notice = document.createElement('div');
      notice.id = 'session-elsewhere';
      notice.setAttribute('role', 'alertdialog');
      notice.setAttribute('aria-labelledby', 'session-elsewhere-text');
      Object.assign(notice.style, {
        position: 'fixed', left: '0', right: '0', top: '0', bottom: '0', display: 'flex',
        flexDirection: 'column', alignItems: 'center', justifyContent: 'center', padding: '1em',
        font: '16px sans-serif', color: '#fff', background: 'rgba(0, 0, 0, 0.85)', textAlign: 'center',
      });
      const text = document.createElement('p');
      text.id = 'session-elsewhere-text';
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Play here';
      button.style.font = 'inherit';
      button.style.padding = '0.4em 1.2em';
      button.addEventListener('click', takeOver);
      notice.append(text, button);
      document.body.appendChild(notice);
    }
    notice.querySelector('p').textContent = words;
    notice.style.display = 'flex';
    notice.querySelector('button').focus();
  }

  function takeOver() {
    try {
      window.sessionStorage.setItem(TakeOverKey, '1');
    } catch (error) {
      // Without sessionStorage the lock is asked for as usual after the reload.
    }
    window.location.reload();
  }

  // Keys and focus changes of a tab that no longer owns the session stay
  // out of its game (the notice covers the pointer's way in).
  function blockWhileElsewhere(event) {
    if (state.now !== 'elsewhere' || (notice && notice.contains(event.target))) return;
    event.stopImmediatePropagation();
  }
  for (const type of ['keydown', 'keyup', 'focus', 'blur'])
    window.addEventListener(type, blockWhileElsewhere, true);

  function lostIt() {
    if (state.now === 'elsewhere') return;
    state.now = 'elsewhere';
    if (channel) channel.postMessage('released');
    showNotice('This game is now open in another tab, so it has stopped here.');
  }

  let started = null;  // removes the module's run dependency
  function start() {
    if (notice) notice.style.display = 'none';
    state.now = 'owner';
    if (started) started();
  }

  // The new owner reads the log once the old one has stopped writing.
  function afterRelease(then) {
    if (!channel) return then();
    let done = false;
    const finish = function () {
      if (done) return;
      done = true;
      channel.removeEventListener('message', heard);
      then();
    };
    const heard = function (event) { if (event.data === 'released') finish(); };
    channel.addEventListener('message', heard);
    channel.postMessage('taken');
    window.setTimeout(finish, ReleaseWaitMs);
  }

  if (channel) channel.addEventListener('message', function (event) {
    if (event.data === 'taken' && state.now === 'owner') lostIt();
  });

  let taking = false;
  try {
    taking = window.sessionStorage.getItem(TakeOverKey) === '1';
    window.sessionStorage.removeItem(TakeOverKey);
  } catch (error) {
    taking = false;
  }

  const granted = new Promise(function (resolve) {
    locks.request(LockName, taking ? {steal: true} : {}, function () {
      resolve();
      return new Promise(function () {});  // held while the page is open
    }).catch(function () {
      // Taken over by another tab; or, never granted, a lock this page may
      // not have: it plays as a page without locks does.
      if (state.now === 'waiting') resolve();
      else lostIt();
    });
  });
  const timer = window.setTimeout(function () {
    if (state.now === 'waiting') showNotice('This game is open in another tab. Play it here instead? The other tab then stops.');
  }, NoticeAfterMs);

  (window.Module.preRun = window.Module.preRun || []).push(function () {
    addRunDependency('session-owner');
    started = function () { removeRunDependency('session-owner'); };
    if (state.now === 'owner') started();
  });
  granted.then(function () {
    window.clearTimeout(timer);
    if (taking) afterRelease(start);
    else start();
  });
})();
