// What a screen reader is told of the pages in the browser's language, read from Chromium's own
// accessibility tree: the names, the bars' value texts at every step, the slope said politely as the
// point moves, what the chart shows, the pictures' formulas and the buttons' state; and the page's lang.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cannot, launchBrowser, openLesson, painted, probe } from './support/browser.mjs';
import { listenToAnnouncer, said } from './support/controls.mjs';
import { requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';

// The texts of each language the site has, and of one it has not, which gets English.
const LANGUAGES = {
  'ru': {
    lang: 'ru', separator: ',',
    names: { ScrollBar1: 'коэффициент a', ScrollBar4: 'абсцисса точки P0', Edit1: 'угловой коэффициент касательной',
             Chart1: 'координатная плоскость', Button1: 'секушая', Button2: 'касательная' },
    heading: 'Уроки на плоскости',
    parabola: 'Парабола y = 1·x² + 0·x + 0.', tangent: 'Касательная в точке x0 = 0,05.',
    slope: 'угловой коэффициент касательной: 0,1',
    secantFormula: 'K секущей равно (y минус y0), делённому на (x минус x0), равно дельта y, делённому на дельта x',
  },
  'de': {
    lang: 'de', separator: ',',
    names: { ScrollBar1: 'Koeffizient a', ScrollBar4: 'Abszisse des Punktes P0', Edit1: 'Steigung der Tangente',
             Chart1: 'Koordinatenebene', Button1: 'Sekante', Button2: 'Tangente' },
    heading: 'Lektionen in der Ebene',
    parabola: 'Die Parabel y = 1·x² + 0·x + 0.', tangent: 'Die Tangente bei x0 = 0,05.',
    slope: 'Steigung der Tangente: 0,1',
    secantFormula: 'K der Sekante ist gleich (y minus y0) geteilt durch (x minus x0), gleich Delta y geteilt durch Delta x',
  },
  'en-US': {
    lang: 'en', separator: '.',
    names: { ScrollBar1: 'coefficient a', ScrollBar4: 'abscissa of the point P0', Edit1: 'slope of the tangent',
             Chart1: 'coordinate plane', Button1: 'secant', Button2: 'tangent' },
    heading: 'Plane lessons',
    parabola: 'The parabola y = 1·x² + 0·x + 0.', tangent: 'The tangent at x0 = 0.05.',
    slope: 'slope of the tangent: 0.1',
    secantFormula: 'K of the secant equals (y minus y0) divided by (x minus x0), equals delta y divided by delta x',
  },
};
LANGUAGES['fr-FR'] = { ...LANGUAGES['en-US'], separator: ',', parabola: 'The parabola y = 1·x² + 0·x + 0.',
                       tangent: 'The tangent at x0 = 0,05.', slope: 'slope of the tangent: 0,1' };

// Chromium's accessibility tree, the nodes by the id of their element.
async function nodesById(page) {
  const cdp = await page.createCDPSession();
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = {};
    for (const node of nodes) {
      if (node.ignored || node.backendDOMNodeId === undefined) continue;
      const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
      const id = (await cdp.send('Runtime.callFunctionOn', {
        objectId: object.objectId, functionDeclaration: 'function () { return this.id || ""; }', returnByValue: true,
      })).result.value;
      if (id) byId[id] = node;
    }
    return byId;
  } finally {
    await cdp.detach();
  }
}

const property = (node, name) => node?.properties?.find((p) => p.name === name)?.value.value;
const text = (value) => value?.value ?? '';
// Chromium's own tree gives every ARIA slider an empty "valuetext", its aria-valuetext set or not (in
// the Debian build these run on): what the reader is handed is the attribute itself.
const valueText = (page, id) => page.$eval(`#${id}`, (bar) => bar.getAttribute('aria-valuetext'));

