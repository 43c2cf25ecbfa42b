// A client of the classic WebDriver protocol (JSON over HTTP), as much of it as the tests use. One
// session drives one browser; its commands go one at a time, each to the window it names, so that
// pages of one browser can be driven as if each had a connection of its own.
import { keyValue } from './keys.mjs';

export class WebDriverSession {
  constructor(endpoint, id) {
    this.endpoint = endpoint;
    this.id = id;
    this.window = null;  // the window the driver's commands go to now
    this.queue = Promise.resolve();
  }

  static async start(endpoint, capabilities) {
    const { sessionId } = await send(endpoint, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    const session = new WebDriverSession(endpoint, sessionId);
    session.window = await session.command(null, 'GET', '/window');
    return session;
  }

  // Sends a command to the given window (null: whichever is current), after every command before it.
  command(window, method, path, body) {
    const run = async () => {
      if (window && window !== this.window) {
        await send(this.endpoint, 'POST', `/session/${this.id}/window`, { handle: window });
        this.window = window;
      }
      return send(this.endpoint, method, `/session/${this.id}${path}`, body);
    };
    const result = this.queue.then(run);
    this.queue = result.catch(() => {});
    return result;
  }

  end() {
    return send(this.endpoint, 'DELETE', `/session/${this.id}`).catch(() => {});
  }
}

async function send(endpoint, method, path, body) {
  const response = await fetch(endpoint + path, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? (method === 'POST' ? '{}' : undefined) : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
  return value;
}

// The named keys the tests press, as WebDriver's code points; the rest as the character they type.
const namedKeys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
};

export function webDriverKey(name) {
  const value = namedKeys[name] ?? keyValue(name);
  if ([...value].length !== 1) throw new Error(`no WebDriver key for ${name}`);
  return value;
}
