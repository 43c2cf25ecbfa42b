// The lesson in a worker, as the page's main thread sees it: the chart's canvas handed to the worker,
// which loads the wasm module and paints every frame there; the page keeps the controls, the input
// and the thumb, sends the worker the user's actions and shows what the form sets on the controls.
// A worker that cannot run the lesson (no 2d OffscreenCanvas, no modules in workers) says so before
// the form starts, and the lesson runs on the page instead (fallBack).
import { pageText } from './language.js';

// page: the window (page.js); settings: {script, font, separator, ratio}; fallBack(): runs the lesson
// on the page instead.
export function startInWorker(page, settings, fallBack) {
  const canvas = page.canvas();
  const offscreen = canvas.transferControlToOffscreen();
  const worker = new Worker(new URL('worker.js', import.meta.url));
  let answered = 0;
  const waiting = new Map();  // answer's id: {resolve, reject}
  let heard = false;

  const shows = {
    unavailable: () => {
      worker.terminate();
      fallBack();
    },
    build: ({form}) => page.build(form),
    bar: ({part, position, valueText, asked}) => page.setBarPosition(part, position, valueText, asked),
    describe: ({text}) => page.describeChart(text),
    announce: ({text}) => page.announce(text),
    // The box shows its new text from its start in the next frame (controls.js sees to it).
    edit: ({part, text}) => page.setEditText(part, text),
    typeEdit: ({part, text}) => page.typeEditText(part, text),
    image: ({part, visible}) => page.setImageVisible(part, visible),
    error: ({message}) => page.showError(message),
    shown: () => page.shown(),
    batch: ({messages}) => {
      for (const message of messages) shows[message.type]?.(message);
    },
    answer: ({id, value, error}) => {
      const waiter = waiting.get(id);
      waiting.delete(id);
      if (error !== undefined) waiter.reject(new Error(error));
      else waiter.resolve(value);
    },
  };
  worker.addEventListener('message', (event) => {
    heard = true;
    const show = shows[event.data.type];
    if (show) show(event.data);
  });
  // A worker whose script cannot load tells nothing else.
  worker.addEventListener('error', (event) => {
    event.preventDefault();
    if (!heard) {
      shows.unavailable();
    } else {
      page.showError(pageText('The lesson stopped: %1', event.message || 'its worker failed'));
    }
  });
  worker.postMessage({type: 'init', ...settings, hidden: document.visibilityState === 'hidden', canvas: offscreen},
                     [offscreen]);

  function ask(type, fields = {}) {
    const id = ++answered;
    return new Promise((resolve, reject) => {
      waiting.set(id, {resolve, reject});
      worker.postMessage({type, id, ...fields});
    });
  }
  const tell = (type, fields) => worker.postMessage({type, ...fields});

  return {
    requestPosition: (part, position) => tell('request', {part, position, at: performance.timeOrigin + performance.now()}),
    click: (part) => tell('click', {part}),
    editInput: (part, text) => tell('editInput', {part, text}),
    setRatio: (ratio) => tell('ratio', {ratio}),
    setDecimalSeparator: (separator) => tell('separator', {separator}),
    setHidden: (hidden) => tell('hidden', {hidden}),
    // The worker's answers come after every message it sent before them: what the form set on the
    // controls is shown by the time the probe's dump arrives.
    probe: (script) => ask('probe', {script}),
    settled: () => ask('settled'),
    chartPixels: () => ask('pixels'),
    chartTexts: () => ask('texts'),
    counts: () => ask('counts'),
  };
}
