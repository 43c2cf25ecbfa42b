// Opened from the disk, a lesson cannot start: browsers load neither its modules nor its WebAssembly
// from a file, and tell the page nothing of it. This plain script, which they do run, says so before
// anything else loads; status.js takes its verdict over where the modules run after all.
'use strict';
if (location.protocol === 'file:') {
  window.lessonError = 'The lessons must be opened through a web server (an http:// address), not as a file ' +
                       'from the disk: browsers load their WebAssembly only from a server.';
  window.lessonReady = Promise.reject(new Error(window.lessonError));
  window.lessonReady.catch(() => {});  // nobody need wait for a start that cannot happen
  const banner = document.getElementById('lessonError');
  if (banner) {
    banner.textContent = window.lessonError;
    banner.hidden = false;
  }
}
