// The chart on the page is the desktop's chart: the canvas's pixels, with the texts the browser drew
// itself masked out, equal the desktop's picture of the same state, pixel for pixel, at device pixel
// ratios 1 and 2: the README's states, the start, and the final state of every golden probe script.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cannot, chartSize, launchBrowser, openLesson, painted, probe, problemsOf, resize } from './support/browser.mjs';
import { artifacts, chartReference, probeScripts, requireBuilt, site } from './support/paths.mjs';
import { programs } from './support/lessons.mjs';
import { canvasPixels, chartTexts, comparePictures, desktopChart, textMask, writePng } from './support/pixels.mjs';
import { serveSite } from './support/site_server.mjs';
import { typicalStates } from './support/typical_states.mjs';

const ratios = [1, 2];
const textMargin = 2;  // CSS pixels round each text the browser drew: its glyphs' antialiased edges
const golden = readdirSync(probeScripts)
  .filter((name) => name.endsWith('.txt') && existsSync(join(probeScripts, name.replace(/\.txt$/, '.expected'))))
  .sort();

describe('the chart on the canvas', () => {
  let server, browser, states, scratch;
  const browsers = {};  // by ratio: an engine that cannot change a page's ratio has a browser for each
  const pages = {};  // by ratio, then program
  before(async () => {
    requireBuilt();
    scratch = await mkdtemp(join(tmpdir(), 'lessons-charts-'));
    server = await serveSite(site);
    browser = await launchBrowser();
    states = await typicalStates();
    for (const ratio of ratios) {
      browsers[ratio] = ratio === 1 || !cannot('ratioChange') ? browser : await launchBrowser({ deviceScaleFactor: ratio });
      pages[ratio] = {};
      for (const program of programs) {
        pages[ratio][program] = await openLesson(browsers[ratio], server, program, { deviceScaleFactor: ratio });
      }
    }
  });
  after(async () => {
    for (const other of Object.values(browsers)) if (other !== browser) await other.close();
    await browser?.close();
    await server?.close();
    if (scratch) await rm(scratch, { recursive: true, force: true });
  });

  // Drives the page to the state of the script and compares its canvas with the desktop's picture.
  async function expectDesktopChart(name, program, script, ratio, desktop, page = pages[ratio][program]) {
    await probe(page, script);
    await expectCanvasAsDesktop(name, ratio, desktop, page);
  }

  async function expectCanvasAsDesktop(name, ratio, desktop, page) {
    await painted(page);
    const canvas = await canvasPixels(page);
    const texts = await chartTexts(page);
    const mask = textMask(texts, ratio, textMargin);
    // The texts' boxes hide little of the chart, or the comparison would prove little.
    const hidden = mask.reduce((sum, [left, top, right, bottom]) => sum + (right - left) * (bottom - top), 0);
    assert.ok(hidden < 0.01 * canvas.width * canvas.height, `${name}: the texts' boxes cover ${hidden} pixels`);
    const { differing, first, difference } = comparePictures(canvas, await desktop(), mask);
    if (differing !== 0 && difference) {
      const stem = join(artifacts, `chart-${name}@${ratio}`);
      writePng(`${stem}-page.png`, canvas);
      writePng(`${stem}-difference.png`, difference);
    }
    assert.equal(differing, 0, `${name} at ratio ${ratio}: ${differing} pixels differ outside the texts ` +
                 `(${texts.map((t) => JSON.stringify(t.text)).join(', ')}); ${first.join('; ')}; see ${artifacts}`);
  }

  for (const ratio of ratios) {
    describe(`at device pixel ratio ${ratio}`, () => {
      test('the canvas holds the chart\'s size times the ratio and shows it at 1025 x 713', async () => {
        for (const program of programs) {
          const box = await pages[ratio][program].evaluate(() => {
            const canvas = document.getElementById('Chart1');
            const { left, top, width, height } = canvas.getBoundingClientRect();
            return { left, top, width, height, backing: [canvas.width, canvas.height] };
          });
          assert.deepEqual(box, { left: 0, top: 0, ...chartSize, backing: [1025 * ratio, 713 * ratio] }, program);
        }
      });
      for (const program of programs) {
        test(`${program} in the README's state`, async () => {
          const state = states.find((s) => s.program === program);
          await expectDesktopChart(program, program, state.script, ratio, () => state.desktop(ratio));
        });
        test(`${program} at the start`, async () => {
          const script = `PROGRAM ${program}\n`;
          await expectDesktopChart(`${program}-start`, program, script, ratio,
                                   () => desktopChart(chartReference, program, script, ratio, join(scratch, `${program}-start@${ratio}.ppm`)));
        });
      }
    });
  }

  // A page zoomed, or moved to a screen of another density, paints its chart sharp at the new ratio.
  test('a change of device pixel ratio repaints the chart at the new ratio', { skip: cannot('ratioChange') }, async () => {
    const page = pages[1].secantlab;
    const state = states.find((s) => s.program === 'secantlab');
    await resize(page, { ...chartSize, deviceScaleFactor: 2 });
    try {
      await expectDesktopChart('secantlab-ratio-change', 'secantlab', state.script, 2, () => state.desktop(2), page);
    } finally {
      await resize(page, chartSize);
    }
  });

  // A window moved to a screen of another density changes the ratio with no change of size: the page
  // hears of it from its query for the present resolution, and paints the chart again for it with no
  // other event (the emulated screen of the tests does not send the query's change, so the test sends
  // it as the browser would).
  test('a change of the resolution the page queried repaints the chart at the new ratio',
       { skip: cannot('ratioChange') || cannot('scriptBeforePage') }, async () => {
    const page = await openLesson(browser, server, 'secantlab', { beforeScripts: () => {
      const queried = window.lessonTestResolutionQueries = [];
      const matchMedia = window.matchMedia.bind(window);
      window.matchMedia = (query) => {
        const list = matchMedia(query);
        if (/resolution/.test(query)) queried.push(list);
        return list;
      };
    } });
    try {
      const state = states.find((s) => s.program === 'secantlab');
      await probe(page, state.script);
      await painted(page);
      await page.setViewport({ ...chartSize, deviceScaleFactor: 2 });
      // Some engines answer the new viewport before the page's ratio follows it, the more so under load.
      await page.waitForFunction(() => window.devicePixelRatio === 2);
      const heard = await page.evaluate(() => {
        const lists = window.lessonTestResolutionQueries.filter((list) => !list.matches);
        for (const list of lists) list.dispatchEvent(new Event('change'));
        return lists.length;
      });
      assert.ok(heard >= 1, 'the page queried no resolution that the new ratio changed');
      await expectCanvasAsDesktop('secantlab-resolution-change', 2, () => state.desktop(2), page);
      assert.deepEqual(await problemsOf(page), []);
    } finally {
      await page.close();
    }
  });

  // A phone shows the page at its width, well below its density: the chart is painted at the device
  // pixels it covers there, not at the density (3075 x 2139 pixels where 1170 x 814 show).
  for (const [name, viewport] of [['a phone in portrait', { width: 390, height: 844, deviceScaleFactor: 3 }],
                                  ['a phone in landscape', { width: 844, height: 390, deviceScaleFactor: 3 }],
                                  ['a tablet', { width: 820, height: 1180, deviceScaleFactor: 2 }]]) {
    test(`on ${name}, the canvas holds the device pixels it covers`, { skip: cannot('mobileViewport') }, async () => {
      const page = await browser.newPage();
      try {
        await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
        await page.goto(server.url('tangentlab.html'), { waitUntil: 'load' });
        await page.evaluate(() => window.lessonReady);
        // A mobile page settles its scale once laid out at the viewport's width, which may come after the
        // first frame: the chart must follow it within a few frames, not at once.
        const fits = ({ covered, backing }) => [0, 1].every((i) => Math.abs(backing[i] - covered[i]) <= 1);
        let shown;
        for (let tries = 0; tries < 50; tries++) {
          await painted(page);
          shown = await page.evaluate(async () => {
            const { width, height } = await window.lessonChartPixels();
            const box = document.getElementById('Chart1').getBoundingClientRect();
            const scale = devicePixelRatio * visualViewport.scale;
            return { covered: [Math.round(box.width * scale), Math.round(box.height * scale)], backing: [width, height] };
          });
          if (fits(shown)) break;
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        const { covered, backing } = shown;
        assert.ok(covered[0] < 1025 * viewport.deviceScaleFactor, `the page is shown at its density: ${covered}`);
        assert.ok(fits(shown), `${backing} against ${covered}`);
      } finally {
        await page.close();
      }
    });
  }

  describe('after each golden script', () => {
    for (const name of golden) {
      test(name, async () => {
        const program = name.replace(/_.*$/, '');
        const script = readFileSync(join(probeScripts, name), 'utf8');
        const stem = name.replace(/\.txt$/, '');
        await expectDesktopChart(stem, program, script, 1,
                                 () => desktopChart(chartReference, program, script, 1, join(scratch, `${stem}.ppm`)));
      });
    }
  });

  // A frame puts on the canvas only what changed since the last one and draws again only the texts over
  // it: after any run of such frames the canvas, texts and all, is the one a frame painted anew shows
  // (as after a zoom, which resizes the window and changes the ratio, and gives the canvas a new size).
  describe('a frame painted over the last one shows what a new frame shows, texts included', { skip: cannot('ratioChange') }, () => {
    async function expectAsPaintedAnew(page, ratio, name) {
      await painted(page);
      const over = await canvasPixels(page);
      await resize(page, { width: chartSize.width - 1, height: chartSize.height, deviceScaleFactor: ratio === 1 ? 2 : 1 });
      await resize(page, { ...chartSize, deviceScaleFactor: ratio });
      const anew = await canvasPixels(page);
      const { differing, first, difference } = comparePictures(over, anew, []);
      if (differing !== 0 && difference) writePng(join(artifacts, `chart-${name}@${ratio}-over-anew.png`), difference);
      assert.equal(differing, 0, `${name} at ratio ${ratio}: ${differing} pixels differ; ${first.join('; ')}`);
    }

    // The marks and the title, moved, crossed and uncovered step by step: tangentlab's x0 bar by keys
    // from the bench's state, where the mark x0 rides the parabola near the title's band.
    for (const ratio of ratios) {
      test(`tangentlab, x0 and b stepped by keys, at ratio ${ratio}`, async () => {
        const page = pages[ratio].tangentlab;
        await probe(page, 'PROGRAM tangentlab\nbar 1 -18\nbar 2 9\nbar 3 0\nbar 4 25\n');
        await page.focus('#ScrollBar4');
        for (const [key, times] of [['ArrowRight', 3], ['ArrowLeft', 7], ['PageDown', 2]]) {
          for (let i = 0; i < times; ++i) {
            await page.keyboard.press(key);
            await painted(page);
          }
          await expectAsPaintedAnew(page, ratio, `tangentlab-x0-${key}`);
        }
        await page.focus('#ScrollBar2');
        for (let i = 0; i < 3; ++i) {
          await page.keyboard.press('ArrowLeft');
          await painted(page);
        }
        await expectAsPaintedAnew(page, ratio, 'tangentlab-b');
      });
    }
    // Lines swept over marks that stay where they are: secantlab's points, each bar stepped in turn.
    test('secantlab, every bar stepped by keys', async () => {
      const page = pages[1].secantlab;
      await probe(page, 'PROGRAM secantlab\nbar 2 1\nbar 3 1\nbar 4 -60\nbar 5 80\n');
      for (let bar = 2; bar <= 5; ++bar) {
        await page.focus(`#ScrollBar${bar}`);
        for (let i = 0; i < 4; ++i) {
          await page.keyboard.press('PageDown');
          await painted(page);
        }
        await expectAsPaintedAnew(page, 1, `secantlab-bar${bar}`);
      }
    });
    test('every golden script\'s state, one after the other', async () => {
      for (const name of golden) {
        const program = name.replace(/_.*$/, '');
        const page = pages[1][program];
        await probe(page, readFileSync(join(probeScripts, name), 'utf8'));
        await expectAsPaintedAnew(page, 1, name.replace(/\.txt$/, ''));
      }
    });
  });

  test('the pages said nothing wrong and asked no other origin', async () => {
    for (const ratio of ratios) {
      for (const program of programs) assert.deepEqual(await problemsOf(pages[ratio][program]), [], `${program}.html at ${ratio}`);
    }
  });
});
