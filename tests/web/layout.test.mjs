// The page is the desktop's window: in the README's states every control lies on the chart where the
// desktop form puts it, with the same size, and is shown or hidden as there.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { chartReference, requireBuilt, site } from './support/paths.mjs';
import { desktopParts } from './support/pixels.mjs';
import { serveSite } from './support/site_server.mjs';
import { typicalStates } from './support/typical_states.mjs';

describe('the controls on the chart', () => {
  let server, browser, states;
  before(async () => {
    requireBuilt();
    server = await serveSite(site);
    browser = await launchBrowser();
    states = await typicalStates();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  for (const program of ['tangentlab', 'secantlab', 'slopeplot']) {
    test(`${program}: every control where the desktop has it`, async () => {
      const { script } = states.find((state) => state.program === program);
      const desktop = await desktopParts(chartReference, program, script);
      assert.ok(desktop.length >= 2, `the desktop form has ${desktop.length} controls`);
      const page = await openLesson(browser, server, program);
      await probe(page, script);
      await painted(page);
      const onPage = await page.evaluate((names) => {
        const chart = document.getElementById('Chart1').getBoundingClientRect();
        return names.map((name) => {
          const element = document.getElementById(name);
          if (!element) return { missing: true };
          const box = element.getBoundingClientRect();
          const style = getComputedStyle(element);
          const shown = !element.hidden && style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0;
          return { place: { x: box.x - chart.x, y: box.y - chart.y, width: box.width, height: box.height }, shown };
        });
      }, desktop.map((part) => part.name));
      for (const [i, part] of desktop.entries()) {
        const seen = onPage[i];
        assert.ok(!seen.missing, `${program}: no element #${part.name}`);
        assert.equal(seen.shown, part.shown, `${program}: ${part.name} shown`);
        if (part.shown) assert.deepEqual(seen.place, part.place, `${program}: ${part.name}'s place`);
      }
      assert.deepEqual(await problemsOf(page), []);
      await page.close();
    });
  }
});
