// The web page's step against the desktop's and against the browser's own floor, in one run, in
// headless Chromium as the tests run it (no graphics processor):
//
//   node bench/web/browser_bench.mjs <forms_bench executable> [site folder]
//
// - per step kind (tangentlab's coefficient move, its heaviest x0 move), at CPU throttling 1x, 4x and
//   6x (the DevTools protocol's Emulation.setCPUThrottlingRate): the processor time of the renderer's
//   main thread and of the lesson's worker, from the system's accounting (the scheduler's runtime of
//   each thread, /proc/<pid>/task/<tid>/schedstat), beside the same for the bench's floor page
//   (floor_page.mjs) in the same run; and Chromium's TaskDuration of the main thread beside it, which
//   counts only the main thread's tasks. Each figure is rounds of key steps less the same rounds
//   without the key, interleaved, medians;
// - the handler alone (one probe script of many moves, timed in the page) against the desktop's x87
//   handler (forms_bench), and the desktop's offscreen event to frame;
// - at 4x, a 60 Hz drag of 60 moves of the x0 thumb: the main thread's busy share beside the floor
//   page's same drag, the long tasks, handler runs against frames painted, the median move to frame;
// - at 6x, the first move of each bar of a page just loaded: its long tasks;
// - a phone (390 x 844 at ratio 3, the page shown at its width): the wasm memory;
// - in each engine the tests drive, Chromium, Firefox ESR and WebKitGTK side by side (engines_bench.mjs):
//   per step kind at 1x, the processor time of the whole browser and of the floor page's step, beside
//   Chromium's; an engine that cannot be started or driven gives its reason instead.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import * as os from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { launchBrowser, openLesson, painted, probe } from '../../tests/web/support/browser.mjs';
import { enginesRun } from './engines_bench.mjs';
import { openFloorPage } from './floor_page.mjs';
import { profileOf, rendererCpu } from './thread_cpu.mjs';
import { site as builtSite } from '../../tests/web/support/paths.mjs';
import { serveSite } from '../../tests/web/support/site_server.mjs';

// --summary FILE: the ratios against their targets, also written there as a short Markdown list, which
// ./lab bench puts into the README.
const args = process.argv.slice(2);
const summaryAt = args.indexOf('--summary');
const summaryFile = summaryAt >= 0 ? args.splice(summaryAt, 2)[1] : undefined;
const [formsBench, site = builtSite] = args;
if (!formsBench || (summaryAt >= 0 && !summaryFile)) {
  console.error('usage: node bench/web/browser_bench.mjs [--summary FILE] <forms_bench executable> [site folder]');
  process.exit(2);
}

const rounds = 5;
const stepsPerRound = 40;
const rates = [1, 4, 6];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The same states as forms_bench: y = -3.6x^2 + 9x with the tangent at x0 = 1.25 and the longest arc,
// 3142 points; the b bar between 9 and 10 (a whole redraw of the parabola), or the x0 bar between
// 1.25 and 1.3, whose arcs are 3142 and 2797 points.
const moves = [
  { name: 'coefficient move (b 9 <-> 10)', desktop: 'BM_TangentlabCoefficientMove', bar: 2, positions: [10, 9],
    state: 'bar 1 -18\nbar 2 9\nbar 3 0\nbar 4 25\n', arc: 3142 },
  { name: 'heaviest x0 move (1.25 <-> 1.3)', desktop: 'BM_TangentlabX0Move', bar: 4, positions: [26, 25],
    state: 'bar 1 -18\nbar 2 9\nbar 3 0\nbar 4 25\n', arc: 3142 },
];
const parts = ['EventToFrame', 'Handler'];

