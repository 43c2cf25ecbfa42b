// Tangentlab's step in each browser engine the tests drive, side by side in one run: Chromium (headless,
// no graphics processor), Firefox ESR (headless) and WebKitGTK (its MiniBrowser on an X server of its
// own, painting without a graphics processor), each started as the tests start it (tests/web/support).
// Per step kind, the processor time of the whole browser (browser_cpu.mjs: every thread of every
// process it is made of, not its driver, not an X server), with the floor page's step beside it; the
// X server's own time, where the engine paints on one, apart. Each figure is rounds of key steps less
// the same rounds without the key, the rounds of the engines interleaved, medians. At 1x only: CPU
// throttling is Chromium's DevTools protocol's, which the other engines' drivers do not speak.
import { launchChromium } from '../../tests/web/support/chromium.mjs';
import { launchFirefox } from '../../tests/web/support/firefox.mjs';
import { launchWebKitGTK } from '../../tests/web/support/webkitgtk.mjs';
import { openLesson, painted, probe, problemsOf } from '../../tests/web/support/browser.mjs';
import { openFloorPage } from './floor_page.mjs';
import { processTree, threadTimes, timeBetween } from './browser_cpu.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// What each engine's browser is made of, and the X server it paints on, if any.
const engines = [
  { name: 'chromium', launch: launchChromium, processes: (browser) => processTree(browser.process().pid) },
  { name: 'firefox', launch: launchFirefox, processes: (browser) => processTree(browser.process().pid) },
  { name: 'webkitgtk', launch: launchWebKitGTK,
    processes: (browser) => processTree(browser.driverPid, { withRoot: false }), xServer: (browser) => browser.xServerPid },
  // Not as the tests run it: the same browser with its compositor off, whose OpenGL the machine without
  // a GPU draws in software; beside the row above, what that compositing costs a step.
  { name: 'webkitgtk without compositing', launch: () => launchWebKitGTK({ compositing: false }),
    processes: (browser) => processTree(browser.driverPid, { withRoot: false }), xServer: (browser) => browser.xServerPid },
];

export const engineNames = engines.map((engine) => engine.name);

function snapshot(engine, browser) {
  const xServer = engine.xServer ? threadTimes(processTree(engine.xServer(browser))) : new Map();
  return { browser: threadTimes(engine.processes(browser)), xServer };
}

// Per step of a loop: {total, groups, xServer} milliseconds.
async function perStep(opened, page, steps, step) {
  const before = snapshot(opened.engine, opened.browser);
  for (let i = 0; i < steps; ++i) {
    await step(i);
    await page.evaluate(() => window.lessonSettled().then(() => new Promise((resolve) => requestAnimationFrame(() => resolve()))));
  }
  const after = snapshot(opened.engine, opened.browser);
  const { total, groups } = timeBetween(before.browser, after.browser);
  return { total: total / steps, xServer: timeBetween(before.xServer, after.xServer).total / steps,
           groups: Object.fromEntries(Object.entries(groups).map(([group, ms]) => [group, ms / steps])) };
}

// One round of an item: its key steps less the same steps without the key.
async function round(opened, item, steps) {
  const page = opened.pages[item.page];
  await painted(page);
  if (item.state) await probe(page, item.state);
  await page.focus(item.selector);
  const key = (i) => page.keyboard.press(i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
  const withKey = await perStep(opened, page, steps, key);
  const harness = await perStep(opened, page, steps, async () => {});
  const groups = {};
  for (const group of new Set([...Object.keys(withKey.groups), ...Object.keys(harness.groups)])) {
    groups[group] = (withKey.groups[group] ?? 0) - (harness.groups[group] ?? 0);
  }
  return { total: withKey.total - harness.total, xServer: withKey.xServer - harness.xServer, groups };
}

// An engine started, its lesson page checked and its floor page beside it: {engine, browser, inWorker, pages}.
async function open(engine, server, moves) {
  const browser = await engine.launch();
  try {
    const lesson = await openLesson(browser, server, 'tangentlab');
    const { inWorker } = await lesson.evaluate(() => window.lessonCounts());
    for (const move of moves) {
      const dump = await probe(lesson, `PROGRAM tangentlab\n${move.state}dump\n`);
      if (!dump.includes(`series 5 n=${move.arc} `)) throw new Error(`${move.name}: the arc is not ${move.arc} points`);
    }
    const floor = await openFloorPage(browser, server);
    return { engine, browser, inWorker, pages: { lesson, floor } };
  } catch (error) {
    await browser.close().catch(() => {});
    throw error;
  }
}

// The medians of an engine's rounds of an item: {total, xServer, groups (the largest first)}.
function medians(rounds) {
  const groups = {};
  for (const group of new Set(rounds.flatMap((figures) => Object.keys(figures.groups)))) {
    groups[group] = median(rounds.map((figures) => figures.groups[group] ?? 0));
  }
  return { total: median(rounds.map((figures) => figures.total)), xServer: median(rounds.map((figures) => figures.xServer)),
           groups: Object.entries(groups).sort(([, a], [, b]) => b - a) };
}

// By engine name: {inWorker, steps: {<item name>: medians}} or {reason}. moves: the browser bench's step
// kinds ({name, desktop, bar, state, arc}); only: the names of the engines to run, all by default.
export async function enginesRun(server, moves, { rounds = 5, steps = 40, only = engineNames } = {}) {
  const items = [
    ...moves.map((move) => ({ name: move.desktop, page: 'lesson', selector: `#ScrollBar${move.bar}`,
                              state: `PROGRAM tangentlab\n${move.state}` })),
    { name: 'floor', page: 'floor', selector: '#floorBar' },
  ];
  const results = {}, started = [];
  for (const engine of engines.filter(({ name }) => only.includes(name))) {
    try {
      started.push(await open(engine, server, moves));
    } catch (error) {
      results[engine.name] = { reason: String(error?.message ?? error).split('\n')[0] };
    }
  }
  const figures = new Map(started.map((opened) => [opened, Object.fromEntries(items.map((item) => [item.name, []]))]));
  try {
    for (let r = -1; r < rounds; ++r) {  // the first round, shorter, only warms
      for (const opened of started) {
        if (results[opened.engine.name]) continue;
        try {
          for (const item of items) {
            const figure = await round(opened, item, r < 0 ? 6 : steps);
            if (r >= 0) figures.get(opened)[item.name].push(figure);
          }
        } catch (error) {
          results[opened.engine.name] = { reason: `stopped in a round: ${String(error?.message ?? error).split('\n')[0]}` };
        }
      }
    }
    for (const opened of started) {
      if (results[opened.engine.name]) continue;
      const problems = await problemsOf(opened.pages.lesson);
      if (problems.length) {
        results[opened.engine.name] = { reason: `the page reported: ${problems.join('; ')}` };
        continue;
      }
      results[opened.engine.name] = { inWorker: opened.inWorker, steps: Object.fromEntries(
        items.map((item) => [item.name, medians(figures.get(opened)[item.name])])) };
    }
  } finally {
    for (const opened of started) await opened.browser.close().catch(() => {});
  }
  return results;
}

