// The site as a school would put it up: copied into a folder of any static web server, one that may
// know nothing of WebAssembly, with no special headers. The index leads to the three lessons, each
// page starts and answers its probe, and nothing is fetched from anywhere but the site itself.
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openLesson, probe, problemsOf } from './support/browser.mjs';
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
