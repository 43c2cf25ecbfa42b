// A browser window driven over classic WebDriver, offering the part of puppeteer's Page that the tests
// use: the same calls whichever engine a test runs in. Input goes through WebDriver's actions, as
// real keys and pointer events; a screenshot is the driver's picture of the window, cropped.
import { writeFileSync } from 'node:fs';
import { cropPicture, decodePng, encodePng } from './png.mjs';
import { webDriverKey } from './webdriver.mjs';

// The script WebDriver runs for page.evaluate: the function's own text, called with the arguments,
// its result (or its promise's) handed back through the driver's callback.
function asyncScript(source) {
  return `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve().then(() => (${source})(...args)).then(
  (value) => done({ value: value === undefined ? null : value }),
  (error) => done({ error: String(error && error.message ? error.message : error) }));`;
}

export class WebDriverPage {
  // ratio: the device pixel ratio the browser shows every page at.
  constructor(session, window, ratio) {
    this.session = session;
    this.window = window;
    this.ratio = ratio;
    this.keyboard = {
      down: (key) => this.keys([{ type: 'keyDown', value: webDriverKey(key) }]),
      up: (key) => this.keys([{ type: 'keyUp', value: webDriverKey(key) }]),
      press: (key) => this.keys([{ type: 'keyDown', value: webDriverKey(key) }, { type: 'keyUp', value: webDriverKey(key) }]),
    };
    const pointer = (id, pointerType) => ({
      move: (x, y) => this.pointer(id, pointerType, [moveTo(x, y)]),
      down: () => this.pointer(id, pointerType, [{ type: 'pointerDown', button: 0 }]),
      up: () => this.pointer(id, pointerType, [{ type: 'pointerUp', button: 0 }]),
    });
    const mouse = pointer('mouse', 'mouse');
    this.mouse = { ...mouse, click: (x, y) => this.pointer('mouse', 'mouse', [moveTo(x, y), ...press()]) };
    const finger = pointer('finger', 'touch');
    this.touchscreen = {
      touchStart: (x, y) => this.pointer('finger', 'touch', [moveTo(x, y), { type: 'pointerDown', button: 0 }]),
      touchMove: finger.move,
      touchEnd: finger.up,
      tap: (x, y) => this.pointer('finger', 'touch', [moveTo(x, y), ...press()]),
    };
  }

  command(method, path, body) {
    return this.session.command(this.window, method, path, body);
  }

  // The driver keeps a key held down from one call to the next: Shift+Tab is down, press, up.
  keys(actions) {
    return this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  pointer(id, pointerType, actions) {
    return this.command('POST', '/actions', { actions: [{ type: 'pointer', id, parameters: { pointerType }, actions }] });
  }

  // Returns once the document of the address has loaded: the driver may answer as soon as the
  // document before it has gone (seen with a service worker answering the request).
  async goto(url, { timeout = 30000 } = {}) {
    await this.command('POST', '/url', { url });
    const until = Date.now() + timeout;
    while (!(await this.evaluate((address) => location.href === address && document.readyState === 'complete', url))) {
      if (Date.now() > until) throw new Error(`${url} did not load within ${timeout} ms`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  title() {
    return this.command('GET', '/title');
  }

  async evaluate(fn, ...args) {
    const outcome = await this.command('POST', '/execute/async', { script: asyncScript(fn.toString()), args });
    if (outcome?.error !== undefined) throw new Error(`Evaluation failed: ${outcome.error}`);
    return outcome?.value;
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(selector, ...args) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error('no element matches ' + selector);
      return (${fn})(element, ...args);
    }`, selector, ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate(`(selector, ...args) => (${fn})([...document.querySelectorAll(selector)], ...args)`, selector, ...args);
  }

  async waitForSelector(selector, { timeout = 30000 } = {}) {
    const until = Date.now() + timeout;
    while (!(await this.evaluate((s) => document.querySelector(s) !== null, selector))) {
      if (Date.now() > until) throw new Error(`no element matches ${selector} within ${timeout} ms`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return {
      boundingBox: () => this.evaluate((s) => {
        const element = document.querySelector(s);
        const { x, y, width, height } = element?.getBoundingClientRect() ?? {};
        return element && width + height > 0 ? { x, y, width, height } : null;
      }, selector),
    };
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  // The window sized so that its page, not the window with its tool bar, has the size asked for.
  async setViewport({ width, height, deviceScaleFactor = this.ratio }) {
    if (deviceScaleFactor !== this.ratio) throw new Error(`this browser shows every page at device pixel ratio ${this.ratio}`);
    let outer = { width, height };
    for (let attempt = 0; attempt < 3; ++attempt) {
      await this.command('POST', '/window/rect', outer);
      const inner = await this.evaluate(() => ({ width: innerWidth, height: innerHeight }));
      if (inner.width === width && inner.height === height) return;
      const rect = await this.command('GET', '/window/rect');
      outer = { width: rect.width + width - inner.width, height: rect.height + height - inner.height };
    }
  }

  bringToFront() {
    return this.command('GET', '/window');
  }

  async screenshot({ path, clip } = {}) {
    let picture = Buffer.from(await this.command('GET', '/screenshot'), 'base64');
    if (clip) picture = encodePng(cropPicture(decodePng(picture), clip));
    if (path) writeFileSync(path, picture);
    return picture;
  }

  close() {
    return this.command('DELETE', '/window');
  }
}

const moveTo = (x, y) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 });
const press = () => [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
