// Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core, which starts it with a
// profile of its own in a temporary folder and removes it afterwards.
import puppeteer from 'puppeteer-core';
import { onPath } from './chromium.mjs';
import { keyValue } from './keys.mjs';

export function firefoxPath() {
  return process.env.FIREFOX ?? onPath(['firefox-esr', 'firefox'], 'Debian\'s firefox-esr or set FIREFOX');
}

// language, such as 'de-DE': the languages the browser asks pages in, which navigator.language gives.
export async function launchFirefox({ language } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath(),
    headless: true,
    extraPrefsFirefox: {
      ...(language ? { 'intl.accept_languages': language } : {}),
      // Nothing of its own fetched while the tests count the requests.
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  });
  browser.engine = 'firefox';
  // Puppeteer's keys over BiDi are what they type or the key's own name ('Tab'), not 'Space' or 'KeyA'.
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async () => {
    const page = await newPage();
    const { keyboard } = page;
    for (const action of ['down', 'up', 'press']) {
      const original = keyboard[action].bind(keyboard);
      keyboard[action] = (key, ...rest) => original(keyValue(key), ...rest);
    }
    return page;
  };
  return browser;
}
