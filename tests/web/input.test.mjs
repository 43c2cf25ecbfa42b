// Real input, as a user's browser delivers it: keys, a mouse, a finger. Each changes the page as the
// desktop program would: the bar's value for assistive technology, and the chart, which must be the
// very picture the probe's move to the same position paints. Screenshots of each go to the artifacts.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { cannot, chartSize, launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { barValue, centreOf, chartNow, chartOf, focusedId, listenToAnnouncer, said, saidSoFar, shoot } from './support/controls.mjs';
import { artifacts, chartReference, requireBuilt, site } from './support/paths.mjs';
import { desktopParts } from './support/pixels.mjs';
import { serveSite } from './support/site_server.mjs';

describe('real input', () => {
  let server, browser;
  const pages = {};
  before(async () => {
    requireBuilt();
    mkdirSync(artifacts, { recursive: true });
    server = await serveSite(site);
    browser = await launchBrowser();
    pages.tangentlab = await openLesson(browser, server, 'tangentlab');
    pages.secantlab = await openLesson(browser, server, 'secantlab');
    pages.touch = await openLesson(browser, server, 'secantlab', { hasTouch: true });
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // Starts the page's lesson afresh, and moves focus to the document, before any control.
  async function fresh(page, program, moves = '') {
    await probe(page, `PROGRAM ${program}\n${moves}`);
    await page.evaluate(() => document.activeElement?.blur());
    await painted(page);
    return chartNow(page);
  }

  test('Tab reaches the a bar, and Right moves it by one and redraws the parabola', async () => {
    const page = pages.tangentlab;
    const start = await fresh(page, 'tangentlab');
    const visited = [];
    for (let i = 0; i < 12 && (await focusedId(page)) !== 'ScrollBar1'; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await focusedId(page));
    }
    assert.equal(await focusedId(page), 'ScrollBar1', `Tab went through ${visited.join(', ')}`);
    await page.keyboard.press('ArrowRight');
    assert.equal(await barValue(page, 1), 1);
    const moved = await chartNow(page);
    await shoot(page, 'input-tab-right');
    assert.ok(!moved.equals(start), 'the chart did not change');
    assert.ok(moved.equals(await chartOf(page, 'PROGRAM tangentlab\nbar 1 1\n')), 'not the chart of a = 0.2');
  });

  test('Tab goes round the controls in the desktop\'s order, and Shift+Tab goes back', async () => {
    for (const program of ['tangentlab', 'secantlab']) {
      const desktop = (await desktopParts(chartReference, program, `PROGRAM ${program}\n`))
        .filter((part) => part.tab >= 0)
        .sort((a, b) => a.tab - b.tab)
        .map((part) => part.name);
      const page = pages[program];
      await fresh(page, program);
      // Past the last control a browser's Tab leaves the page for its own bar before it comes round
      // again: those presses land on no control and are not counted.
      const order = [];
      for (let i = 0; i < desktop.length + 3 && order.length < desktop.length; ++i) {
        await page.keyboard.press('Tab');
        const id = await focusedId(page);
        if (id) order.push(id);
      }
      // Wherever the first press lands, the round is the desktop's.
      const from = desktop.indexOf(order[0]);
      assert.deepEqual(order, [...desktop.slice(from), ...desktop.slice(0, from)], program);
      await page.focus(`#${desktop[2]}`);
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await focusedId(page), desktop[1], `${program}: Shift+Tab from ${desktop[2]}`);
    }
  });

  test('the keys move a focused bar as on the desktop', async () => {
    const page = pages.tangentlab;
    await fresh(page, 'tangentlab');
    await page.focus('#ScrollBar3');
    // The c bar, -10 .. 10, from 0.
    for (const [key, value] of [['ArrowRight', 1], ['ArrowUp', 2], ['ArrowLeft', 1], ['ArrowDown', 0], ['PageDown', 1],
                                ['PageUp', 0], ['End', 10], ['ArrowRight', 10], ['Home', -10], ['ArrowLeft', -10]]) {
      await page.keyboard.press(key);
      assert.equal(await barValue(page, 3), value, `after ${key}`);
    }
    assert.ok((await chartNow(page)).equals(await chartOf(page, 'PROGRAM tangentlab\nbar 3 10\nbar 3 -10\n')));
  });

  // The slope is said politely once it settles: while a key or the mouse button is held the values
  // keep coming, and a reader would queue every one; the region takes only the last, after the release.
  const holds = [
    // A held key repeats as the system repeats it, which not every driver can; further keys pressed
    // while it is held step on as the repeats would.
    { name: 'an arrow key held', hold: async (page) => {
      await page.focus('#ScrollBar4');
      let held = false;
      const step = () => (held ? page.keyboard.press('ArrowUp') : page.keyboard.down('ArrowRight').then(() => { held = true; }));
      return { step, release: () => page.keyboard.up('ArrowRight') };
    } },
    { name: 'a held mouse button dragging the thumb', hold: async (page) => {
      const { x, y } = await centreOf(page, '#ScrollBar4 .thumb');
      await page.mouse.move(x, y);
      await page.mouse.down();
      let dx = 0;
      return { step: () => page.mouse.move(x + (dx += 3), y), release: () => page.mouse.up() };
    } },
  ];
  for (const { name, hold } of holds) {
    test(`with ${name}, the slope is said once, after the release, as the box shows it`, async () => {
      const page = pages.tangentlab;
      await fresh(page, 'tangentlab', 'bar 1 5\n');  // a = 1: the slope changes with every step of x0
      await listenToAnnouncer(page);
      const { step, release } = await hold(page);
      for (let i = 0; i < 4; ++i) {
        await step();
        await painted(page);
      }
      const position = await barValue(page, 4);
      assert.ok(position >= 2, `the x0 bar moved while held (to ${position})`);
      assert.deepEqual(await saidSoFar(page), [], 'nothing said while held');
      await release();
      await painted(page);
      const text = await said(page);
      const box = await page.$eval('#Edit1', (edit) => edit.value);
      assert.ok(box !== '' && text.endsWith(box), `"${text}" says the box's "${box}"`);
      assert.equal(await barValue(page, 4), position, 'the release moved nothing');
      assert.deepEqual(await saidSoFar(page), [text], 'said once');
    });
  }

  test('a click on a bar\'s arrows moves it by one each way', async () => {
    const page = pages.secantlab;
    const start = await fresh(page, 'secantlab');
    const right = await centreOf(page, '#ScrollBar2 .arrow-right');
    await page.mouse.click(right.x, right.y);
    await page.mouse.click(right.x, right.y);
    assert.equal(await barValue(page, 2), 2);
    const twice = await chartNow(page);
    await shoot(page, 'input-arrow-click');
    assert.ok(!twice.equals(start), 'the chart did not change');
    assert.ok(twice.equals(await chartOf(page, 'PROGRAM secantlab\nbar 2 2\n')), 'not the chart of b = 2');
    await fresh(page, 'secantlab');
    const left = await centreOf(page, '#ScrollBar2 .arrow-left');
    await page.mouse.click(left.x, left.y);
    assert.equal(await barValue(page, 2), -1);
  });

  // Drags the thumb of a bar by dx CSS pixels in steps, with press, moves and release from the pointer;
  // never past the window's edge, where WebDriver moves no pointer.
  async function dragThumb(pointer, page, number, dx) {
    const thumb = await centreOf(page, `#ScrollBar${number} .thumb`);
    const inWindow = (x) => Math.min(Math.max(x, 0), chartSize.width - 1);
    await pointer.start(thumb.x, thumb.y);
    for (let step = 1; step <= 10; ++step) await pointer.move(inWindow(thumb.x + (dx * step) / 10), thumb.y);
    await pointer.end();
  }
  const mouse = (page) => ({
    start: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
    move: (x, y) => page.mouse.move(x, y),
    end: () => page.mouse.up(),
  });
  const finger = (page) => {
    let at;
    return {
      start: (x, y) => { at = { x, y }; return page.touchscreen.touchStart(x, y); },
      move: (x, y) => { at = { x, y }; return page.touchscreen.touchMove(x, y); },
      end: () => page.touchscreen.touchEnd(),
    };
  };

  for (const [name, pointer, pageName, skip] of [['the mouse', mouse, 'tangentlab', false], ['a finger', finger, 'touch', cannot('touch')]]) {
    test(`${name} drags the x0 thumb, and the chart shows P0 where the thumb stops`, { skip }, async () => {
      const page = pages[pageName];
      const program = pageName === 'tangentlab' ? 'tangentlab' : 'secantlab';
      const moves = program === 'tangentlab' ? 'bar 1 5\n' : 'bar 2 1\nbar 3 1\n';
      const start = await fresh(page, program, moves);
      await dragThumb(pointer(page), page, 4, 20);
      const position = await barValue(page, 4);
      assert.ok(position > 0 && position < 200, `the thumb moved the bar to ${position}`);
      const dragged = await chartNow(page);
      await shoot(page, `input-drag-${pageName === 'touch' ? 'touch' : 'mouse'}`);
      assert.ok(!dragged.equals(start), 'the chart did not change');
      assert.ok(dragged.equals(await chartOf(page, `PROGRAM ${program}\n${moves}bar 4 ${position}\n`)),
                `not the chart of x0 at position ${position}`);
      // Dragged back past the start, to the window's edge, the thumb stops at the bar's end.
      await fresh(page, program, moves);
      await dragThumb(pointer(page), page, 4, -2000);
      assert.equal(await barValue(page, 4), -200);
    });
  }

  test('Button1 shows the secant\'s formula, and Space and Enter on Button2 the tangent\'s', async () => {
    const page = pages.secantlab;
    const shown = () => page.$$eval('#Image1, #Image2', (images) => images.map((element) => {
      const style = getComputedStyle(element);
      const box = element.getBoundingClientRect();
      return [element.id, style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0];
    }).sort().map(([, visible]) => visible));
    await fresh(page, 'secantlab');
    assert.deepEqual(await shown(), [false, false]);
    // Button1 ("the secant") shows Image2, the secant's formula.
    const button1 = await centreOf(page, '#Button1');
    await page.mouse.click(button1.x, button1.y);
    await painted(page);
    assert.deepEqual(await shown(), [false, true]);
    const { box } = await centreOf(page, '#Image2');
    const picture = await page.screenshot({ clip: box });
    await shoot(page, 'input-button1');
    await fresh(page, 'secantlab');
    assert.ok(!picture.equals(await page.screenshot({ clip: box })), 'the formula\'s place looks the same without it');
    for (const key of ['Space', 'Enter']) {
      await fresh(page, 'secantlab');
      await page.focus('#Button2');
      await page.keyboard.press(key);
      await painted(page);
      assert.deepEqual(await shown(), [true, false], `after ${key}`);
    }
  });

  // What a screen reader is told: each bar's name, description and range as on the desktop, its value
  // as it moves; the buttons and the box by name; nothing of the bar that tangentlab hides.
  test('assistive technology sees every control with its name, description and range', { skip: cannot('accessibilityTree') }, async () => {
    const ranges = { ScrollBar1: [-20, 20], ScrollBar2: [-10, 10], ScrollBar3: [-10, 10], ScrollBar4: [-200, 200], ScrollBar5: [-200, 200] };
    for (const [program, bars, others] of [['tangentlab', [1, 2, 3, 4], [['textbox', 1]]],
                                           ['secantlab', [2, 3, 4, 5], [['button', 2]]]]) {
      const page = pages[program];
      await fresh(page, program, `bar ${bars[0]} 1\n`);
      const nodes = (await page.accessibility.snapshot()).children ?? [];
      const sliders = nodes.filter((node) => node.role === 'slider');
      assert.deepEqual(sliders.map((node) => [node.valuemin, node.valuemax]), bars.map((bar) => ranges[`ScrollBar${bar}`]), program);
      assert.deepEqual(sliders.map((node) => node.value), bars.map((_, i) => (i === 0 ? 1 : 0)), `${program}: values`);
      for (const [role, count] of others) assert.equal(nodes.filter((node) => node.role === role).length, count, `${program}: ${role}`);
      for (const node of nodes.filter((n) => ['slider', 'button', 'textbox', 'image'].includes(n.role))) {
        assert.ok(node.name?.trim() && node.description?.trim(), `${program}: a ${node.role} without name or description`);
      }
      assert.equal(new Set(sliders.map((node) => node.name)).size, bars.length, `${program}: two bars share a name`);
    }
  });

  test('the pages said nothing wrong and asked no other origin', async () => {
    for (const [name, page] of Object.entries(pages)) assert.deepEqual(await problemsOf(page), [], name);
  });
});

describe('the slope text', () => {
  // a = 0.2 and x0 = 0.05, each one step Right: the slope 0.02.
  for (const [language, text] of [['de-DE', '0,02'], ['en-US', '0.02']]) {
    test(`in a browser set to ${language} reads ${text}`, { skip: cannot('language') }, async () => {
      requireBuilt();
      const server = await serveSite(site);
      const browser = await launchBrowser({ language });
      try {
        const page = await openLesson(browser, server, 'tangentlab');
        for (const bar of ['#ScrollBar1', '#ScrollBar4']) {
          await page.focus(bar);
          await page.keyboard.press('ArrowRight');
        }
        // The form runs in the lesson's worker, perhaps: its text is on the page by the next frame.
        await painted(page);
        assert.equal(await page.$eval('#Edit1', (edit) => edit.value), text);
        assert.deepEqual(await problemsOf(page), []);
      } finally {
        await browser.close();
        await server.close();
      }
    });
  }
});
