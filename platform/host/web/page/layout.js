// layout.js: places the device screen and the page's chrome. The chrome goes
// below the screen or beside it, whichever leaves the screen larger (on a
// tie beside it in a window wider than tall, else below); a window where
// the chrome would leave the screen less than one screen pixel per device
// pixel, or (with a mouse and keys) no more than two thirds of the size it
// has alone, shows the screen alone. The screen is shown at whole screen pixels
// per device pixel, centred on whole screen pixels: crisp at any pixel
// ratio; a window smaller than the device screen shows it whole, smaller
// and smoothed, so every part of it stays in reach. On a touch screen the
// screen and the chrome sit at the bottom, within the thumbs' reach.
'use strict';

(function () {
  const Width = 240, Height = 320;
  const body = document.body;
  const canvas = document.getElementById('screen');
  const chrome = document.getElementById('chrome');
  const coarse = window.matchMedia('(pointer: coarse)');

  function arrangeAs(kind) {
    body.classList.toggle('side', kind === 'side');
    body.classList.toggle('bare', kind === 'bare');
  }

  // The screen's scale in an area of across x down CSS pixels: whole
  // screen pixels per device pixel when at least one fits.
  function scaleIn(across, down, ratio) {
    const fits = Math.min((across * ratio) / Width, (down * ratio) / Height);
    return fits >= 1 ? Math.floor(fits) : fits;
  }

  // {kind, across, down, scale}: the arrangement that shows the screen
  // largest, with the room it leaves the screen.
  function choose(ratio) {
    const width = window.innerWidth, height = window.innerHeight;
    const bare = {kind: 'bare', across: width, down: height, scale: scaleIn(width, height, ratio)};
    let best = null;
    for (const kind of width > height ? ['side', 'below'] : ['below', 'side']) {
      arrangeAs(kind);
      const box = chrome.getBoundingClientRect();
      const across = kind === 'side' ? width - box.width : width;
      const down = kind === 'side' ? height : height - box.height;
      const fitsChrome = kind === 'side' ? box.height <= height : box.width <= width;
      const scale = scaleIn(across, down, ratio);
      if (fitsChrome && scale >= 1 && (!best || scale > best.scale)) best = {kind, across, down, scale};
    }
    // With a mouse and keys the chrome is worth a smaller screen while it
    // keeps more than two thirds of the size it has alone; on a touch
    // screen, with no keys for the player's actions, whatever the size.
    return best && (coarse.matches || best.scale * 3 > bare.scale * 2) ? best : bare;
  }

  function place() {
    const ratio = window.devicePixelRatio || 1;
    const at = choose(ratio);
    arrangeAs(at.kind);
    const scale = at.scale;
    const across = at.across * ratio, down = at.down * ratio;
    canvas.classList.toggle('reduced', scale < 1);
    canvas.style.width = (Width * scale) / ratio + 'px';
    canvas.style.height = (Height * scale) / ratio + 'px';
    const left = Math.max(0, Math.floor((across - Width * scale) / 2));
    // Below the screen the chrome follows it; on a touch screen both sit
    // at the bottom, elsewhere they are centred together.
    const bottomed = at.kind === 'below' && coarse.matches;
    const top = Math.max(0, Math.floor((down - Height * scale) / (bottomed ? 1 : 2)));
    chrome.style.bottom = at.kind === 'below' ? (down - top - Height * scale) / ratio + 'px' : '';
    canvas.style.left = left / ratio + 'px';
    canvas.style.top = top / ratio + 'px';
    body.classList.add('placed');
  }

  function watchRatio() {
    const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () { place(); watchRatio(); }, {once: true});
  }

  window.addEventListener('resize', place);
  coarse.addEventListener('change', place);
  place();
  watchRatio();
})();
