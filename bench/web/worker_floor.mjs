// The lesson's worker without the lesson: what a step costs a dedicated worker that owns an
// OffscreenCanvas of the chart's size before any lesson code runs, in headless Chromium as the tests
// run it, from the system's accounting (the DedicatedWorker threads' runtime, as browser_bench.mjs
// reads it):
//
//   node bench/web/worker_floor.mjs
//
// A step is what the browser bench waits for: the page posts a message, the worker answers, the page
// has its next animation frame. Three kinds of step, interleaved, medians over rounds:
// - answer: the worker answers at once;
// - frame: the worker answers from its next animation frame;
// - paint: the same, and it changes one pixel of its canvas there, so that the browser commits the
//   canvas's frame, whose cost grows with the canvas's pixels, however few of them changed.
// The lesson's step in the worker is the paint step plus the handler, the rasteriser and what it puts
// on the canvas: beside browser_bench.mjs's worker column, paint is the part no lesson code can save.
import { launchBrowser, chartSize } from '../../tests/web/support/browser.mjs';
import { profileOf, rendererCpu } from './thread_cpu.mjs';

const rounds = 7;
const stepsPerRound = 40;
const kinds = ['answer', 'frame', 'paint'];
const ratios = [1, 2];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The worker's script: its first message brings the canvas, every other one asks for a step.
const workerScript = `
  let context = null, pixel = null, steps = 0;
  onmessage = ({data}) => {
    if (data.canvas) {
      context = data.canvas.getContext('2d', {alpha: false});
      pixel = new ImageData(1, 1);
      postMessage('ready');
      return;
    }
    const paint = () => {
      ++steps;
      pixel.data.set([steps % 256, 0, 0, 255]);
      context.putImageData(pixel, steps % 500, 3);
    };
    if (data.kind === 'answer') postMessage('done');
    else requestAnimationFrame(() => {
      if (data.kind === 'paint') paint();
      postMessage('done');
    });
  };`;

// A page of the chart's size at the ratio, with a worker per kind of step, each owning a canvas.
async function openFloor(browser, ratio) {
  const page = await browser.newPage();
  await page.setViewport({ ...chartSize, deviceScaleFactor: ratio });
  await page.goto('about:blank');
  await page.evaluate(async (script, { width, height }, kinds) => {
    window.floorWorkers = {};
    for (const kind of kinds) {
      const canvas = document.createElement('canvas');
      canvas.width = Math.round(width * devicePixelRatio);
      canvas.height = Math.round(height * devicePixelRatio);
      canvas.style.cssText = `position:absolute;left:0;top:0;width:${width}px;height:${height}px`;
      document.body.append(canvas);
      const offscreen = canvas.transferControlToOffscreen();
      const worker = new Worker(URL.createObjectURL(new Blob([script])));
      await new Promise((resolve) => {
        worker.onmessage = () => resolve();
        worker.postMessage({ canvas: offscreen }, [offscreen]);
      });
      window.floorWorkers[kind] = worker;
    }
  }, workerScript, chartSize, kinds);
  return page;
}

const step = (page, kind) => page.evaluate((kind) => new Promise((resolve) => {
  const worker = window.floorWorkers[kind];
  worker.onmessage = () => requestAnimationFrame(() => resolve());
  worker.postMessage({ kind });
}), kind);

async function workerPerStep(page, profile, kind) {
  const before = rendererCpu(profile);
  for (let i = 0; i < stepsPerRound; ++i) await step(page, kind);
  return (rendererCpu(profile).worker - before.worker) / stepsPerRound;
}

const browser = await launchBrowser();
try {
  const profile = profileOf(browser);
  console.log('a worker owning the chart\'s canvas, no lesson code: ms of its processor time per step (medians)');
  console.log(`${'ratio'.padEnd(6)} ${'canvas'.padEnd(12)} ${kinds.map((kind) => kind.padStart(7)).join(' ')}` +
              `  ${'frame - answer'.padStart(14)} ${'paint - frame'.padStart(13)}`);
  for (const ratio of ratios) {
    const page = await openFloor(browser, ratio);
    for (const kind of kinds) await workerPerStep(page, profile, kind);  // warm
    const figures = Object.fromEntries(kinds.map((kind) => [kind, []]));
    for (let round = 0; round < rounds; ++round) {
      for (const kind of kinds) figures[kind].push(await workerPerStep(page, profile, kind));
    }
    const m = Object.fromEntries(kinds.map((kind) => [kind, median(figures[kind])]));
    const size = `${Math.round(chartSize.width * ratio)} x ${Math.round(chartSize.height * ratio)}`;
    const columns = kinds.map((kind) => m[kind].toFixed(3).padStart(7)).join(' ');
    console.log(`${(ratio + 'x').padEnd(6)} ${size.padEnd(12)} ${columns}` +
                `  ${(m.frame - m.answer).toFixed(3).padStart(14)} ${(m.paint - m.frame).toFixed(3).padStart(13)}`);
    await page.close();
  }
  console.log(`${rounds} rounds of ${stepsPerRound} steps of each kind, interleaved; processor time from ` +
              '/proc/<pid>/task/<tid>/schedstat of the DedicatedWorker threads. Chromium only.');
} finally {
  await browser.close();
}
