// Where the browser can hand a canvas to a worker, the lesson runs in one; where it cannot (no
// transferControlToOffscreen, as in older browsers), it runs on the page's main thread. Both give every
// golden script's dump and the desktop's chart, and take real keys; a worker whose script cannot load
// hands the lesson over to the page too.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cannot, launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { chartReference, probeScripts, requireBuilt, site } from './support/paths.mjs';
import { programs } from './support/lessons.mjs';
import { canvasPixels, chartTexts, comparePictures, desktopChart, textMask } from './support/pixels.mjs';
import { serveSite } from './support/site_server.mjs';

const golden = readdirSync(probeScripts)
  .filter((name) => name.endsWith('.txt') && existsSync(join(probeScripts, name.replace(/\.txt$/, '.expected'))))
  .sort();
const read = (name) => readFileSync(join(probeScripts, name), 'utf8');

const withoutOffscreen = () => {
  delete HTMLCanvasElement.prototype.transferControlToOffscreen;
};
// The ways a page comes to run its lesson: by name, how it is opened, and where the lesson must run.
const ways = [
  { name: 'a browser that hands canvases to workers', open: {}, inWorker: true },
  { name: 'a browser without transferControlToOffscreen', open: { beforeScripts: withoutOffscreen }, inWorker: false,
    skip: cannot('scriptBeforePage') },
];

describe('the lesson in a worker, or on the page where there is none', () => {
  let server, browser, scratch;
  before(async () => {
    requireBuilt();
    scratch = await mkdtemp(join(tmpdir(), 'lessons-main-thread-'));
    server = await serveSite(site);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    if (scratch) await rm(scratch, { recursive: true, force: true });
  });

  for (const way of ways) {
    describe(way.name, { skip: way.skip ?? false }, () => {
      const pages = {};
      before(async () => {
        for (const program of programs) pages[program] = await openLesson(browser, server, program, way.open);
      });

      test(`runs the lesson ${way.inWorker ? 'in a worker' : 'on the main thread'}`, async () => {
        for (const program of programs) {
          assert.equal((await pages[program].evaluate(() => window.lessonCounts())).inWorker, way.inWorker, program);
        }
      });

      for (const name of golden) {
        test(`${name}: the committed dump, and the desktop's chart`, async () => {
          const program = name.replace(/_.*$/, '');
          const page = pages[program];
          assert.equal(await probe(page, read(name)), read(name.replace(/\.txt$/, '.expected')));
          await painted(page);
          const canvas = await canvasPixels(page);
          const desktop = await desktopChart(chartReference, program, read(name), 1, join(scratch, `${name}.ppm`));
          const { differing, first } = comparePictures(canvas, desktop, textMask(await chartTexts(page), 1, 2));
          assert.equal(differing, 0, `${differing} pixels differ outside the texts; ${first?.join('; ')}`);
        });
      }

      // Keys go through the page's input to wherever the form runs, and the chart follows them.
      test('keys on the b bar give the probe\'s chart', async () => {
        const page = pages.slopeplot;
        await probe(page, 'PROGRAM slopeplot\n');
        await page.focus('#ScrollBar2');
        for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
        await painted(page);
        const typed = await canvasPixels(page);
        await probe(page, 'PROGRAM slopeplot\nbar 2 3\n');
        const probed = await canvasPixels(page);
        assert.equal(comparePictures(typed, probed, []).differing, 0);
        assert.equal(await page.$eval('#ScrollBar2', (bar) => bar.getAttribute('aria-valuenow')), '3');
      });

      test('said nothing wrong and asked no other origin', async () => {
        for (const program of programs) assert.deepEqual(await problemsOf(pages[program]), [], program);
      });
    });
  }

  // A server without the worker's script (its own, so that no service worker has kept the file).
  test('a worker whose script cannot load hands the lesson to the page', async () => {
    const missing = await serveSite(site, { missing: ['lesson/worker.js'] });
    const page = await browser.newPage();
    try {
      await page.setViewport({ width: 1025, height: 713 });
      await page.goto(missing.url('tangentlab.html'), { waitUntil: 'load' });
      await page.evaluate(() => window.lessonReady);
      assert.equal((await page.evaluate(() => window.lessonCounts())).inWorker, false);
      assert.equal(await probe(page, read('tangentlab_tangent.txt')), read('tangentlab_tangent.expected'));
      assert.equal(await page.evaluate(() => window.lessonError), null);
    } finally {
      await page.close();
      await missing.close();
    }
  });
});