async function desktopMedians() {
  const folder = await mkdtemp(join(os.tmpdir(), 'lessons-bench-'));
  const out = join(folder, 'forms.json');
  await promisify(execFile)(formsBench, [
    `--benchmark_filter=^(${moves.map((move) => move.desktop).join('|')})/(${parts.join('|')})/(real|manual)_time$`,
    '--benchmark_repetitions=15', '--benchmark_report_aggregates_only=true',
    `--benchmark_out=${out}`, '--benchmark_out_format=json',
  ], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 16 << 20 });
  const { benchmarks } = JSON.parse(await readFile(out, 'utf8'));
  await rm(folder, { recursive: true, force: true });
  const medians = {};
  for (const run of benchmarks) {
    if (run.aggregate_name !== 'median') continue;
    const unit = { ns: 1e-3, us: 1, ms: 1e3 }[run.time_unit];
    medians[run.run_name.replace(/\/(real|manual)_time$/, '')] = run.real_time * unit;
  }
  return medians;
}

// Whatever a step asked for is painted: the lesson's worker has run it and the page has had a frame.
const settle = (page) => page.evaluate(() => window.lessonSettled()
  .then(() => new Promise((resolve) => requestAnimationFrame(() => resolve()))));

// Per step of a loop: {main, worker, task} milliseconds (the main thread's and the worker's processor
// time, and Chromium's TaskDuration).
async function perStep(page, session, profile, steps, step) {
  const taskDuration = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value * 1000;
  const cpu = rendererCpu(profile);
  const task = await taskDuration();
  for (let i = 0; i < steps; ++i) {
    await step(i);
    await settle(page);
  }
  const after = rendererCpu(profile);
  return { main: (after.main - cpu.main) / steps, worker: (after.worker - cpu.worker) / steps,
           task: ((await taskDuration()) - task) / steps };
}

// The medians over rounds of a key step less the same rounds without it.
async function stepCost(page, session, profile, selector) {
  await page.focus(selector);
  const key = (i) => page.keyboard.press(i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
  await perStep(page, session, profile, 6, key);  // warm
  const figures = { main: [], worker: [], task: [] };
  for (let round = 0; round < rounds; ++round) {
    const withKey = await perStep(page, session, profile, stepsPerRound, key);
    const harness = await perStep(page, session, profile, stepsPerRound, async () => {});
    for (const name of Object.keys(figures)) figures[name].push(withKey[name] - harness[name]);
  }
  return Object.fromEntries(Object.entries(figures).map(([name, values]) => [name, median(values)]));
}

async function throttle(session, rate) {
  await session.send('Emulation.setCPUThrottlingRate', { rate });
}

// The handler alone: a script of many moves between two positions, timed whole in the page, less the
// same script without the moves (the start, the state and the frame the probe waits for).
async function handlerAlone(page, move) {
  const script = `PROGRAM tangentlab\n${move.state}`;
  const many = Array.from({ length: 200 }, (_, i) => `bar ${move.bar} ${move.positions[i % 2]}\n`).join('');
  const timed = (text) => page.evaluate(async (script) => {
    const start = performance.now();
    await window.lessonProbe(script);
    return performance.now() - start;
  }, text);
  const handler = [];
  for (let round = 0; round < rounds; ++round) handler.push(((await timed(script + many)) - (await timed(script))) / 200);
  return median(handler) * 1000;
}

// A 60 Hz drag of 60 one-pixel moves from the thumb's middle: the main thread's busy share, its long
// tasks, handler runs and frames painted, and the median from a move to the frame that painted it.
async function drag(page, profile, thumbSelector) {
  await page.evaluate(() => {
    window.benchLongTasks = [];
    new PerformanceObserver((list) => window.benchLongTasks.push(...list.getEntries().map((entry) => entry.duration)))
      .observe({ type: 'longtask' });
  });
  const box = await (await page.$(thumbSelector)).boundingBox();
  const x = box.x + box.width / 2, y = box.y + box.height / 2;
  const before = await page.evaluate(() => window.lessonCounts());
  await page.mouse.move(x, y);
  await page.mouse.down();
  const cpu = rendererCpu(profile);
  const start = performance.now();
  for (let i = 1; i <= 60; ++i) {
    await page.mouse.move(x + i, y);
    const due = start + (i * 1000) / 60;
    if (performance.now() < due) await new Promise((resolve) => setTimeout(resolve, due - performance.now()));
  }
  await page.mouse.up();
  await settle(page);
  const wall = performance.now() - start;
  const used = rendererCpu(profile);
  const after = await page.evaluate(() => window.lessonCounts());
  const longTasks = await page.evaluate(() => window.benchLongTasks.filter((duration) => duration > 50));
  return { busy: (used.main - cpu.main) / wall, workerBusy: (used.worker - cpu.worker) / wall,
           runs: after.handlerRuns - before.handlerRuns, frames: after.frames - before.frames,
           moveToFrame: after.asked > before.asked ? median(after.moveToFrame.slice(before.asked - after.asked)) : NaN,
           longTasks };
}

// The first move of each bar of a page loaded at 6x: the main thread's long tasks during each.
async function firstMoves(browser, server) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await throttle(session, 6);
  await page.setViewport({ width: 1025, height: 713 });
  await page.evaluateOnNewDocument(() => {
    window.benchLongTasks = [];
    new PerformanceObserver((list) => window.benchLongTasks.push(...list.getEntries().map((entry) => entry.duration)))
      .observe({ type: 'longtask' });
  });
  await page.goto(server.url('tangentlab.html'), { waitUntil: 'load' });
  await page.evaluate(() => window.lessonReady);
  await settle(page);
  const moves = [];
  for (const bar of [1, 2, 3, 4]) {
    const seen = await page.evaluate(() => window.benchLongTasks.length);
    await page.focus(`#ScrollBar${bar}`);
    await page.keyboard.press('ArrowRight');
    await settle(page);
    const tasks = await page.evaluate((from) => window.benchLongTasks.slice(from), seen);
    moves.push({ bar, longest: tasks.length ? Math.max(...tasks) : 0, over50: tasks.filter((d) => d > 50).length });
  }
  await page.close();
  return moves;
}

