// What the modules cannot say themselves, because they never ran. Opened from the disk, a lesson cannot
// start: browsers load neither its modules nor its WebAssembly from a file, and tell the page nothing of
// it. And a script of the page that does not load (a file missing on the server, a network that broke
// off) leaves the page blank. This plain script, which runs before any other, says so on the page;
// status.js takes its verdict over where the modules run after all, and takes over a script's failure
// once it runs itself (the 'lessonfailed' event, which it cancels).
'use strict';
(() => {
  function refuse(message) {
    if (typeof window.lessonError === 'string') return;  // the first failure stays
    window.lessonError = message;
    if (!window.lessonReady) {
      window.lessonReady = Promise.reject(new Error(message));
      window.lessonReady.catch(() => {});  // nobody need wait for a start that cannot happen
    }
    const banner = document.getElementById('lessonError');
    if (banner) {
      banner.textContent = message;
      banner.hidden = false;
    }
  }

  if (location.protocol === 'file:') {
    refuse('The lessons must be opened through a web server (an http:// address), not as a file ' +
           'from the disk: browsers load their WebAssembly only from a server.');
  }

  // A script that fails to load fires its error at its element, which reaches the window only on the
  // way down (capture).
  window.addEventListener('error', (event) => {
    if (!(event.target instanceof HTMLScriptElement)) return;
    const message = `The lesson cannot start: its script ${event.target.getAttribute('src')} did not load. ` +
                    'Reload the page; if this stays, the lesson is incomplete on the server.';
    const taken = !window.dispatchEvent(new CustomEvent('lessonfailed', { detail: message, cancelable: true }));
    if (!taken) refuse(message);
  }, true);
})();
