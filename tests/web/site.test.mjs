// The site as a school would put it up: copied into a folder of any static web server, one that may
// know nothing of WebAssembly, with no special headers. The index leads to the three lessons, each
// page starts and answers its probe, and nothing is fetched from anywhere but the site itself.
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { cannot, launchBrowser, openLesson, probe, problemsOf } from './support/browser.mjs';
import { goldenScript, programs, requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';

describe('the site as a school puts it up', () => {
  let browser;
  before(async () => {
    requireBuilt();
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  test('is under 2 MB', () => {
    const sizeOf = (path) => (statSync(path).isDirectory()
      ? readdirSync(path).reduce((sum, name) => sum + sizeOf(join(path, name)), 0)
      : statSync(path).size);
    const size = sizeOf(site);
    assert.ok(size < 2 * 1024 * 1024, `${size} bytes`);
  });

  // A teacher who opens the file from the disk gets a page that cannot load its WebAssembly: it must
  // say so, not stay blank.
  test('opened from the disk, a lesson says that it did not start', async () => {
    const page = await browser.newPage();
    try {
      await page.goto(pathToFileURL(join(site, 'tangentlab.html')).href, { waitUntil: 'load' });
      const outcome = await page.evaluate(() => Promise.race([
        window.lessonReady.then(() => 'started', () => 'refused'),
        new Promise((resolve) => setTimeout(() => resolve('nothing within 10 s'), 10000)),
      ]));
      const shown = await page.evaluate(() => window.lessonError);
      assert.equal(outcome, 'refused', `lessonReady: ${outcome}; lessonError: ${shown}`);
      assert.ok(typeof shown === 'string' && shown.length > 0, 'no reason shown on the page');
      assert.ok(await page.evaluate((text) => document.body.innerText.includes(text), shown), `"${shown}" is not on the page`);
    } finally {
      await page.close();
    }
  });

  // A file missing on the server leaves no blank page: the lesson says it cannot start, and why.
  for (const [file, reason] of [['lesson/start.js', /script lesson\/start\.js did not load/],
                                ['lesson/page.js', /script lesson\/start\.js did not load/],
                                ['tangentlab.js', /script tangentlab\.js did not load/],
                                ['tangentlab.wasm', /could not load its program from the server/]]) {
    test(`with ${file} missing on the server, a lesson says that it cannot start`, async () => {
      const server = await serveSite(site, { missing: [file] });
      const page = await browser.newPage();
      try {
        await page.goto(server.url('tangentlab.html'), { waitUntil: 'load' });
        const shown = await page.evaluate(() => new Promise((resolve) => {
          const waited = Date.now();
          const look = () => (typeof window.lessonError === 'string' || Date.now() - waited > 10000
            ? resolve({ error: window.lessonError, banner: document.getElementById('lessonError')?.hidden === false,
                        text: document.body.innerText })
            : setTimeout(look, 50));
          look();
        }));
        assert.match(shown.error ?? 'nothing within 10 s', reason);
        assert.ok(shown.banner && shown.text.includes(shown.error), `"${shown.error}" is not shown on the page`);
      } finally {
        await page.close();
        await server.close();
      }
    });
  }

  // A phone lays the index out at its own width, as it would a page without a viewport at 980 pixels,
  // shrunk to 0.4; a lesson, the window of 1025 pixels, fills the phone's width.
  for (const [file, width, scale] of [['', 390, 1], ['tangentlab.html', 1025, 390 / 1025]]) {
    test(`on a phone in portrait, ${file || 'the index'} is ${width} pixels wide at scale ${scale.toFixed(2)}`,
         { skip: cannot('mobileViewport') }, async () => {
      const server = await serveSite(site);
      const page = await browser.newPage();
      try {
        await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
        await page.goto(server.url(file), { waitUntil: 'load' });
        const shown = await page.evaluate(() => ({ width: innerWidth, scale: visualViewport.scale }));
        assert.equal(shown.width, width);
        assert.ok(Math.abs(shown.scale - scale) < 0.01, `scale ${shown.scale}`);
      } finally {
        await page.close();
        await server.close();
      }
    });
  }

  // The pages' policy is in force: no script from another origin, none written into the page.
  for (const [what, script] of [['from another origin', { src: 'http://127.0.0.2:9/script.js' }],
                                ['written into the page', { text: 'window.inlineRan = true;' }]]) {
    test(`a script ${what} is refused`, async () => {
      const server = await serveSite(site);
      const page = await browser.newPage();
      try {
        await page.goto(server.url('tangentlab.html'), { waitUntil: 'load' });
        const outcome = await page.evaluate(({ src, text }) => new Promise((resolve) => {
          document.addEventListener('securitypolicyviolation', (event) => resolve(`refused by ${event.effectiveDirective}`));
          const element = document.createElement('script');
          if (src) element.src = src;
          if (text) element.textContent = text;
          element.addEventListener('load', () => resolve('loaded'));
          document.head.append(element);
          setTimeout(() => resolve(window.inlineRan ? 'ran' : 'neither refused nor run within 5 s'), 5000);
        }), script);
        assert.match(outcome, /^refused by script-src/);
      } finally {
        await page.close();
        await server.close();
      }
    });
  }

  for (const [where, options] of [['at the server\'s root', {}],
                                  ['in a folder of an intranet server that knows no .wasm', { folder: '/maths/lessons/', unknownTypes: ['.wasm'] }]]) {
    test(`${where}: the index links every lesson, and each starts and answers`, async () => {
      const server = await serveSite(site, options);
      try {
        const index = await browser.newPage();
        await index.goto(server.url(''), { waitUntil: 'load' });
        const links = await index.$$eval('a[href]', (anchors) => anchors.map((anchor) => anchor.href));
        await index.close();
        for (const program of programs) {
          assert.ok(links.includes(server.url(`${program}.html`)), `no link to ${program}.html in ${links.join(', ')}`);
          const page = await openLesson(browser, server, program);
          assert.equal(await page.title(), 'Form1');
          const { script, expected } = goldenScript(program);
          assert.equal(await probe(page, script), expected, program);
          assert.deepEqual(await problemsOf(page), [], program);
          await page.close();
        }
        const outside = server.requests.filter((path) => !path.startsWith(options.folder ?? '/'));
        assert.deepEqual(outside, [], 'requests outside the site\'s folder');
      } finally {
        await server.close();
      }
    });
  }
});
