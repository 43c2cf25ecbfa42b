// Every page of the built site as a browser first reads it, before any script: its language, a
// viewport, the policy that lets scripts come only from the site, no script written into the page, and
// the manifest that makes it installable, with icons that are what the manifest says they are.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { decodePng } from './support/png.mjs';
import { programs, requireBuilt, site } from './support/paths.mjs';

requireBuilt();
const pages = ['index.html', ...programs.map((program) => `${program}.html`)];
const read = (file) => readFileSync(join(site, file), 'utf8');
const attribute = (tag, name) => new RegExp(`\\s${name}="([^"]*)"`).exec(tag)?.[1];
const tags = (html, name) => html.match(new RegExp(`<${name}\\b[^>]*>`, 'g')) ?? [];
const meta = (html, key, value) => tags(html, 'meta').find((tag) => attribute(tag, key)?.toLowerCase() === value);

// The policy as { directive: [sources] }.
function policyOf(html) {
  const tag = meta(html, 'http-equiv', 'content-security-policy');
  assert.ok(tag, 'no Content-Security-Policy');
  return Object.fromEntries(attribute(tag, 'content').split(';').map((part) => part.trim().split(/\s+/))
    .filter(([name]) => name).map(([name, ...sources]) => [name, sources]));
}

for (const file of pages) {
  describe(file, () => {
    const html = read(file);
    test('names its language and has a viewport', () => {
      assert.match(attribute(tags(html, 'html')[0] ?? '', 'lang') ?? '', /^[a-z]{2}(-[A-Z]{2})?$/);
      assert.match(attribute(meta(html, 'name', 'viewport') ?? '', 'content') ?? '', /width=/);
    });
    test('lets scripts come from the site alone, and has none written into it', () => {
      const policy = policyOf(html);
      assert.deepEqual(policy['default-src'], ["'self'"]);
      assert.deepEqual(policy['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
      assert.deepEqual(policy['object-src'], ["'none'"]);
      // Before any script, or it would not hold for them.
      assert.ok(html.indexOf('Content-Security-Policy') < html.indexOf('<script'), 'the policy comes after a script');
      for (const script of tags(html, 'script')) assert.ok(attribute(script, 'src'), `an inline script: ${script}`);
      assert.doesNotMatch(html, /\son[a-z]+=/i, 'an event handler attribute');
      assert.doesNotMatch(html, /<style\b|\sstyle=/i, 'a style written into the page');
    });
    test('links a manifest that makes it installable, with icons of the sizes it gives', () => {
      const link = tags(html, 'link').find((tag) => attribute(tag, 'rel') === 'manifest');
      assert.ok(link, 'no manifest');
      const manifest = JSON.parse(read(attribute(link, 'href')));
      assert.equal(manifest.display, 'standalone');
      assert.ok(manifest.name && manifest.short_name && manifest.start_url && manifest.theme_color, JSON.stringify(manifest));
      assert.ok(existsSync(join(site, new URL(manifest.start_url, 'http://site/').pathname.slice(1) || 'index.html')), manifest.start_url);
      const icons = manifest.icons.map(({ src, sizes, purpose }) => {
        const { width, height } = decodePng(readFileSync(join(site, src)));
        assert.equal(`${width}x${height}`, sizes, src);
        return `${sizes} ${purpose}`;
      });
      for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable']) assert.ok(icons.includes(wanted), `no ${wanted} icon`);
    });
  });
}
