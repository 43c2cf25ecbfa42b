// The page the wasm side talks to: the handlers of web/bridge.js's calls (Module.page), which build
// the window from the form's description and pass what the form sets on to the controls and the chart.
import { ChartCanvas } from './chart_canvas.js';
import { createControls } from './controls.js';
import { createFrameLoop } from './frames.js';
import { textMeasure } from './chart_texts.js';
import { translate } from './language.js';
import { markReady, showError } from './status.js';
import * as wasm from './wasm_bridge.js';

export function deviceRatio() {
  const ratio = window.devicePixelRatio;
  return Number.isFinite(ratio) && ratio > 0 ? ratio : 1;
}

export function decimalSeparator() {
  try {
    const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
    return decimal ? decimal.value : '.';
  } catch (error) {
    return '.';
  }
}

// The chart's canvas, as large in device pixels as its place on the page, for screen readers a picture
// whose description says what it shows; a move changes the description, which no reader is made to say.
function chartElement(chart) {
  const canvas = document.createElement('canvas');
  canvas.id = 'Chart1';
  canvas.width = Math.round(chart.width * deviceRatio());
  canvas.height = Math.round(chart.height * deviceRatio());
  canvas.style.width = chart.width + 'px';
  canvas.style.height = chart.height + 'px';
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', chart.name);
  canvas.setAttribute('aria-description', chart.description);
  return canvas;
}

// The window from the form's description: the plane, the chart's canvas and the controls over it.
// restored: the browser gave the canvas back blank after it dropped its pixels, short of memory.
function buildWindow(form, restored) {
  document.title = form.caption;
  const plane = document.getElementById('Form1');
  plane.style.width = form.chart.width + 'px';
  plane.style.height = form.chart.height + 'px';
  plane.style.font = form.font;
  const canvas = chartElement(form.chart);
  const chart = new ChartCanvas(canvas, form.chart.width, () => document.createElement('canvas'));
  canvas.addEventListener('contextrestored', restored);
  plane.appendChild(canvas);
  const controls = createControls(plane, form, {requestPosition: wasm.requestPosition, click: wasm.click});
  // The stored scroll, cut down to the largest the page's width allows, as the desktop window starts.
  const largest = Math.max(0, form.chart.width - document.documentElement.clientWidth);
  window.scrollTo(Math.min(form.horzScrollPosition, largest), 0);
  return {chart, controls};
}

export function createPage() {
  let controls = null;
  let chart = null;
  let paintedRatio = 0;  // the device pixel ratio the last frame was asked for
  let isStarted = false;
  let chartDescription = null;  // what the chart shows, for the canvas that is or will be built
  const frames = createFrameLoop(() => {
    // Before the frame, so that whoever waits for the frame finds the boxes as they will be shown.
    if (controls) controls.scrollEditsToStart();
    paintedRatio = deviceRatio();
    // A canvas that shows no frame gets one painted from nothing, with all its texts.
    wasm.paint(paintedRatio, chart === null || !chart.showsFrame());
  });
  const textWidth = textMeasure(document.createElement('canvas'));
  if (document.fonts) document.fonts.addEventListener('loadingdone', () => chart && chart.forgetInk());

  function build(form) {
    ({chart, controls} = buildWindow(form, () => {
      chart.lost();
      frames.request();
    }));
    if (chartDescription !== null) describeChart(chartDescription);
  }

  function describeChart(text) {
    chartDescription = text;
    const canvas = document.getElementById('Chart1');
    if (canvas) canvas.setAttribute('aria-description', text);
  }

  // A polite live region, there from the page's start (page.html), so that a reader takes each new text.
  function announce(text) {
    const region = document.getElementById('lessonAnnouncer');
    if (region) region.textContent = text;
  }

  function started() {
    isStarted = true;
    wasm.markStarted();
    wasm.setDecimalSeparator(decimalSeparator());
    frames.next().then(markReady);
    frames.request();
  }

  return {
    build,
    setBarPosition: (part, position, valueText) => controls.setBarPosition(part, position, valueText),
    setEditText: (part, text) => controls.setEditText(part, text),
    typeEditText: (part, text) => controls.typeEditText(part, text),
    editText: (part) => controls.editText(part),
    setImageVisible: (part, visible) => controls.setImageVisible(part, visible),
    textWidth,
    translate,
    describeChart,
    announce,
    requestPaint: frames.request,
    showChart(rgba, width, height, texts, covers, changed) {
      chart.show(rgba, width, height, texts, covers, changed);
      frames.shown();
    },
    showError,
    started,
    // Resolves once the frame asked for is shown.
    nextFrame: frames.next,
    // A change of zoom or of screen changes the device pixel ratio: the frame is painted again for it.
    resized() {
      if (isStarted && deviceRatio() !== paintedRatio) frames.request();
    },
    chartTexts: () => (chart === null ? [] : chart.texts()),
  };
}
