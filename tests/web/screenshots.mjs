// Writes the web edition's screenshots for the README: each lesson page in headless Chromium, in the
// same state as the desktop screenshots, as a user's browser shows it at 1025 x 713.
//
//   node tests/web/screenshots.mjs [folder]      (default docs/screenshots; after ./lab web build)
import { join } from 'node:path';
import { chartSize, launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { repository, requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';
import { typicalStates } from './support/typical_states.mjs';

const folder = process.argv[2] ?? join(repository, 'docs/screenshots');
requireBuilt();
const server = await serveSite(site);
const browser = await launchBrowser();
try {
  for (const { program, script } of await typicalStates()) {
    const page = await openLesson(browser, server, program);
    await probe(page, script);
    await page.evaluate(() => document.activeElement?.blur());
    await painted(page);
    const problems = await problemsOf(page);
    if (problems.length) throw new Error(`${program}: ${problems.join('; ')}`);
    const file = join(folder, `web-${program}.png`);
    await page.screenshot({ path: file, clip: { x: 0, y: 0, ...chartSize } });
    console.log(file);
  }
} finally {
  await browser.close();
  await server.close();
}
