// The browser a test file runs in (see engines.mjs), and a lesson page opened in it with everything it
// does that a user would call a fault written down: a request to another origin, a failed request, an
// error on the console, an exception.
import { engineName, launchEngine } from './engines.mjs';

export { chromiumPath } from './chromium.mjs';
export { cannot, engineName } from './engines.mjs';

export const chartSize = { width: 1025, height: 713 };

// A browser of its own for each test file: options as engines.mjs's launchEngine takes them.
export async function launchBrowser(options = {}) {
  const browser = await launchEngine(options);
  browser.language = options.language;
  return browser;
}

// Puppeteer's pages report every request and message as it happens.
function watchEvents(page, origin) {
  page.problems = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol !== 'data:' && url.protocol !== 'blob:' && url.origin !== origin) {
      page.problems.push(`request to another origin: ${request.url()}`);
    }
  });
  page.on('requestfailed', (request) => {
    // A picture the page stopped wanting before it came (its srcset's other density, after the screen's
    // ratio changed back) is cancelled by the browser itself: no fault of the page's.
    const errorText = request.failure()?.errorText ?? '';
    const picture = /\.(jpe?g|png)$/.test(new URL(request.url()).pathname);
    if (picture && /ABORTED/.test(errorText)) return;
    page.problems.push(`request failed: ${request.url()} (${errorText})`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) page.problems.push(`HTTP ${response.status()} for ${response.url()}`);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.problemsNow = async () => page.problems;
}

// A page driven over classic WebDriver reports nothing as it happens: once it has loaded, it writes
// down its own errors and console errors, and the requests it made are read from its resource timing.
async function watchFromInside(page, origin) {
  await page.evaluate(() => {
    const seen = [];
    window.addEventListener('error', (event) => seen.push(`page error: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) => seen.push(`page error: ${event.reason?.message ?? event.reason}`));
    const consoleError = console.error.bind(console);
    console.error = (...parts) => {
      seen.push(`console error: ${parts.join(' ')}`);
      consoleError(...parts);
    };
    window.lessonTestProblems = seen;
  });
  page.problemsNow = () => page.evaluate((siteOrigin) => [
    ...window.lessonTestProblems,
    ...performance.getEntriesByType('resource')
      .map((entry) => entry.name)
      .filter((name) => !/^(data|blob):/.test(name) && new URL(name).origin !== siteOrigin)
      .map((name) => `request to another origin: ${name}`),
  ], origin);
}

// What the page did wrong so far (see above).
export function problemsOf(page) {
  return page.problemsNow();
}

// Opens <program>.html of a served site and waits for window.lessonReady. viewport: a device's screen
// instead of the chart's size, such as a phone's { width: 390, height: 844, deviceScaleFactor: 3,
// isMobile: true, hasTouch: true }. beforeScripts: a function run in the page before any of its own
// scripts (its argument: beforeArgument), where the engine's driver can do that.
export async function openLesson(browser, server, program, {
  deviceScaleFactor = browser.deviceScaleFactor ?? 1, hasTouch = false, viewport, beforeScripts, beforeArgument,
} = {}) {
  const page = await browser.newPage();
  if (page.on) watchEvents(page, server.origin);
  if (beforeScripts) {
    if (!page.evaluateOnNewDocument) throw new Error(`${engineName}'s driver cannot run a script before the page's own`);
    await page.evaluateOnNewDocument(beforeScripts, beforeArgument);
  }
  // --accept-lang sets navigator.language; the number formats of Intl follow the host's locale.
  if (browser.language && engineName === 'chromium') {
    await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale: browser.language });
  }
  const screen = viewport ?? { ...chartSize, deviceScaleFactor, hasTouch };
  page.hasTouch = Boolean(screen.hasTouch);
  await page.setViewport(screen);
  await page.goto(server.url(`${program}.html`), { waitUntil: 'load' });
  if (!page.on) await watchFromInside(page, server.origin);
  await page.evaluate(() => window.lessonReady ?? Promise.reject(new Error(`no lesson at ${location.href}`)));
  await painted(page);
  return page;
}

// A new size or device pixel ratio of the browser's window. (Puppeteer reloads the page when the
// viewport's touch setting changes: it is kept as the page was opened.)
export async function resize(page, { width, height, deviceScaleFactor = 1 }) {
  await page.setViewport({ width, height, deviceScaleFactor, hasTouch: page.hasTouch });
  await painted(page);
}

// Resolves once the page has had two animation frames and the lesson (in its worker, perhaps) has run
// and painted all it was asked for: whatever a change asked to repaint is painted. Only the tab in
// front gets animation frames, so the page comes to the front first.
export async function painted(page) {
  await page.bringToFront();
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))
    .then(() => window.lessonSettled?.())
    .then(() => new Promise((resolve) => requestAnimationFrame(resolve))));
}

export async function probe(page, script) {
  await page.bringToFront();
  return page.evaluate((text) => window.lessonProbe(text), script);
}

// The probe's message when a script is refused, or null when it ran.
export async function probeRefusal(page, script) {
  await page.bringToFront();
  return page.evaluate(
    (text) => window.lessonProbe(text).then(() => null, (error) => String(error?.message ?? error)),
    script);
}

// Text put into the focused element at once, as a paste puts it: Chromium's input of a text through
// its DevTools protocol; elsewhere the editing command that a paste runs, which fires the same input
// events.
export async function insertText(page, text) {
  if (engineName === 'chromium') {
    await (await page.createCDPSession()).send('Input.insertText', { text });
    return;
  }
  await page.evaluate((pasted) => document.execCommand('insertText', false, pasted), text);
}
