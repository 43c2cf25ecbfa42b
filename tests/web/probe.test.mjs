// The page's probe against the desktop's: each golden script gives its committed dump on its own
// program's page, and every committed probe script, on every lesson page, gives the desktop probe's
// dump or is refused with the desktop probe's message.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { cannot, launchBrowser, openLesson, probe, probeRefusal, problemsOf } from './support/browser.mjs';
import { runDesktopProbe } from './support/desktop_probe.mjs';
import { probeScripts, programs, requireBuilt, site } from './support/paths.mjs';
import { serveSite } from './support/site_server.mjs';

const scripts = readdirSync(probeScripts).filter((name) => name.endsWith('.txt')).sort();
const golden = scripts.filter((name) => existsSync(join(probeScripts, name.replace(/\.txt$/, '.expected'))));
const read = (name) => readFileSync(join(probeScripts, name), 'utf8');

describe('lessonProbe', () => {
  let server, browser;
  const pages = {};
  before(async () => {
    requireBuilt();
    server = await serveSite(site);
    browser = await launchBrowser();
    for (const program of programs) pages[program] = await openLesson(browser, server, program);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  describe('gives the committed dump', () => {
    test('of enough golden scripts', () => assert.ok(golden.length >= 8, `only ${golden.length} golden scripts`));
    for (const name of golden) {
      test(name, async () => {
        const program = name.replace(/_.*$/, '');
        assert.equal(await probe(pages[program], read(name)), read(name.replace(/\.txt$/, '.expected')));
      });
    }
  });

  describe('answers on every page as the desktop probe', () => {
    let refusals = 0;
    for (const name of scripts) {
      test(name, async () => {
        for (const program of programs) {
          const desktop = await runDesktopProbe(program, read(name));
          if (desktop.status === 0) {
            assert.equal(await probe(pages[program], read(name)), desktop.stdout, `on ${program}.html`);
            continue;
          }
          ++refusals;
          assert.equal(desktop.status, 2, `the desktop ${program}-probe failed: ${desktop.stderr}`);
          assert.equal(await probeRefusal(pages[program], read(name)), desktop.stderr.replace(/\n$/, ''),
                       `on ${program}.html`);
        }
      });
    }
    test('with the error scripts among them', () => assert.ok(refusals >= 5, `only ${refusals} refusals`));
  });

  test('the pages said nothing wrong and asked no other origin', async (t) => {
    if (cannot('consoleDuringLoad')) t.diagnostic(`not while they loaded: ${cannot('consoleDuringLoad')}`);
    for (const program of programs) assert.deepEqual(await problemsOf(pages[program]), [], `${program}.html`);
  });
});
