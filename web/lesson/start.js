// The lesson page's start: the page the wasm side builds (page.js) connected to it, the probe offered,
// and the browser's own events that concern the whole page. The module's own script, which the page
// loads after this one, starts the form.
import { createPage, decimalSeparator } from './page.js';
import { offerProbe } from './probe.js';
import { reasonOf, showError } from './status.js';
import * as wasm from './wasm_bridge.js';

const page = createPage();
wasm.connect(page);
offerProbe(page);

window.addEventListener('resize', () => page.resized());
window.addEventListener('languagechange', () => wasm.setDecimalSeparator(decimalSeparator()));
window.addEventListener('error', (event) => showError('The lesson stopped: ' + event.message));
window.addEventListener('unhandledrejection', (event) => showError('The lesson stopped: ' + reasonOf(event.reason)));

if (typeof WebAssembly !== 'object') showError('This browser cannot run the lessons: it has no WebAssembly.');
