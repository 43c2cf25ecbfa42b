// The lesson's worker: a classic worker, because the module's own script is a classic script that only
// importScripts can load into a worker (a module worker has no importScripts). Its first message
// brings the chart's canvas and the lesson's address; worker_lesson.js does the rest. A worker that
// cannot run the lesson says so before it has touched the form, and the page runs it itself.
'use strict';
self.addEventListener('message', function first(event) {
  if (!event.data || event.data.type !== 'init') return;
  self.removeEventListener('message', first);
  const init = event.data;
  const context = typeof OffscreenCanvas === 'function' && init.canvas ? init.canvas.getContext('2d', {alpha: false}) : null;
  if (!context) {
    self.postMessage({type: 'unavailable', reason: 'no 2d OffscreenCanvas in a worker'});
    return;
  }
  import('./worker_lesson.js').then(
    (lesson) => lesson.start(init, context, (url) => importScripts(url)),
    (error) => self.postMessage({type: 'unavailable', reason: 'no modules in a worker: ' + (error && error.message)}));
});