async function phoneMemory(browser, server) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(server.url('tangentlab.html'), { waitUntil: 'load' });
  await page.evaluate(() => window.lessonReady);
  await probe(page, 'PROGRAM tangentlab\nbar 1 -18\nbar 2 9\nbar 3 0\nbar 4 25\n');
  const { memory } = await page.evaluate(() => window.lessonCounts());
  const { width, height } = await page.evaluate(() => window.lessonChartPixels().then(({ width, height }) => ({ width, height })));
  await page.close();
  return { memory, width, height };
}

async function browserRun() {
  const server = await serveSite(site);
  const browser = await launchBrowser();
  const profile = profileOf(browser);
  try {
    const lesson = await openLesson(browser, server, 'tangentlab');
    const lessonSession = await lesson.createCDPSession();
    await lessonSession.send('Performance.enable');
    const { inWorker } = await lesson.evaluate(() => window.lessonCounts());
    const floor = await openFloorPage(browser, server);
    const floorSession = await floor.createCDPSession();
    await floorSession.send('Performance.enable');
    const handlers = {};
    for (const move of moves) {
      await lesson.bringToFront();
      handlers[move.desktop] = await handlerAlone(lesson, move);
    }
    const steps = {};  // by rate: {floor, <move>: {main, worker, task}}
    for (const rate of rates) {
      steps[rate] = {};
      for (const move of moves) {
        await lesson.bringToFront();
        const dump = await probe(lesson, `PROGRAM tangentlab\n${move.state}dump\n`);
        if (!dump.includes(`series 5 n=${move.arc} `)) throw new Error(`${move.name}: the arc is not ${move.arc} points`);
        await throttle(lessonSession, rate);
        steps[rate][move.desktop] = await stepCost(lesson, lessonSession, profile, `#ScrollBar${move.bar}`);
        await throttle(lessonSession, 1);
        await floor.bringToFront();
        await throttle(floorSession, rate);
        const floorStep = await stepCost(floor, floorSession, profile, '#floorBar');
        await throttle(floorSession, 1);
        steps[rate].floor = steps[rate].floor ?? [];
        steps[rate].floor.push(floorStep);
      }
      // The floor measured once beside each move: their median per figure.
      const floors = steps[rate].floor;
      steps[rate].floor = Object.fromEntries(['main', 'worker', 'task'].map((name) => [name, median(floors.map((f) => f[name]))]));
    }
    await lesson.bringToFront();
    await probe(lesson, `PROGRAM tangentlab\n${moves[1].state}`);
    await throttle(lessonSession, 4);
    const lessonDrag = await drag(lesson, profile, '#ScrollBar4 .thumb');
    await throttle(lessonSession, 1);
    await floor.bringToFront();
    await throttle(floorSession, 4);
    const floorDrag = await drag(floor, profile, '#floorBar > div');
    await throttle(floorSession, 1);
    const first = await firstMoves(browser, server);
    const phone = await phoneMemory(browser, server);
    for (const page of [lesson, floor]) if (page.problems?.length) throw new Error(page.problems.join('\n'));
    return { inWorker, handlers, steps, lessonDrag, floorDrag, first, phone };
  } finally {
    await browser.close();
    await server.close();
  }
}

