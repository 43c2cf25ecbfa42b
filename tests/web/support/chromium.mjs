// Debian's Chromium, headless, driven through its DevTools protocol.
import { accessSync, constants } from 'node:fs';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The first of the names that is an executable on the PATH.
export function onPath(names, what) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {}
    }
  }
  throw new Error(`no ${names.join(' or ')} on PATH; install ${what}`);
}

export function chromiumPath() {
  return process.env.CHROMIUM ?? onPath(['chromium', 'chromium-browser'], 'Debian\'s chromium or set CHROMIUM');
}

// A fresh profile that goes with the browser; language, such as 'de-DE', makes it a browser set to
// that language; fonts, such as { minimum: 24 }, a browser whose user asked for that minimum (or
// default: standard) font size in its settings. The tests run it without a graphics processor; gpu: 'swiftshader' gives it
// Chromium's software one instead, so that a benchmark can show the path a machine with a graphics
// processor takes (the canvas and the compositing on the GPU).
// The font sizes a user sets in the browser's settings, as the profile keeps them (the protocol can set
// the default sizes but not the minimum one).
async function writeFontSettings(profile, { minimum, standard }) {
  const webprefs = {};
  if (minimum !== undefined) webprefs.minimum_font_size = minimum;
  if (standard !== undefined) webprefs.default_font_size = standard;
  await mkdir(join(profile, 'Default'));
  await writeFile(join(profile, 'Default', 'Preferences'), JSON.stringify({ webkit: { webprefs } }));
}

export async function launchChromium({ language, gpu, fonts } = {}) {
  const profile = await mkdtemp(join(tmpdir(), 'lessons-chromium-'));
  if (fonts) await writeFontSettings(profile, fonts);
  const args = [
    '--headless',
    ...(gpu === 'swiftshader' ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist']
                              : ['--disable-gpu']),
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to start as root; a user keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  if (language) args.push(`--accept-lang=${language}`);
  args.push('about:blank');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    ignoreDefaultArgs: true,  // exactly the flags above, no profile or downloads of puppeteer's own
    args,
    pipe: true,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  browser.engine = 'chromium';
  browser.language = language;
  return browser;
}
