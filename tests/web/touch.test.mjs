// A finger and a pen on the bars of a phone and a tablet, which show the whole window shrunk to their
// width: a press on the thumb, on the arrow beside a thumb at the end of its bar, or in the gap just
// beside the bar takes the thumb and drags it with the finger, at both ends and in the middle of every
// bar; a mouse on that arrow still steps. Touches go through the DevTools protocol with a fingertip's
// radius, so that the browser's touch adjustment picks the part of the bar it would pick on a device:
// Chromium's DevTools protocol alone shows a page as a phone does and sends such touches and a pen.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cannot, launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { barValue } from './support/controls.mjs';
import { artifacts, requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';

const screens = {
  'a phone': { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'a phone held sideways': { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'a tablet': { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
// Every visible bar of the two lessons with bars of every range: a, b, c, x0 and x1.
const lessons = { tangentlab: [1, 2, 3, 4], secantlab: [5] };
// A fingertip's contact, in the screen's device-independent pixels: about 7 mm across.
const FINGER_RADIUS = 13;

// Where a press lands, from the thumb's box and the bar's, in CSS pixels of the page: on the thumb, on
// the arrow beside it when the thumb is at that end, and 3 pixels off the bar, in the gap between bars.
const spots = {
  'the thumb': (thumb) => ({ x: thumb.x + thumb.width / 2, y: thumb.y + thumb.height / 2 }),
  'the arrow beside it': (thumb, bar, end) => ({
    x: end === 'min' ? bar.x + 7 : bar.x + bar.width - 7, y: thumb.y + thumb.height / 2 }),
  'just above the bar': (thumb, bar) => ({ x: thumb.x + thumb.width / 2, y: bar.y - 3 }),
};
// Where the thumb starts, which spots are pressed there and how far the finger then drags, in CSS pixels.
const starts = [
  { end: 'min', spots: ['the thumb', 'the arrow beside it', 'just above the bar'], dx: 30 },
  { end: 'middle', spots: ['the thumb', 'just above the bar'], dx: 20 },
  { end: 'max', spots: ['the thumb', 'the arrow beside it', 'just above the bar'], dx: -30 },
];

// Boxes of the page's elements in CSS pixels of the page, and the page's scale on the screen.
function boxes(page, number) {
  return page.evaluate((id) => {
    const box = (element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    };
    const bar = document.getElementById(id);
    return {
      bar: box(bar), thumb: box(bar.querySelector('.thumb')), scale: visualViewport.scale,
      min: Number(bar.getAttribute('aria-valuemin')), max: Number(bar.getAttribute('aria-valuemax')),
      trackWidth: bar.querySelector('.track').getBoundingClientRect().width,
    };
  }, `ScrollBar${number}`);
}

// A finger through the protocol's touch events, at CSS pixels of the page; its radius, in the same
// pixels, as large on the screen as a fingertip whatever the page's scale.
function finger(session, scale) {
  const radius = FINGER_RADIUS / scale;
  const point = (x, y) => ({ x, y, radiusX: radius, radiusY: radius, force: 1, id: 1 });
  return {
    start: (x, y) => session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(x, y)] }),
    move: (x, y) => session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point(x, y)] }),
    end: () => session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

// A pen through the protocol's mouse events with the pen's pointer type.
function pen(session) {
  const send = (type, x, y) => session.send('Input.dispatchMouseEvent', {
    type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1,
    pointerType: 'pen', force: type === 'mouseReleased' ? 0 : 0.5 });
  let at;
  return {
    start: (x, y) => { at = { x, y }; return send('mousePressed', x, y); },
    move: (x, y) => { at = { x, y }; return send('mouseMoved', x, y); },
    end: () => send('mouseReleased', at.x, at.y),
  };
}

// The probe's moves that put the thumbs of the page's other bars at the far end from this one's, so
// that a press between two bars has one thumb near it, not two.
async function othersAway(page, number, end) {
  const others = await page.$$eval('.scrollbar:not([hidden])', (bars) => bars.map((bar) => ({
    id: bar.id, min: bar.getAttribute('aria-valuemin'), max: bar.getAttribute('aria-valuemax') })));
  return others.filter(({ id }) => id !== `ScrollBar${number}`)
    .map(({ id, min, max }) => `bar ${id.replace('ScrollBar', '')} ${end === 'min' ? max : min}\n`).join('');
}

async function drag(pointer, from, dx) {
  await pointer.start(from.x, from.y);
  for (let step = 1; step <= 10; ++step) await pointer.move(from.x + (dx * step) / 10, from.y);
  await pointer.end();
}

describe('fingers and pens on the bars', () => {
  let server, browser;
  before(async () => {
    requireBuilt();
    mkdirSync(artifacts, { recursive: true });
    server = await serveSite(site);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  for (const [screenName, viewport] of Object.entries(screens)) {
    test(`on ${screenName} a finger takes the thumb at both ends and in the middle of every bar`,
         { skip: cannot('mobileViewport') }, async () => {
      const failures = [];
      for (const [program, bars] of Object.entries(lessons)) {
        const page = await openLesson(browser, server, program, { viewport });
        const session = await page.createCDPSession();
        for (const number of bars) {
          for (const start of starts) {
            for (const spot of start.spots) {
              const { min, max } = await boxes(page, number);
              const position = { min, middle: (min + max) / 2, max }[start.end];
              await probe(page, `PROGRAM ${program}\n${await othersAway(page, number, start.end)}bar ${number} ${position}\n`);
              await painted(page);
              const before = await boxes(page, number);
              const from = spots[spot](before.thumb, before.bar, start.end);
              await drag(finger(session, before.scale), from, start.dx);
              await painted(page);
              const after = await boxes(page, number);
              // The thumb follows the finger to within half a step of the bar, and a pixel of rounding.
              const step = (before.trackWidth - before.thumb.width) / (max - min);
              const moved = after.thumb.x - before.thumb.x;
              if (Math.abs(moved - start.dx) > step / 2 + 1) {
                failures.push(`${program} bar ${number} at ${start.end}, ${spot}: the thumb moved ${moved.toFixed(1)} ` +
                              `px for ${start.dx} (position ${position} -> ${await barValue(page, number)})`);
              }
            }
          }
        }
        if (program === 'tangentlab') await page.screenshot({ path: join(artifacts, `touch-${screenName.replaceAll(' ', '-')}.png`) });
        assert.deepEqual(await problemsOf(page), [], program);
        await page.close();
      }
      assert.deepEqual(failures, []);
    });
  }

  test('on a phone a pen takes the thumb from the arrow beside it at either end',
       { skip: cannot('mobileViewport') || cannot('penInput') }, async () => {
    const page = await openLesson(browser, server, 'tangentlab', { viewport: screens['a phone'] });
    const session = await page.createCDPSession();
    for (const [end, position, dx] of [['min', -10, 30], ['max', 10, -30]]) {
      await probe(page, `PROGRAM tangentlab\nbar 3 ${position}\n`);
      const before = await boxes(page, 3);
      await drag(pen(session), spots['the arrow beside it'](before.thumb, before.bar, end), dx);
      const moved = (await boxes(page, 3)).thumb.x - before.thumb.x;
      assert.ok(Math.abs(moved - dx) <= 3, `${end}: the thumb moved ${moved} px for ${dx}`);
    }
    assert.deepEqual(await problemsOf(page), []);
    await page.close();
  });

  // The mouse keeps the desktop's behaviour: a click on the arrow beside the thumb steps the bar.
  test('on a touch screen a mouse click on the arrow beside the thumb still steps', { skip: cannot('mobileViewport') }, async () => {
    const page = await openLesson(browser, server, 'tangentlab', { viewport: screens['a tablet'] });
    for (const [position, arrow, after] of [[-9, 'left', -10], [9, 'right', 10]]) {
      await probe(page, `PROGRAM tangentlab\nbar 3 ${position}\n`);
      const { bar, thumb } = await boxes(page, 3);
      const at = spots['the arrow beside it'](thumb, bar, arrow === 'left' ? 'min' : 'max');
      await page.mouse.click(at.x, at.y);
      assert.equal(await barValue(page, 3), after, `a click on the ${arrow} arrow from ${position}`);
    }
    assert.deepEqual(await problemsOf(page), []);
    await page.close();
  });
});
