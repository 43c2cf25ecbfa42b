// The site without a network, and installed as an app. After one visit the service worker has kept
// every file: with the server gone, each lesson opens, moves its bars and answers its probe, at the
// server's root and in a folder. A new build takes over whole, and only once no page of the old one is
// open: an open page never gets a file of the new build. Chromium finds every page installable.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { cannot, engineName, launchBrowser, openLesson, painted, probe, problemsOf } from './support/browser.mjs';
import { barValue } from './support/controls.mjs';
import { goldenScript, programs, repository, requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';

// The state of the page's service worker once it is active, its cache filled; or what is missing.
const workerReady = (page) => page.evaluate(() => Promise.race([
  navigator.serviceWorker ? navigator.serviceWorker.ready.then((registration) => registration.active.state) : 'no service worker API',
  new Promise((resolve) => setTimeout(() => resolve('no service worker active within 30 s'), 30000)),
]));

// The page's own copy of a file of the site, as its service worker answers it.
const fileOnPage = (page, file) => page.evaluate((name) => fetch(name).then((response) => response.text()), file);

const lessonCaches = (page) => page.evaluate(() => caches.keys().then((names) => names.filter((name) => name.startsWith('lessons '))));

async function visit(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

describe('offline', () => {
  let browser;
  before(async () => {
    requireBuilt();
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  for (const [where, options] of [['at the server\'s root', {}],
                                  ['in a folder of a server that knows no .wasm', { folder: '/maths/lessons/', unknownTypes: ['.wasm'] }]]) {
    test(`${where}: after one visit to the index, every lesson works with the server gone`, async () => {
      const server = await serveSite(site, options);
      const index = await visit(browser, server.url(''));
      assert.match(await workerReady(index), /^activat/);
      await server.close();
      for (const program of programs) {
        const page = await openLesson(browser, server, program);
        await page.focus('#ScrollBar3');
        await page.keyboard.press('ArrowRight');
        await painted(page);
        assert.equal(await barValue(page, 3), 1, program);
        const { script, expected } = goldenScript(program);
        assert.equal(await probe(page, script), expected, program);
        assert.deepEqual(await problemsOf(page), [], program);
        await page.close();
      }
      await index.close();
    });
  }

  // Build A is the site as built; build B the same with one file changed and its worker written anew,
  // as the build writes it, in a copy of the site served from a folder of its own.
  test('a new build takes over whole once no page of the old build is open', async () => {
    const copy = await mkdtemp(join(tmpdir(), 'lessons-builds-'));
    try {
      await cp(site, copy, { recursive: true });
      const server = await serveSite(copy, { folder: '/builds/' });
      const index = await visit(browser, server.url(''));
      assert.match(await workerReady(index), /^activat/);
      const lesson = await openLesson(browser, server, 'secantlab');
      const styleA = await fileOnPage(lesson, 'lesson.css');
      const workerA = await readFile(join(copy, 'service-worker.js'), 'utf8');

      await writeFile(join(copy, 'lesson.css'), `${styleA}\n/* build B */\n`);
      await promisify(execFile)('cmake', [`-DSITE=${copy}`, `-DTEMPLATE=${join(repository, 'web/service_worker.js.in')}`,
                                          '-P', join(repository, 'web/service_worker.cmake')]);
      assert.notEqual(await readFile(join(copy, 'service-worker.js'), 'utf8'), workerA, 'the same worker for another build');

      // B installs beside A while A's pages are open, and they go on with A's files alone.
      await lesson.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        while (!registration.waiting) await new Promise((resolve) => setTimeout(resolve, 50));
      });
      assert.equal(await fileOnPage(lesson, 'lesson.css'), styleA, 'an open page of build A got a file of build B');
      assert.equal((await lessonCaches(lesson)).length, 2, 'build B\'s cache is not there beside A\'s');
      await lesson.close();
      await index.close();

      // With A's pages closed, B takes over, and A's cache goes. The browser does so as soon as it has
      // seen the last page close: a page opened in the meantime is still A's and is closed again.
      let page, style;
      for (let attempt = 0; attempt < 20; ++attempt) {
        page = await openLesson(browser, server, 'secantlab');
        style = await fileOnPage(page, 'lesson.css');
        if (style !== styleA) break;
        await page.close();
        await new Promise((resolve) => setTimeout(resolve, 250));
      }
      assert.ok(style.endsWith('/* build B */\n'), 'build B never took over');
      assert.equal((await lessonCaches(page)).length, 1, 'build A\'s cache is still there');
      assert.deepEqual(await problemsOf(page), []);
      await page.close();
      await server.close();
    } finally {
      await rm(copy, { recursive: true, force: true });
    }
  });

  // Chromium's own check of what an install takes: manifest, icons, service worker, a secure origin
  // (127.0.0.1 is one).
  test('Chromium finds the index and every lesson installable', { skip: cannot('installability') }, async () => {
    assert.equal(engineName, 'chromium');
    const server = await serveSite(site);
    try {
      for (const file of ['', ...programs.map((program) => `${program}.html`)]) {
        const page = await visit(browser, server.url(file));
        assert.match(await workerReady(page), /^activat/, file || 'index.html');
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], file || 'index.html');
        const { errors } = await session.send('Page.getAppManifest');
        assert.deepEqual(errors, [], `${file || 'index.html'}: the manifest`);
        await page.close();
      }
    } finally {
      await server.close();
    }
  });
});