async function enginesInOneRun() {
  const server = await serveSite(site);
  try {
    return await enginesRun(server, moves, { rounds, steps: stepsPerRound });
  } finally {
    await server.close();
  }
}

const desktop = await desktopMedians();
const web = await browserRun();
const engines = await enginesInOneRun();
const ms = (value) => value.toFixed(2);
console.log(`\ntangentlab in headless Chromium, the lesson ${web.inWorker ? 'in a worker' : 'on the main thread'} ` +
            `(medians of this run; ms of processor time per step, the floor page's beside it)`);
console.log(`${'step'.padEnd(34)} ${'rate'.padStart(4)} ${'main'.padStart(7)} ${'floor'.padStart(7)} ` +
            `${'main/floor'.padStart(10)} ${'worker'.padStart(7)} ${'desktop'.padStart(8)} ${'worker/desk'.padStart(11)} ` +
            `${'task'.padStart(7)} ${'floor task'.padStart(10)}`);
for (const rate of rates) {
  const floor = web.steps[rate].floor;
  for (const move of moves) {
    const step = web.steps[rate][move.desktop];
    const desk = desktop[`${move.desktop}/EventToFrame`] / 1000;
    console.log(`${move.name.padEnd(34)} ${(rate + 'x').padStart(4)} ${ms(step.main).padStart(7)} ${ms(floor.main).padStart(7)} ` +
                `${(step.main / floor.main).toFixed(2).padStart(10)} ${ms(step.worker).padStart(7)} ${ms(desk).padStart(8)} ` +
                `${(step.worker / desk).toFixed(2).padStart(11)} ${ms(step.task).padStart(7)} ${ms(floor.task).padStart(10)}`);
  }
}
console.log('targets: main/floor <= 1.2 at 1x, worker/desk <= 2.5');
for (const move of moves) {
  const wasm = web.handlers[move.desktop], x87 = desktop[`${move.desktop}/Handler`];
  console.log(`handler alone, ${move.name}: wasm ${wasm.toFixed(0)} us, x87 ${x87.toFixed(0)} us, ` +
              `${(wasm / x87).toFixed(2)} x (target 3)`);
}
const { lessonDrag: l, floorDrag: f } = web;
console.log(`60 Hz drag of 60 x0 moves at 4x: main thread busy ${(100 * l.busy).toFixed(0)} % against the floor's ` +
            `${(100 * f.busy).toFixed(0)} % (${(l.busy / f.busy).toFixed(2)} x, target 1.3), worker busy ` +
            `${(100 * l.workerBusy).toFixed(0)} %; long tasks over 50 ms: ${l.longTasks.length} (floor ${f.longTasks.length}); ` +
            `handler runs ${l.runs} for ${l.frames} frames; median move to frame ${l.moveToFrame.toFixed(1)} ms`);
