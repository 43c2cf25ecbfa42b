// The one place that speaks to the lesson's wasm module, wherever it runs (the page's main thread, or
// the lesson's worker). It gives the module's own script its settings as the global Module, and
// Module.page the calls the wasm side makes (web/bridge.js forwards each one there); the rest of the
// lesson calls the wasm side through the functions below, each guarded so that whatever fails there
// is shown, never thrown at the event loop.
import { pageText } from './language.js';

function reasonOf(error) {
  return error && error.message ? error.message : error;
}

let report = (message) => console.error(message);

const settings = {
  preRun: [],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => {
    const text = String(what).replace(/ *Build with -s ASSERTIONS=1 for more info\.?/g, '');
    // In a worker a missing module comes back empty from the worker's synchronous fetch, and fails to
    // compile: a module that does not compile is one the server did not deliver whole.
    report(/fetching of the wasm failed|both async and sync fetching|CompileError/.test(text)
      ? pageText('The lesson could not load its program from the server: %1', text)
      : pageText('The lesson stopped: %1', text));
  },
  page: null,
};
globalThis.Module = settings;

let started = false;

// page: the handlers of web/bridge.js's calls (build, setBarPosition, showChart, ...); showError(message)
// shows a failure to the user; fontsReady(): a promise that settles once the chart's font can be
// measured, which the form waits for as it starts.
export function connect(page, {showError, fontsReady}) {
  settings.page = page;
  report = showError;
  settings.preRun.push(() => {
    settings.addRunDependency('fonts');
    const done = () => settings.removeRunDependency('fonts');
    fontsReady().then(done, done);
  });
}

// Until the form has started, a request has nothing to act on.
export function markStarted() {
  started = true;
}

export function isStarted() {
  return started;
}

function call(action) {
  if (!started) return;
  try {
    action();
  } catch (error) {
    report(pageText('The lesson stopped: %1', reasonOf(error)));
  }
}

function withString(text, use) {
  const size = settings.lengthBytesUTF8(text) + 1;
  const pointer = settings._malloc(size);
  try {
    settings.stringToUTF8(text, pointer, size);
    return use(pointer);
  } finally {
    settings._free(pointer);
  }
}

export function requestPosition(part, position) {
  call(() => settings._lesson_request_position(part, position));
}

export function click(part) {
  call(() => settings._lesson_click(part));
}

// anew: the canvas holds nothing of the last frame.
export function paint(devicePixelRatio, anew) {
  call(() => settings._lesson_paint(devicePixelRatio, anew ? 1 : 0));
}

export function setDecimalSeparator(separator) {
  call(() => withString(separator, (pointer) => settings._lesson_set_decimal_separator(pointer)));
}

// The probe's status (0: text is its dump; above 0: text is why the script was refused; -1: the probe
// itself failed, and the page shows why) and its text.
export function runProbe(script) {
  let status = -1;
  call(() => {
    status = withString(String(script), (pointer) => settings._lesson_probe(pointer));
  });
  return {status, text: started ? settings.UTF8ToString(settings._lesson_probe_text()) : ''};
}

// The bytes of the wasm module's memory, for the bench.
export function memoryBytes() {
  return settings.HEAPU8 ? settings.HEAPU8.length : 0;
}
