// A control on the page as a user meets it: where it is, what it says to assistive technology, and
// the picture the chart shows.
import { join } from 'node:path';
import { chartSize, painted, probe } from './browser.mjs';
import { artifacts } from './paths.mjs';
import { canvasPixels } from './pixels.mjs';

// The centre of an element, in CSS pixels of the viewport.
export async function centreOf(page, selector) {
  const box = await (await page.waitForSelector(selector)).boundingBox();
  if (!box) throw new Error(`${selector} is not shown`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
}

export function barValue(page, number) {
  return page.$eval(`#ScrollBar${number}`, (bar) => Number(bar.getAttribute('aria-valuenow')));
}

export function focusedId(page) {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

// The canvas once everything asked for has been painted.
export async function chartNow(page) {
  await painted(page);
  return (await canvasPixels(page)).data;
}

// The canvas in the state a probe script reaches: what a user's input must have painted.
export async function chartOf(page, script) {
  await probe(page, script);
  return chartNow(page);
}

// The lesson as the user sees it, for a person to look at.
export async function shoot(page, name) {
  const path = join(artifacts, `${name}.png`);
  await page.screenshot({ path, clip: { x: 0, y: 0, ...chartSize } });
  return path;
}

// What the page's polite live region says from the moment listenToAnnouncer is called: every new text
// it takes, in order (saidSoFar), and the one at an index once it has come (said).
export function listenToAnnouncer(page) {
  return page.evaluate(() => {
    const region = document.getElementById('lessonAnnouncer');
    window.lessonTestSaid = [];
    window.lessonTestAnnouncer?.disconnect();
    window.lessonTestAnnouncer = new MutationObserver(() => window.lessonTestSaid.push(region.textContent));
    window.lessonTestAnnouncer.observe(region, { childList: true, characterData: true, subtree: true });
  });
}

export function saidSoFar(page) {
  return page.evaluate(() => [...window.lessonTestSaid]);
}

export function said(page, index = 0) {
  return page.evaluate((at) => new Promise((resolve) => {
    const check = () => {
      if (window.lessonTestSaid.length > at) resolve(window.lessonTestSaid[at]);
      else setTimeout(check, 20);
    };
    check();
  }), index);
}
