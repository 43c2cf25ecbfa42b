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
