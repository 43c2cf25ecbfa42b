// The lesson page's start: the window (page.js) and the lesson behind it, in a worker that owns the
// chart's canvas where the browser can hand a canvas to one, otherwise on the page itself; the probe
// offered, and the browser's own events that concern the whole page.
import { startInPage } from './lesson_in_page.js';
import { startInWorker } from './lesson_in_worker.js';
import { chartRatio, createPage, decimalSeparator } from './page.js';
import { offerProbe } from './probe.js';
import { pageText } from './language.js';
import { reasonOf, showError } from './status.js';

const program = document.getElementById('Form1').dataset.program;

function canUseWorker() {
  return typeof Worker === 'function' && typeof OffscreenCanvas === 'function' &&
         typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function';
}

function start() {
  const page = createPage();
  const settings = {
    program,
    script: new URL(program + '.js', document.baseURI).href,
    font: new URL('LiberationSans-Regular.ttf', document.baseURI).href,
    separator: decimalSeparator(),
    ratio: chartRatio(),
  };
  const inPage = () => {
    page.freshCanvas();
    return startInPage(page, settings);
  };
  // The lesson the window's actions go to; a worker that cannot run it hands over to the page.
  let lesson = null;
  const to = {};
  for (const name of ['requestPosition', 'click', 'editInput', 'setRatio', 'setDecimalSeparator', 'setHidden',
                      'probe', 'settled', 'chartPixels', 'chartTexts', 'counts']) {
    to[name] = (...args) => lesson[name](...args);
  }
  // A ratio that changed without an event the page heard (an emulated screen) is caught up with
  // before whatever will paint.
  for (const name of ['requestPosition', 'click', 'probe']) {
    const act = to[name];
    to[name] = (...args) => {
      followRatioNow(to);
      return act(...args);
    };
  }
  page.connect(to);
  lesson = canUseWorker() ? startInWorker(page, settings, () => {
    lesson = inPage();
  }) : startInPage(page, settings);
  return to;
}

const lesson = start();
offerProbe(lesson);

// A zoom, a pinch, a phone that shows the page at its width, a window moved to a screen of another
// density: the chart is painted again at the pixels it now covers. The query for the present density
// is held, or the browser may drop it with its listener.
let sentRatio = 0;
function followRatioNow(to) {
  const ratio = chartRatio();
  if (ratio === sentRatio) return;
  sentRatio = ratio;
  to.setRatio(ratio);
}
let densityQuery = null;
function followDensity() {
  densityQuery = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  densityQuery.addEventListener('change', () => {
    followRatioNow(lesson);
    followDensity();
  }, {once: true});
}
followRatioNow(lesson);
followDensity();
window.addEventListener('resize', () => followRatioNow(lesson));
if (window.visualViewport) window.visualViewport.addEventListener('resize', () => followRatioNow(lesson));
document.addEventListener('visibilitychange', () => lesson.setHidden(document.visibilityState === 'hidden'));
window.addEventListener('languagechange', () => lesson.setDecimalSeparator(decimalSeparator()));
window.addEventListener('error', (event) => showError(pageText('The lesson stopped: %1', event.message)));
window.addEventListener('unhandledrejection', (event) => showError(pageText('The lesson stopped: %1', reasonOf(event.reason))));

if (typeof WebAssembly !== 'object') showError(pageText('This browser cannot run the lessons: it has no WebAssembly.'));
