// ending.js: the words of the page's ended screen, and its look. The
// program quitting says so and how to start again; a setting of the
// page's address that the module refused says what was wrong with the
// address (the module's own line, without the program's name) and that
// "Start again" goes without it; any other end names its status and shows
// what the module printed. The last frame stays, dimmed, so that it reads
// as a picture of where the game was, not as a screen still taking input.
// host.js calls kelvorEnding when the module has ended.
'use strict';

window.kelvorEnding = function (code, errors, refusedSettings) {
  const text = document.getElementById('ended-text');
  text.textContent = '';
  const say = function (words) {
    const line = document.createElement('span');
    line.textContent = words;
    text.appendChild(line);
    text.appendChild(document.createTextNode(' '));
  };
  const detail = function (lines) {
    if (!lines.length) return;
    const pre = document.createElement('pre');
    pre.textContent = lines.join('\n');
    text.appendChild(pre);
  };
  if (refusedSettings.length) {
    const lines = errors.map(function (line) { return line.replace(/^[a-z-]+: /, ''); });
    say('This page\'s address has a setting the game cannot use: ' + (lines.join('; ') || refusedSettings.join(', ')) + '.');
    say('"Start again" opens the page without it.');
  } else if (code === 0) {
    say('You have quit the game.');
    say('"Start again" starts a new one.');
  } else {
    say('The game has stopped because of an error (status ' + code + ').');
    say('"Start again" loads the page again and goes on from the last moment stored.');
    detail(errors);
  }
  document.getElementById('screen').style.filter = 'grayscale(1) brightness(0.45)';
};