for (const [language, expected] of Object.entries(LANGUAGES)) {
  describe(`a browser set to ${language}`, { skip: cannot('language') }, () => {
    let server, browser;
    before(async () => {
      requireBuilt();
      server = await serveSite(site);
      browser = await launchBrowser({ language });
    });
    after(async () => {
      await browser?.close();
      await server?.close();
    });

    test('tangentlab: names, value texts, the chart\'s description and the slope said politely', { skip: cannot('accessibilityTree') }, async () => {
      const page = await openLesson(browser, server, 'tangentlab');
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected.lang);
      let nodes = await nodesById(page);
      for (const id of ['ScrollBar1', 'ScrollBar4', 'Edit1', 'Chart1']) {
        assert.equal(text(nodes[id]?.name), expected.names[id], id);
      }
      assert.equal(nodes.ScrollBar1.role.value, 'slider');
      assert.equal(await valueText(page, 'ScrollBar1'), 'a = 0');

      await page.focus('#ScrollBar1');
      for (const [step, value] of ['0{}2', '0{}4', '0{}6', '0{}8', '1'].entries()) {
        await page.keyboard.press('ArrowRight');
        await painted(page);
        assert.equal(await valueText(page, 'ScrollBar1'), 'a = ' + value.replace('{}', expected.separator), `step ${step + 1}`);
      }
      nodes = await nodesById(page);
      assert.equal(nodes.ScrollBar1.value.value, 5, 'the position, beside the value text');
      assert.equal(text(nodes.Chart1.description), expected.parabola, 'the chart after a = 1');
      const live = await page.$eval('#lessonAnnouncer', (region) => [region.getAttribute('aria-live'), region.textContent]);
      assert.deepEqual(live, ['polite', ''], 'nothing is said before the point moves');

      await listenToAnnouncer(page);
      await page.focus('#ScrollBar4');
      await page.keyboard.press('ArrowRight');
      await painted(page);
      nodes = await nodesById(page);
      assert.equal(await valueText(page, 'ScrollBar4'), `x0 = 0${expected.separator}05`);
      // Said once the value settles: after the key's release and a pause.
      assert.equal(await said(page), expected.slope);
      assert.equal(text(nodes.Chart1.description), `${expected.parabola} ${expected.tangent}`);
      assert.deepEqual(page.problems, []);
    });

    test('the index page', async () => {
      const page = await browser.newPage();
      await page.goto(server.url('index.html'), { waitUntil: 'load' });
      await page.waitForFunction((heading) => document.querySelector('h1').textContent === heading, {}, expected.heading);
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected.lang);
      assert.equal(await page.title(), expected.heading);
      await page.close();
    });

    test('secantlab: the buttons\' names and state, the pictures\' formulas, the captions\' language', { skip: cannot('accessibilityTree') }, async () => {
      const page = await openLesson(browser, server, 'secantlab');
      let nodes = await nodesById(page);
      for (const id of ['Button1', 'Button2']) {
        assert.equal(text(nodes[id]?.name), expected.names[id], id);
        assert.equal(property(nodes[id], 'expanded'), false, `${id} before its click`);
      }
      const captionLanguages = await page.$$eval('button > span', (spans) => spans.map((span) => span.lang));
      assert.deepEqual(captionLanguages, expected.lang === 'ru' ? ['', ''] : ['ru', 'ru'], 'the Russian captions');
      assert.equal(nodes.Image2, undefined, 'a hidden picture is nothing to a reader');

      await page.click('#Button1');
      await painted(page);
      nodes = await nodesById(page);
      assert.equal(property(nodes.Button1, 'expanded'), true, 'Button1 after its click');
      assert.equal(property(nodes.Button2, 'expanded'), false, 'Button2 after the other\'s click');
      assert.equal(text(nodes.Image2?.name), expected.secantFormula);
      // The form opened afresh hides the picture again, and its button says so.
      await probe(page, 'PROGRAM secantlab\n');
      await painted(page);
      assert.equal(property((await nodesById(page)).Button1, 'expanded'), false, 'Button1 on a fresh form');
      assert.deepEqual(page.problems, []);
    });
  });
}

// The script's own texts are looked up by their English source: each must be one the catalogue has,
// or it would stay English in every language.
test('every text the pages\' script looks up is in the catalogue', async () => {
  requireBuilt();
  const { catalogues } = await import(join(site, 'lesson', 'catalogues.js'));
  const known = new Set(Object.keys(catalogues.en.web));
  const asked = [];
  for (const file of readdirSync(join(site, 'lesson')).filter((name) => name.endsWith('.js'))) {
    const script = readFileSync(join(site, 'lesson', file), 'utf8');
    for (const match of script.matchAll(/pageText\('((?:[^'\\]|\\.)*)'/g)) asked.push(match[1]);
  }
  const index = readFileSync(join(site, 'index.html'), 'utf8');
  for (const match of index.matchAll(/data-translate>([^<]*)</g)) asked.push(match[1].trim().replace(/\s+/g, ' '));
  assert.ok(asked.length >= 5, `only ${asked.length} texts found`);
  assert.deepEqual(asked.filter((source) => !known.has(source)), []);
});
