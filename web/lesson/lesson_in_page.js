// The lesson on the page's main thread, for a browser that cannot hand the chart's canvas to a worker:
// the wasm module loaded by a script element of the page, its calls answered by the window (page.js)
// and the chart's canvas directly.
import { ChartCanvas, chartSize } from './chart_canvas.js';
import { textMeasure } from './chart_texts.js';
import { inNextFrame } from './frames.js';
import { createLessonRunner } from './lesson_runner.js';
import { warmUpScripts } from './warm_up.js';
import * as wasm from './wasm_bridge.js';

// What the form does to the page, as the wasm side calls it: the window's own handlers, with the
// chart's frames shown on its canvas here.
function formHandlers(page, runner, chart, {program, separator}) {
  let firstFrame = true;
  let form = null;
  return {
    build(description) {
      form = description;
      page.build(form);
    },
    setBarPosition: page.setBarPosition,
    setEditText: page.setEditText,
    typeEditText: page.typeEditText,
    editText: page.editText,
    setImageVisible: page.setImageVisible,
    translate: page.translate,
    describeChart: page.describeChart,
    announce: page.announce,
    textWidth: textMeasure(document.createElement('canvas')),
    requestPaint: runner.requestPaint,
    showChart(...frame) {
      chart.show(...frame);
      if (firstFrame) {
        firstFrame = false;
        runner.settled().then(page.shown);
      }
    },
    showError: page.showError,
    started() {
      wasm.markStarted();
      wasm.setDecimalSeparator(separator);
      const {moves, reset} = warmUpScripts(program, form);
      runner.warmUp(moves, reset);
    },
  };
}

// What the page asks of the lesson: the same calls as of the lesson in a worker.
function lessonCalls(runner, chart) {
  return {
    requestPosition: (part, position) => runner.requestPosition(part, position),
    click: runner.click,
    editInput: () => {},  // the form reads the box's element itself
    setRatio: runner.setRatio,
    setDecimalSeparator: (value) => runner.later(() => wasm.setDecimalSeparator(value)),
    setHidden: () => {},  // inNextFrame sees it itself
    probe(script) {
      const answer = runner.probe(script);
      return runner.settled().then(() => answer);
    },
    settled: runner.settled,
    chartPixels: () => runner.settled().then(() => chart.pixels()),
    chartTexts: () => Promise.resolve(chart.texts()),
    counts: () => Promise.resolve({...runner.counts, memory: wasm.memoryBytes(), inWorker: false}),
  };
}

// page: the window (page.js); script: the address of the lesson's module script; separator: the
// decimal separator the user's language writes.
export function startInPage(page, {program, script, separator, ratio}) {
  const runner = createLessonRunner({nextFrame: inNextFrame, beforePaint: page.beforePaint});
  runner.setRatio(ratio);
  const canvas = page.canvas();
  // Every pixel the chart paints is opaque: an opaque canvas spares the browser premultiplying and
  // blending the whole frame. A desynchronized (low-latency) one goes to the screen by a path of its
  // own rather than with the page's commit, which spares Chromium's main thread about a millisecond a
  // frame.
  const chart = new ChartCanvas(canvas, chartSize.width, () => document.createElement('canvas'), {desynchronized: true});
  runner.useChart(chart);
  canvas.addEventListener('contextrestored', () => {
    chart.lost();
    runner.repaint();
  });
  if (document.fonts) document.fonts.addEventListener('loadingdone', () => chart.forgetInk());

  wasm.connect(formHandlers(page, runner, chart, {program, separator}), {
    showError: page.showError,
    // The form measures its fonts as it starts: the page's own font file must have loaded by then.
    fontsReady: () => (document.fonts && document.fonts.load ? document.fonts.load('11px "Lesson Sans"') : Promise.resolve()),
  });
  globalThis.Module.locateFile = (path) => new URL(path, script).href;
  // A script that does not load is reported by guard.js, as the page's own scripts are.
  const element = document.createElement('script');
  element.setAttribute('src', `${program}.js`);
  document.body.appendChild(element);
  return lessonCalls(runner, chart);
}