console.log(`first move of each bar at 6x: ` + web.first.map((m) => `bar ${m.bar} longest task ${m.longest.toFixed(0)} ms` +
            (m.over50 ? ` (${m.over50} over 50 ms)` : '')).join(', '));
console.log(`phone (390 x 844 at ratio 3, shown at its width): canvas ${web.phone.width} x ${web.phone.height}, ` +
            `wasm memory ${(web.phone.memory / 2 ** 20).toFixed(0)} MiB (target 24)`);
console.log(`desktop: forms_bench offscreen, 15 repetitions. Browser: ${rounds} rounds of ${stepsPerRound} key steps ` +
            `less the same rounds without the key, each step waited for until the lesson settled and the page had a frame; ` +
            `processor time from /proc/<pid>/task/<tid>/schedstat (main: the renderer's main thread, worker: its ` +
            `DedicatedWorker threads), task: Chromium's TaskDuration of the main thread.`);

// The engines' table: per step kind, each engine's whole browser beside Chromium's.
const ratio = (value, base) => (Number.isFinite(base) && base > 0 ? (value / base).toFixed(2) : '-');
const largest = (groups, count) => groups.slice(0, count).map(([group, used]) => `${group} ${ms(used)}`).join(', ');
console.log(`\ntangentlab in each engine at 1x (medians of this run, the engines' rounds interleaved; ms of processor ` +
            `time per step of the whole browser, the floor page's beside it)`);
const nameWidth = Math.max(...Object.keys(engines).map((name) => name.length));
console.log(`${'engine'.padEnd(nameWidth)} ${'step'.padEnd(34)} ${'total'.padStart(7)} ${'x chromium'.padStart(10)} ` +
            `${'floor'.padStart(7)} ${'x chromium'.padStart(10)}  where it goes (the largest threads, ms per step)`);
const chromium = engines.chromium?.steps;
for (const move of moves) {
  for (const [engine, result] of Object.entries(engines)) {
    if (!result.steps) continue;
    const step = result.steps[move.desktop], floor = result.steps.floor;
    const base = chromium?.[move.desktop].total, floorBase = chromium?.floor.total;
    console.log(`${engine.padEnd(nameWidth)} ${move.name.padEnd(34)} ${ms(step.total).padStart(7)} ${ratio(step.total, base).padStart(10)} ` +
                `${ms(floor.total).padStart(7)} ${ratio(floor.total, floorBase).padStart(10)}  ${largest(step.groups, 3)}` +
                (step.xServer > 0.005 ? `; X server ${ms(step.xServer)} besides` : '') +
                (result.inWorker ? '' : ' (the lesson on the main thread)'));
  }
}
for (const [engine, result] of Object.entries(engines)) {
  if (result.reason) console.log(`${engine.padEnd(nameWidth)} not measured: ${result.reason}`);
}
console.log('target: total x chromium <= 1.5');
// Where an engine is above it: how much of its step is the lesson's (the step less the floor page's) and
// how much the engine's own frame (the floor page's), against Chromium's.
for (const [engine, result] of Object.entries(engines)) {
  if (!result.steps || !chromium || engine === 'chromium') continue;
  for (const move of moves) {
    const step = result.steps[move.desktop], floor = result.steps.floor;
    if (step.total <= 1.5 * chromium[move.desktop].total) continue;
    const own = step.total - floor.total, chromiumOwn = chromium[move.desktop].total - chromium.floor.total;
    console.log(`${engine}, ${move.name}: ${ratio(step.total, chromium[move.desktop].total)} x; the floor page's step ` +
                `${ms(floor.total)} ms (${ratio(floor.total, chromium.floor.total)} x Chromium's), the lesson's part above it ` +
                `${ms(own)} ms (${ratio(own, chromiumOwn)} x); the floor's largest threads: ${largest(floor.groups, 2)}`);
  }
}
console.log(`engines: each started as the browser tests start it (Chromium headless without a GPU, Firefox ESR headless, ` +
            `WebKitGTK's MiniBrowser on an X server of its own, painting without a GPU), ${rounds} rounds of ` +
            `${stepsPerRound} key steps less the same without the key, each engine's rounds in turn; the whole browser: ` +
            `every thread of every process of it, from /proc/<pid>/task/<tid>/schedstat (Chromium's browser, renderer, ` +
            `GPU and utility processes; Firefox's parent, content and socket processes; WebKit's UI, web and network ` +
            `processes), not its driver and not an X server; webkitgtk without compositing: the same browser with ` +
            `WEBKIT_DISABLE_COMPOSITING_MODE=1, not as the tests run it; Firefox and WebKit at 1x only: CPU throttling is ` +
            `Chromium's DevTools protocol's, which their drivers do not speak.`);

