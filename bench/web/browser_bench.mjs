// The web page's frame against the desktop's, in one run: for tangentlab's coefficient move and its
// heaviest x0 move, the desktop's offscreen event-to-frame (forms_bench) and the main thread's time per
// step in headless Chromium, from the bar's key event through the handler to the painted canvas.
//
//   node bench/web/browser_bench.mjs <forms_bench executable> [site folder]
//
// performance.now() is coarse in a page that is not cross-origin isolated, and the site needs no
// special headers, so the browser's figure is the main thread's busy time as Chromium itself counts
// it (the DevTools protocol's TaskDuration), over many steps, less the same loop without the key.
// The handler alone is timed too, on both sides, to show where a step's time goes: on the desktop by
// forms_bench, in the page by one probe script of many moves, whose whole run performance.now() times
// well enough. The browser's figures are those of Chromium as the tests run it, without a graphics
// processor; a second line gives the event to frame with Chromium's software GPU (SwiftShader), whose
// canvas and compositing take the path of a machine with a graphics processor.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { launchBrowser, openLesson, painted, probe } from '../../tests/web/support/browser.mjs';
import { site as builtSite } from '../../tests/web/support/paths.mjs';
import { serveSite } from '../../tests/web/support/site_server.mjs';

const [formsBench, site = builtSite] = process.argv.slice(2);
if (!formsBench) {
  console.error('usage: node bench/web/browser_bench.mjs <forms_bench executable> [site folder]');
  process.exit(2);
}

const rounds = 7;
const stepsPerRound = 60;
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
  const folder = await mkdtemp(join(tmpdir(), 'lessons-bench-'));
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

// Milliseconds of main-thread time per step of a loop, as Chromium counts it: all its tasks, and of
// them the script's (the handler and the paint in WebAssembly and the page's script) and the page's
// style and layout.
const counted = ['TaskDuration', 'ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration'];
async function mainThreadPerStep(page, session, steps, step) {
  const busy = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return counted.map((name) => metrics.find((metric) => metric.name === name).value);
  };
  const start = await busy();
  for (let i = 0; i < steps; ++i) {
    await step(i);
    // The page paints in its next animation frame; a frame callback asked for after the key runs after it.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  }
  const end = await busy();
  return end.map((value, i) => ((value - start[i]) * 1000) / steps);
}

const split = {};  // per move: the medians of counted, in milliseconds
let floor = null;  // the medians of counted for Chromium's floor, in milliseconds

