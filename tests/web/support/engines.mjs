// The browser engine a test file runs in, and what its driver cannot be made to do. LAB_WEB_ENGINE
// names it: chromium (the default), firefox or webkitgtk; CTest runs each test file once per engine.
// A test that needs what the engine's driver cannot do is skipped with the reason, by name, rather
// than passed over in silence.
import { launchChromium } from './chromium.mjs';
import { launchFirefox } from './firefox.mjs';
import { launchWebKitGTK } from './webkitgtk.mjs';

const engines = {
  chromium: { launch: launchChromium, cannot: {} },
  firefox: {
    launch: launchFirefox,
    cannot: {
      accessibilityTree: 'puppeteer reads the accessibility tree through the DevTools protocol only, which Firefox does not speak',
      touchScreen: 'over WebDriver BiDi Firefox sends touch events but shows the page no touch screen (maxTouchPoints 0)',
      installability: 'the installability check is Chromium\'s own (DevTools protocol)',
      mobileViewport: 'a phone\'s viewport (isMobile) is emulated through the DevTools protocol only',
      forcedColours: 'forced colours are emulated through the DevTools protocol only',
      penInput: 'a pen\'s pointer is sent through the DevTools protocol only',
      fontSettings: 'Firefox\'s minimum font size preferences (font.minimum-size.*), given at its start, did not reach the pages\' computed sizes',
    },
  },
  webkitgtk: {
    launch: launchWebKitGTK,
    cannot: {
      touch: 'WebKitWebDriver turns touch actions into mouse events',
      touchScreen: 'WebKitWebDriver turns touch actions into mouse events',
      accessibilityTree: 'classic WebDriver offers no accessibility tree',
      ratioChange: 'WebKitWebDriver cannot change a window\'s device pixel ratio: a browser has the ratio it was started with',
      language: 'WebKitWebDriver cannot set the languages the browser asks pages in',
      consoleDuringLoad: 'classic WebDriver gives no console log: the page\'s console is watched from its load on',
      scriptBeforePage: 'classic WebDriver cannot run a script before the page\'s own',
      installability: 'the installability check is Chromium\'s own (DevTools protocol)',
      mobileViewport: 'a phone\'s viewport (isMobile) is emulated through the DevTools protocol only',
      forcedColours: 'forced colours are emulated through the DevTools protocol only',
      penInput: 'a pen\'s pointer is sent through the DevTools protocol only',
      fontSettings: 'WebKitWebDriver starts the MiniBrowser with settings of its own: no minimum font size can be given to it',
    },
  },
};

export const engineName = process.env.LAB_WEB_ENGINE || 'chromium';
const engine = engines[engineName];
if (!engine) throw new Error(`LAB_WEB_ENGINE=${engineName}: not one of ${Object.keys(engines).join(', ')}`);

// The reason the engine cannot do the ability, or false when it can: a test's skip option as it stands.
export function cannot(ability) {
  return engine.cannot[ability] ?? false;
}

// options: language ('de-DE'); fonts, the user's font sizes ({ minimum: 24 }); deviceScaleFactor, the ratio of every page, for an engine that cannot
// change it page by page; gpu ('swiftshader', Chromium's only). One browser for each test file.
export function launchEngine(options = {}) {
  if (options.language && cannot('language')) throw new Error(cannot('language'));
  if (options.fonts && cannot('fontSettings')) throw new Error(cannot('fontSettings'));
  return engine.launch(options);
}
