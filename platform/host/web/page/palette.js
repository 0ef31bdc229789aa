// palette.js: the page's palette. The module asks for it as it starts: the
// address's ?palette=NAME, else the choice kept in the browser's storage,
// else none (the standard one). The module says which one it used, which is
// kept (an address's setting wins and stays) and shown in the chrome's
// "Colours" choice; choosing another keeps it and loads the page again,
// which continues the session where it was.
'use strict';

(function () {
  const Key = 'kelvor.palette';
  const choice = document.getElementById('palette-choice');

  function kept() {
    try {
      return window.localStorage.getItem(Key);
    } catch (error) {
      return null;  // storage refused: no kept choice
    }
  }

  function keep(name) {
    try {
      window.localStorage.setItem(Key, name);
    } catch (error) {
      // Storage refused: the choice lasts for this page alone.
    }
  }

  Module.page.paletteSetting = function () {
    const given = new URLSearchParams(window.location.search).get('palette');
    return given !== null ? given : kept();
  };

  Module.page.paletteUsed = function (name) {
    keep(name);
    if (choice) choice.value = name;
  };

  if (choice) {
    choice.addEventListener('change', function () {
      keep(choice.value);
      const address = new URL(window.location.href);
      address.searchParams.delete('palette');
      window.location.replace(address.href);
    });
  }
})();
