// Debian's Chromium, headless, driven through its DevTools protocol; and a lesson page opened in it
// with everything it does that a user would call a fault written down: a request to another origin,
// a failed request, an error on the console, an exception.
import { accessSync, constants } from 'node:fs';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const chartSize = { width: 1025, height: 713 };

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error('no chromium on PATH; install Debian\'s chromium or set CHROMIUM');
}

// A browser of its own for each test file, with a fresh profile that goes with it; language, such as
// 'de-DE', makes it a browser set to that language; fonts, such as { minimum: 24 }, a browser whose
// user asked for that minimum (or default: standard) font size in its settings. The tests run it without a graphics processor;
// gpu: 'swiftshader' gives it Chromium's software one instead, so that a benchmark can show the path a
// machine with a graphics processor takes (the canvas and the compositing on the GPU).
export async function launchBrowser({ language, gpu, fonts } = {}) {
  const profile = await mkdtemp(join(tmpdir(), 'lessons-chromium-'));
  if (fonts) await writeFontSettings(profile, fonts);
  const args = [
    '--headless',
    ...(gpu === 'swiftshader' ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist']
                              : ['--disable-gpu']),
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to start as root; a user keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  if (language) args.push(`--accept-lang=${language}`);
  args.push('about:blank');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    ignoreDefaultArgs: true,  // exactly the flags above, no profile or downloads of puppeteer's own
    args,
    pipe: true,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  browser.language = language;
  return browser;
}

// The font sizes a user sets in the browser's settings, as the profile keeps them (the protocol can set
// the default sizes but not the minimum one).
async function writeFontSettings(profile, { minimum, standard }) {
  const webprefs = {};
  if (minimum !== undefined) webprefs.minimum_font_size = minimum;
  if (standard !== undefined) webprefs.default_font_size = standard;
  await mkdir(join(profile, 'Default'));
  await writeFile(join(profile, 'Default', 'Preferences'), JSON.stringify({ webkit: { webprefs } }));
}

// Opens <program>.html of a served site and waits for window.lessonReady. page.problems collects the
// faults above. viewport: a device's screen instead of the chart's size, such as a phone's
// { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }.
export async function openLesson(browser, server, program, { deviceScaleFactor = 1, hasTouch = false, viewport } = {}) {
  const { origin } = server;
  const page = await browser.newPage();
  page.problems = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol !== 'data:' && url.protocol !== 'blob:' && url.origin !== origin) {
      page.problems.push(`request to another origin: ${request.url()}`);
    }
  });
  page.on('requestfailed', (request) => {
    page.problems.push(`request failed: ${request.url()} (${request.failure()?.errorText})`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) page.problems.push(`HTTP ${response.status()} for ${response.url()}`);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  // --accept-lang sets navigator.language; the number formats of Intl follow the host's locale.
  if (browser.language) await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale: browser.language });
  const screen = viewport ?? { ...chartSize, deviceScaleFactor, hasTouch };
  page.hasTouch = Boolean(screen.hasTouch);
  await page.setViewport(screen);
  await page.goto(server.url(`${program}.html`), { waitUntil: 'load' });
  await page.evaluate(() => window.lessonReady);
  await painted(page);
  return page;
}

// A new size or device pixel ratio of the browser's window. (Puppeteer reloads the page when the
// viewport's touch setting changes: it is kept as the page was opened.)
export async function resize(page, { width, height, deviceScaleFactor = 1 }) {
  await page.setViewport({ width, height, deviceScaleFactor, hasTouch: page.hasTouch });
  await painted(page);
}

// Resolves once the page has had two animation frames: whatever a change asked to repaint is painted.
// Only the tab in front gets animation frames, so the page comes to the front first.
export async function painted(page) {
  await page.bringToFront();
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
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