if (summaryFile) await writeFile(summaryFile, summaryOf(web, desktop, engines));

// The ratios that say whether the web edition keeps up, each beside its target, as a Markdown list.
// The cores this run may use, as nproc counts them (an older node has no availableParallelism).
const coresToUse = () => (os.availableParallelism ? os.availableParallelism() : os.cpus().length);

function summaryOf(web, desktop, engines) {
  const times = (values) => values.map((value) => `${value.toFixed(2)}×`).join(' and ');
  const perMove = (of) => times(moves.map(of));
  const floor = web.steps[1].floor;
  const { lessonDrag: drag, floorDrag } = web;
  const longestFirst = Math.max(...web.first.map((move) => move.longest));
  const lines = [
    `main thread per step, against the floor page's (1×): ${perMove((move) => web.steps[1][move.desktop].main / floor.main)} ` +
      '(target ≤ 1.2×)',
    `the worker per step, against the desktop's offscreen event to frame: ` +
      `${perMove((move) => web.steps[1][move.desktop].worker / (desktop[`${move.desktop}/EventToFrame`] / 1000))} (target ≤ 2.5×)`,
    `the handler alone in WebAssembly, against the x87 handler: ` +
      `${perMove((move) => web.handlers[move.desktop] / desktop[`${move.desktop}/Handler`])} (target ≤ 3×)`,
    `a 60 Hz drag of the x0 bar at 4× throttling: the main thread ${(drag.busy / floorDrag.busy).toFixed(2)}× as busy as ` +
      `on the floor page (target ≤ 1.3×), ${drag.longTasks.length} long tasks, ${drag.runs} handler runs for ${drag.frames} ` +
      `frames, ${drag.moveToFrame.toFixed(1)} ms from move to frame (median)`,
    `the first move of each bar at 6×: the longest task ${longestFirst.toFixed(0)} ms (target: none over 50 ms)`,
    `a phone (390 × 844 at ratio 3): ${(web.phone.memory / 2 ** 20).toFixed(0)} MiB of WebAssembly memory (target ≤ 24 MiB)`,
  ];
  const chromium = engines.chromium?.steps;
  const shown = { firefox: 'Firefox ESR', webkitgtk: 'WebKitGTK',
                  'webkitgtk without compositing': 'WebKitGTK with its compositor off (not as the tests run it)' };
  for (const [engine, result] of Object.entries(engines)) {
    if (engine === 'chromium') continue;
    const name = shown[engine] ?? engine;
    lines.push(result.steps && chromium
      ? `${name}, the whole browser's step against Chromium's: ` +
        `${perMove((move) => result.steps[move.desktop].total / chromium[move.desktop].total)} (target ≤ 1.5×)`
      : `${name}: not measured: ${result.reason}`);
  }
  return lines.map((line) => `- ${line}\n`).join('') +
    `\n(coefficient move, then heaviest x0 move; ${new Date().toISOString().slice(0, 10)}, ` +
    `${coresToUse()} cores)\n`;
}