// Chromium's own floor for a step, in the same page: a key whose listener moves a bar's thumb as a
// step does and, in the next animation frame, changes one pixel of the chart's canvas. No lesson code
// runs; what it costs is the input, the style, the paint and the commit of a frame that changes the
// canvas, which every step of a lesson pays before its handler and its frame.
async function floorPerStep(page, session) {
  await page.evaluate(() => {
    const canvas = document.getElementById('Chart1');
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    const thumb = document.querySelector('#ScrollBar2 .thumb');
    const target = document.createElement('div');
    target.id = 'benchFloor';
    target.tabIndex = 0;
    document.body.append(target);
    const pixel = new ImageData(1, 1);
    let moved = false;
    target.addEventListener('keydown', () => {
      moved = !moved;
      thumb.style.transform = `translateX(${moved ? 6 : 0}px)`;
      requestAnimationFrame(() => {
        pixel.data.set([moved ? 255 : 0, 0, 0, 255]);
        context.putImageData(pixel, 0, 0);
      });
    });
  });
  await page.focus('#benchFloor');
  const key = (i) => page.keyboard.press(i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
  await mainThreadPerStep(page, session, 10, key);
  const perStep = counted.map(() => []);
  for (let round = 0; round < rounds; ++round) {
    const withKey = await mainThreadPerStep(page, session, stepsPerRound, key);
    const harness = await mainThreadPerStep(page, session, stepsPerRound, async () => {});
    withKey.forEach((value, i) => perStep[i].push(value - harness[i]));
  }
  return perStep.map((values) => median(values));
}

async function browserMedians({ gpu, handlerAlone = true } = {}) {
  const server = await serveSite(site);
  const browser = await launchBrowser({ gpu });
  try {
    const page = await openLesson(browser, server, 'tangentlab');
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const medians = {};
    for (const move of moves) {
      const dump = await probe(page, `PROGRAM tangentlab\n${move.state}dump\n`);
      if (!dump.includes(`series 5 n=${move.arc} `)) throw new Error(`${move.name}: the arc is not ${move.arc} points`);
      await page.focus(`#ScrollBar${move.bar}`);
      await painted(page);
      // Right then Left: b 9 -> 10 -> 9, or x0 position 25 -> 26 -> 25; every step a real change.
      const key = (i) => page.keyboard.press(i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
      await mainThreadPerStep(page, session, 10, key);  // warm-up
      const perStep = counted.map(() => []);
      for (let round = 0; round < rounds; ++round) {
        const withKey = await mainThreadPerStep(page, session, stepsPerRound, key);
        const harness = await mainThreadPerStep(page, session, stepsPerRound, async () => {});
        withKey.forEach((value, i) => perStep[i].push(value - harness[i]));
      }
      medians[`${move.desktop}/EventToFrame`] = median(perStep[0]) * 1000;
      if (!handlerAlone) continue;
      split[move.desktop] = perStep.map((values) => median(values));
      // The handler alone: a script of many moves between the two positions, timed whole in the page.
      const script = `PROGRAM tangentlab\n${move.state}`;
      const many = Array.from({ length: 200 }, (_, i) => `bar ${move.bar} ${move.positions[i % 2]}\n`).join('');
      const handler = [];
      const timed = (text) => page.evaluate(async (script) => {
        const start = performance.now();
        await window.lessonProbe(script);
        return performance.now() - start;
      }, text);
      for (let round = 0; round < rounds; ++round) {
        // Less the same script without the moves: the start, the state and the frame the probe waits for.
        handler.push(((await timed(script + many)) - (await timed(script))) / 200);
      }
      medians[`${move.desktop}/Handler`] = median(handler) * 1000;
    }
    if (handlerAlone) floor = await floorPerStep(page, session);
    if (page.problems.length) throw new Error(page.problems.join('\n'));
    return medians;
  } finally {
    await browser.close();
    await server.close();
  }
}

const desktop = await desktopMedians();
const web = await browserMedians();
const withGpu = await browserMedians({ gpu: 'swiftshader', handlerAlone: false });
console.log(`\ntangentlab, one bar step (medians of this run)`);
console.log(`${'move'.padEnd(52)} ${'desktop us'.padStart(11)} ${'browser us'.padStart(11)} ${'browser/desktop'.padStart(16)} ${'target'.padStart(7)}`);
for (const part of parts) {
  for (const move of moves) {
    const name = `${move.desktop}/${part}`;
    const label = `${move.name}, ${part === 'Handler' ? 'handler alone' : 'event to frame'}`;
    console.log(`${label.padEnd(52)} ${desktop[name].toFixed(1).padStart(11)} ${web[name].toFixed(1).padStart(11)} ` +
                `${(web[name] / desktop[name]).toFixed(2).padStart(16)} ${(part === 'Handler' ? '' : '5').padStart(7)}`);
  }
}
for (const move of moves) {
  const name = `${move.desktop}/EventToFrame`;
  const label = `${move.name}, SwiftShader GPU`;
  console.log(`${label.padEnd(52)} ${desktop[name].toFixed(1).padStart(11)} ${withGpu[name].toFixed(1).padStart(11)} ` +
              `${(withGpu[name] / desktop[name]).toFixed(2).padStart(16)} ${''.padStart(7)}`);
}
for (const move of moves) {
  const [task, script, style, layout] = split[move.desktop];
  console.log(`browser, ${move.name}: of ${task.toFixed(2)} ms, script ${script.toFixed(2)} ms, style ${style.toFixed(2)} ms, ` +
              `layout ${layout.toFixed(2)} ms, the rest (input, paint, commit) ${(task - script - style - layout).toFixed(2)} ms`);
}
{
  const [task, script] = floor;
  console.log(`browser, Chromium's floor (a key that moves a thumb and changes one pixel of the canvas): ` +
              `${task.toFixed(2)} ms, of it script ${script.toFixed(2)} ms; the 5x target over the floor: ` +
              moves.map((move) => `${move.name} ${(5 * desktop[`${move.desktop}/EventToFrame`] / 1000 - task).toFixed(2)} ms`)
                .join(', ') + ' left for the lesson');
}
console.log(`desktop: forms_bench offscreen, 15 repetitions; browser, event to frame: main-thread task time in ` +
            `headless Chromium, ${rounds} rounds of ${stepsPerRound} key steps less the same rounds without the key; ` +
            `handler alone: ${rounds} probe scripts of 200 moves; SwiftShader GPU: the same key steps in Chromium ` +
            `with its software graphics processor, beside the main figure, which is Chromium as the tests run it`);
