// Debian's WebKitGTK: WebKitWebDriver (webkit2gtk-driver) starts the MiniBrowser in automation mode on
// an X server of the test's own, and is driven over classic WebDriver.
import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { WebDriverSession } from './webdriver.mjs';
import { WebDriverPage } from './webdriver_page.mjs';
import { startXvfb } from './xvfb.mjs';

// The MiniBrowser lies in the library's own folder, whose name carries the architecture and the API
// version: the package's file list says where.
export function miniBrowserPath() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  const found = execFileSync('dpkg-query', ['-S', '*/webkit2gtk-*/MiniBrowser'], { encoding: 'utf8' })
    .split('\n').map((line) => line.replace(/^[^:]+(?::[^:]+)?: /, '')).filter(Boolean);
  if (found.length === 0) throw new Error('no MiniBrowser: install Debian\'s webkit2gtk-driver (libwebkit2gtk-4.1-0)');
  return found[0];
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function driverReady(endpoint, driver) {
  for (let attempt = 0; attempt < 200; ++attempt) {
    if (driver.spawnError) throw new Error(`WebKitWebDriver did not start (Debian's webkit2gtk-driver): ${driver.spawnError.message}`);
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver stopped with status ${driver.exitCode}`);
    try {
      if ((await fetch(`${endpoint}/status`)).ok) return;
    } catch {}
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('WebKitWebDriver did not answer within 10 s');
}

// deviceScaleFactor: the device pixel ratio of every page, a whole number (GTK's scale); compositing:
// false paints pages without WebKit's compositor, whose layers are otherwise drawn through OpenGL (on a
// machine without a GPU, Mesa's software rasteriser), for a benchmark to show what that costs.
export async function launchWebKitGTK({ deviceScaleFactor = 1, compositing = true } = {}) {
  if (!Number.isInteger(deviceScaleFactor) || deviceScaleFactor < 1) throw new Error(`GTK scales by whole numbers, not ${deviceScaleFactor}`);
  const xvfb = await startXvfb();
  const port = await freePort();
  // Painted without a graphics processor, as the other engines are: on an X server with no GPU,
  // WebKit's Skia otherwise compiles its shaders for Mesa's software GL, and its web process has been
  // seen to abort there ("Unable to load module sksl_shared").
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, DISPLAY: xvfb.display, GDK_SCALE: String(deviceScaleFactor), WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
           ...(compositing ? {} : { WEBKIT_DISABLE_COMPOSITING_MODE: '1' }) },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  // A driver that is not installed is a failure to start, given as such, not an uncaught error.
  driver.once('error', (error) => { driver.spawnError = error; });
  const endpoint = `http://127.0.0.1:${port}`;
  // A test that dies leaves no driver behind, nor the browser, which goes with the driver's session.
  const orphaned = () => driver.kill();
  process.once('exit', orphaned);
  const stop = async () => {
    process.off('exit', orphaned);
    if (driver.exitCode === null && !driver.spawnError) {
      await new Promise((resolve) => { driver.once('exit', resolve); driver.kill(); });
    }
    await xvfb.stop();
  };
  let session;
  try {
    await driverReady(endpoint, driver);
    session = await WebDriverSession.start(endpoint, {
      'webkitgtk:browserOptions': { binary: miniBrowserPath(), args: ['--automation'] },
    });
    // A probe of a long script runs for minutes in the slowest engine.
    await session.command(null, 'POST', '/timeouts', { script: 10 * 60 * 1000, pageLoad: 60 * 1000 });
  } catch (error) {
    await stop();
    throw error;
  }
  const home = session.window;
  return {
    engine: 'webkitgtk',
    deviceScaleFactor,
    // For a benchmark's accounting: the browser is what the driver started (the MiniBrowser and its
    // web, network and other processes), and it paints on the X server.
    driverPid: driver.pid,
    xServerPid: xvfb.pid,
    async newPage() {
      // The driver opens a window from the one its commands go to: the first, which no test closes.
      const { handle } = await session.command(home, 'POST', '/window/new', { type: 'window' });
      return new WebDriverPage(session, handle, deviceScaleFactor);
    },
    async close() {
      await session.end();
      await stop();
    },
  };
}
