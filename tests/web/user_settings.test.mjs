// The lessons under the settings a user with low vision makes: the system's high-contrast mode
// (forced colours), in which every control must stay visible in the system's colours, its pixels on
// the screen show it; and a minimum font size of 24, under which no caption may be cut, each box
// growing from its stored place to fit its text.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cannot, launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { artifacts, requireBuilt, site } from './support/paths.mjs';
import { screenPixels } from './support/pixels.mjs';
import { serveSite } from './support/site_server.mjs';

const lessons = ['tangentlab', 'secantlab', 'slopeplot'];

// The system's colours as the page resolves them, each as [r, g, b]: on an element whose colours the
// browser does not force, as the bars' are not.
function systemColours(page, names) {
  return page.evaluate((list) => Object.fromEntries(list.map((name) => {
    const probeElement = document.createElement('div');
    probeElement.style.forcedColorAdjust = 'none';
    probeElement.style.backgroundColor = name;
    document.body.appendChild(probeElement);
    const rgb = getComputedStyle(probeElement).backgroundColor.match(/\d+/g).slice(0, 3).map(Number);
    probeElement.remove();
    return [name, rgb];
  })), names);
}

function distance(a, b) {
  return Math.max(...a.map((value, i) => Math.abs(value - b[i])));
}

// How many pixels of the picture have the colour, to within the rounding of antialiased edges.
function countOf(pixels, colour) {
  let count = 0;
  for (let i = 0; i < pixels.data.length; i += pixels.channels) {
    if (distance([pixels.data[i], pixels.data[i + 1], pixels.data[i + 2]], colour) <= 8) ++count;
  }
  return count;
}

// How many pixels of after differ from before by a contrast the eye sees at once.
function visiblyChanged(before, after) {
  let count = 0;
  for (let i = 0; i < before.data.length; i += before.channels) {
    const was = [before.data[i], before.data[i + 1], before.data[i + 2]];
    if (distance(was, [after.data[i], after.data[i + 1], after.data[i + 2]]) > 100) ++count;
  }
  return count;
}

function boxOf(page, selector) {
  return page.$eval(selector, (element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
  });
}

// What each control must show on the screen: in its box, the share of it that its filling colour must
// cover at least, and the colour of its frame, glyph or thumb, of which it must have some pixels.
function controlsOf(program) {
  const bars = { tangentlab: [1, 2, 3, 4], secantlab: [2, 3, 4, 5], slopeplot: [2, 3] }[program];
  const rows = [];
  for (const bar of bars) {
    const id = `#ScrollBar${bar}`;
    rows.push([`${id}`, 'Canvas', 0.2, 'CanvasText'],            // the track and its frame
              [`${id} .track`, 'Canvas', 0.3, 'ButtonText'],     // and the thumb on it
              [`${id} .thumb`, 'ButtonText', 0.8, 'ButtonText'],
              [`${id} .arrow-left`, 'ButtonFace', 0.3, 'ButtonText'],
              [`${id} .arrow-right`, 'ButtonFace', 0.3, 'ButtonText']);
  }
  if (program === 'secantlab') rows.push(['#Button1', 'ButtonFace', 0.3, 'ButtonText'], ['#Button2', 'ButtonFace', 0.3, 'ButtonText']);
  if (program === 'tangentlab') rows.push(['#Edit1', 'Field', 0.3, 'FieldText']);
  return rows;
}

// The controls that take the focus: each shows a ring when it has it.
const focusable = { tangentlab: ['#ScrollBar1', '#Edit1'], secantlab: ['#ScrollBar2', '#Button1'], slopeplot: ['#ScrollBar3'] };

async function emulateForcedColours(page, active) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: active ? 'active' : 'none' }] });
  await painted(page);
}

