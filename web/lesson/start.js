// The lesson page's start: the page the wasm side builds (page.js) connected to it, the probe offered,
// and the browser's own events that concern the whole page. The module's own script, which the page
// loads after this one, starts the form.
import { createPage, decimalSeparator } from './page.js';
import { offerProbe } from './probe.js';
import { pageText } from './language.js';
import { reasonOf, showError } from './status.js';
import * as wasm from './wasm_bridge.js';

const page = createPage();
wasm.connect(page);
offerProbe(page);

window.addEventListener('resize', () => page.resized());
window.addEventListener('languagechange', () => wasm.setDecimalSeparator(decimalSeparator()));
window.addEventListener('error', (event) => showError(pageText('The lesson stopped: %1', event.message)));
window.addEventListener('unhandledrejection', (event) => showError(pageText('The lesson stopped: %1', reasonOf(event.reason))));

if (typeof WebAssembly !== 'object') showError(pageText('This browser cannot run the lessons: it has no WebAssembly.'));
