// The one place that speaks to the lesson's wasm module. It gives the module's own script (a plain
// script the page loads after the modules) its settings as the global Module, and Module.page the
// calls the wasm side makes (web/bridge.js forwards each one there); the page calls the wasm side
// through the functions below, each guarded so that whatever fails there is shown, never thrown at
// the browser's event loop.
import { pageText } from './language.js';
import { reasonOf, showError } from './status.js';

const settings = {
  // The form measures its fonts as it starts: the page's own font file must have loaded by then.
  preRun: [() => {
    if (!document.fonts || !document.fonts.load) return;
    settings.addRunDependency('fonts');
    const done = () => settings.removeRunDependency('fonts');
    document.fonts.load('11px "Lesson Sans"').then(done, done);
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => {
    const text = String(what).replace(/ *Build with -s ASSERTIONS=1 for more info\.?/g, '');
    showError(/fetching of the wasm failed/.test(text)
      ? pageText('The lesson could not load its program from the server: %1', text)
      : pageText('The lesson stopped: %1', text));
  },
  page: null,
};
globalThis.Module = settings;

let started = false;

// page: the handlers of web/bridge.js's calls (build, setBarPosition, showChart, ...).
export function connect(page) {
  settings.page = page;
}

// Until the form has started, a request has nothing to act on.
export function markStarted() {
  started = true;
}

function call(action) {
  if (!started) return;
  try {
    action();
  } catch (error) {
    showError(pageText('The lesson stopped: %1', reasonOf(error)));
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
  return {status, text: settings.UTF8ToString(settings._lesson_probe_text())};
}