describe('the system\'s high-contrast mode', { skip: cannot('forcedColours') }, () => {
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

  for (const program of lessons) {
    test(`${program}: every control stays visible in the system's colours, the chart in its own`, async () => {
      const page = await openLesson(browser, server, program);
      await probe(page, `PROGRAM ${program}\nbar 2 3\n`);
      // Away from the controls: the axes' crossing and the plane round it.
      const chartBox = { x: 462, y: 306, width: 100, height: 100 };
      const chartBefore = await screenPixels(page, chartBox);
      await emulateForcedColours(page, true);
      const colours = await systemColours(page, ['Canvas', 'CanvasText', 'ButtonFace', 'ButtonText', 'Field', 'FieldText']);
      const failures = [];
      for (const [selector, fill, share, mark] of controlsOf(program)) {
        assert.ok(distance(colours[fill], colours[mark]) > 100 || fill === mark, `${fill} and ${mark} hardly differ`);
        const pixels = await screenPixels(page, await boxOf(page, selector));
        const area = pixels.width * pixels.height;
        const filled = countOf(pixels, colours[fill]) / area;
        const marked = countOf(pixels, colours[mark]);
        if (filled < share) failures.push(`${selector}: ${(100 * filled).toFixed(0)}% ${fill}, not ${100 * share}%`);
        if (marked < 4) failures.push(`${selector}: ${marked} pixels of ${mark}`);
      }
      for (const selector of focusable[program]) {
        const box = await boxOf(page, selector);
        const around = { x: box.x - 4, y: box.y - 4, width: box.width + 8, height: box.height + 8 };
        const unfocused = await screenPixels(page, around);
        await page.$eval(selector, (element) => element.focus({ focusVisible: true }));
        await painted(page);
        const ring = visiblyChanged(unfocused, await screenPixels(page, around));
        if (ring < box.width) failures.push(`${selector} focused: ${ring} pixels show a ring round it`);
        await page.$eval(selector, (element) => element.blur());
      }
      await painted(page);
      await page.screenshot({ path: join(artifacts, `forced-colours-${program}.png`) });
      assert.ok((await screenPixels(page, chartBox)).data.equals(chartBefore.data), 'the chart changed its colours');
      assert.deepEqual(failures, []);
      assert.deepEqual(await problemsOf(page), []);
      await page.close();
    });
  }
});

// 24 as a user with low vision sets it; 32, larger than every text the form has, the label's too.
for (const minimum of [24, 32]) {
  describe(`a minimum font size of ${minimum}`, { skip: cannot('fontSettings') }, () => {
    let server, browser, plain;
    before(async () => {
      requireBuilt();
      mkdirSync(artifacts, { recursive: true });
      server = await serveSite(site);
      browser = await launchBrowser({ fonts: { minimum } });
      plain = await launchBrowser();
    });
    after(async () => {
      await browser?.close();
      await plain?.close();
      await server?.close();
    });

    for (const program of lessons) {
      test(`${program}: no caption is cut, and every box grows from its stored place`, async () => {
        const script = `PROGRAM ${program}\nbar 2 3\n`;
        const large = await openLesson(browser, server, program);
        await probe(large, script);
        await painted(large);
        const normal = await openLesson(plain, server, program);
        await probe(normal, script);
        await painted(normal);
        const grown = await controlBoxes(large);
        const stored = Object.fromEntries((await controlBoxes(normal)).map((control) => [control.id, control]));
        for (const control of grown) {
          if (control.box.width === 0) continue;  // a part that is not shown
          const at = stored[control.id];
          assert.ok(control.fontSize >= minimum || control.kind === 'image' || control.kind === 'scrollbar',
                    `${control.id}: the setting did not reach it (${control.fontSize} px)`);
          // The desktop's own label cuts its text's last pixel, under the slope box: no more than that.
          assert.ok(control.cut.across <= at.cut.across && control.cut.down <= at.cut.down,
                    `${control.id}'s text is cut: ${JSON.stringify(control.cut)}`);
          assert.deepEqual([control.box.x, control.box.y], [at.box.x, at.box.y], `${control.id} moved`);
          assert.ok(control.box.width >= at.box.width && control.box.height >= at.box.height, `${control.id} shrank`);
        }
        await large.screenshot({ path: join(artifacts, `minimum-font-${minimum}-${program}.png`) });
        assert.deepEqual(await problemsOf(large), []);
        await large.close();
        await normal.close();
      });
    }
  });
}

// Every control's box and by how many pixels its text overflows it, in CSS pixels of the plane.
function controlBoxes(page) {
  return page.$$eval('#Form1 > :not(canvas)', (elements) => elements.map((element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return {
      id: element.id, kind: element.className, box: { x, y, width, height },
      fontSize: parseFloat(getComputedStyle(element).fontSize),
      // A caption must show whole; a number longer than the edit box scrolls across inside it, as on
      // the desktop, but must not be cut at its top or bottom.
      cut: {
        across: element.className === 'edit' ? 0 : element.scrollWidth - element.clientWidth,
        down: element.scrollHeight - element.clientHeight,
      },
    };
  }));
}
