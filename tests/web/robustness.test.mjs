// Nothing a page is given breaks it: a megabyte pasted into the edit box, the window squeezed to one
// pixel and back, hundreds of random keys, clicks, drags and taps. Afterwards each page still answers
// its probe exactly as the desktop does, still paints the desktop's chart, and has shown no error.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { cannot, chartSize, insertText, launchBrowser, openLesson, painted, probe, problemsOf, resize } from './support/browser.mjs';
import { barValue, chartNow, chartOf } from './support/controls.mjs';
import { runDesktopProbe } from './support/desktop_probe.mjs';
import { goldenScript, programs, requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';

const megabyte = 'Steigung 2,5 = tg(a) \u00e4\u00f6\u00fc \u2211\u221a\u03c0 '.repeat(1 << 15).slice(0, 1 << 20);

// A small seeded generator (mulberry32): the same run of events every time, so a failure repeats.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const keys = ['Tab', 'Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End',
              'Space', 'Enter', 'Backspace', 'Delete', 'Escape', 'KeyA', 'Digit7', 'Comma', 'Period', 'Minus'];

describe('robustness', () => {
  let server, browser;
  const pages = {};
  before(async () => {
    requireBuilt();
    server = await serveSite(site);
    browser = await launchBrowser();
    for (const program of programs) pages[program] = await openLesson(browser, server, program, { hasTouch: true });
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // The page still works: it answers a golden script with its committed dump, paints that state as
  // the probe paints it on a fresh start, and has shown no failure.
  async function expectWorking(program, why) {
    const page = pages[program];
    const { script, expected } = goldenScript(program);
    assert.equal(await probe(page, script), expected, `${program} ${why}`);
    const chart = await chartNow(page);
    assert.ok(chart.some((byte, i) => i % 4 !== 3 && byte !== 0), `${program} ${why}: the chart is blank`);
    assert.equal(await page.evaluate(() => window.lessonError), null, `${program} ${why}`);
    return chart;
  }

  test('a megabyte pasted into the slope box', async () => {
    const page = pages.tangentlab;
    await probe(page, 'PROGRAM tangentlab\nbar 1 5\nbar 4 20\n');
    await page.focus('#Edit1');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await insertText(page, megabyte);
    const kept = await page.$eval('#Edit1', (edit) => edit.value.length);
    assert.ok(kept > 0, 'the box lost the pasted text');
    await expectWorking('tangentlab', 'after the paste');
  });

  test('a megabyte typed through the probe gives the desktop probe\'s dump', async () => {
    const script = `PROGRAM tangentlab\nbar 1 5\nbar 4 20\ntype ${megabyte}\ndump\n`;
    const desktop = await runDesktopProbe('tangentlab', script);
    assert.equal(desktop.status, 0, desktop.stderr);
    assert.equal(await probe(pages.tangentlab, script), desktop.stdout);
  });

  test('the window squeezed to 1 x 1 and back', async (t) => {
    for (const program of programs) {
      const page = pages[program];
      const before = await expectWorking(program, 'before the squeeze');
      await resize(page, { width: 1, height: 1 });
      await t.test(`${program} at device pixel ratio 3 while squeezed`, { skip: cannot('ratioChange') },
                   () => resize(page, { width: 1, height: 1, deviceScaleFactor: 3 }));
      await resize(page, chartSize);
      assert.ok((await chartNow(page)).equals(before), `${program}: the chart changed`);
      await expectWorking(program, 'after the squeeze');
    }
  });

  test('hundreds of random keys, clicks, drags and taps', async () => {
    for (const [index, program] of programs.entries()) {
      const page = pages[program];
      const next = random(20261220 + index);
      const pick = (list) => list[Math.floor(next() * list.length)];
      const anywhere = () => ({ x: Math.floor(next() * chartSize.width), y: Math.floor(next() * chartSize.height) });
      const bars = await page.$$eval('[role="slider"]', (found) => found.map((bar) => bar.id));
      // Most events go on or just beside a control, the rest anywhere on the chart.
      const boxes = await page.$$eval('[role="slider"], button, input', (controls) => controls
        .map((control) => control.getBoundingClientRect())
        .filter((box) => box.width > 0)
        .map(({ x, y, width, height }) => ({ x, y, width, height })));
      const nearControls = () => {
        if (next() < 0.2) return anywhere();
        const box = pick(boxes);
        return { x: box.x - 8 + next() * (box.width + 16), y: box.y - 8 + next() * (box.height + 16) };
      };
      await probe(page, `PROGRAM ${program}\n`);
      for (let event = 0; event < 300; ++event) {
        const kind = next();
        if (kind < 0.45) {
          const key = pick(keys);
          if (key === 'Tab' && next() < 0.3) {
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
          } else {
            await page.keyboard.press(key);
          }
        } else if (kind < 0.7) {
          const at = nearControls();
          await page.mouse.click(at.x, at.y);
        } else if (kind < 0.85) {
          const from = nearControls(), to = anywhere();
          await page.mouse.move(from.x, from.y);
          await page.mouse.down();
          for (let step = 1; step <= 4; ++step) {
            await page.mouse.move(from.x + ((to.x - from.x) * step) / 4, from.y + ((to.y - from.y) * step) / 4);
          }
          await page.mouse.up();
        } else {
          const at = nearControls();
          await page.touchscreen.tap(at.x, at.y);
        }
      }
      await painted(page);
      for (const bar of bars) {
        const range = await page.$eval(`#${bar}`, (element) => [element.getAttribute('aria-valuemin'), element.getAttribute('aria-valuemax')].map(Number));
        const value = await barValue(page, bar.replace('ScrollBar', ''));
        assert.ok(value >= range[0] && value <= range[1], `${program}: ${bar} at ${value}, outside ${range}`);
      }
      assert.deepEqual(await problemsOf(page), [], `${program} during the random events`);
      const chart = await expectWorking(program, 'after the random events');
      // The chart of a state is the same whatever came before it.
      const fresh = await openLesson(browser, server, program);
      assert.ok(chart.equals(await chartOf(fresh, goldenScript(program).script)),
                `${program}: after the random events the chart is not a fresh page's`);
      await fresh.close();
    }
  });

  test('the pages said nothing wrong and asked no other origin', async () => {
    for (const program of programs) assert.deepEqual(await problemsOf(pages[program]), [], program);
  });
});
