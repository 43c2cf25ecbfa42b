// The lesson's window on the page: built from the form's description, it shows what the form sets (the
// bars' positions, the slope box's text, the pictures) and hands what the user does to the lesson
// (lesson_in_worker.js or lesson_in_page.js), wherever its wasm module runs. The chart's canvas is made
// before the form is known, so that a worker can take it over while the module loads.
import { createAnnouncer } from './announcer.js';
import { chartSize } from './chart_canvas.js';
import { createControls } from './controls.js';
import { translate } from './language.js';
import { markReady, showError } from './status.js';

// The device pixels per CSS pixel that the chart covers on the screen: the screen's density times the
// zoom the page is shown at (a pinch, or a phone that shows the page at its width, below 1), so that
// the chart is painted at the pixels it covers and no more. Held to 4, the most a school's screen
// shows sharper; beyond it a pinch enlarges the pixels rather than the memory.
const MOST_DEVICE_PIXELS = 4;

export function chartRatio() {
  const density = Number.isFinite(window.devicePixelRatio) && window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
  const zoom = window.visualViewport && window.visualViewport.scale > 0 ? window.visualViewport.scale : 1;
  return Math.min(MOST_DEVICE_PIXELS, density * zoom);
}

export function decimalSeparator() {
  try {
    const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
    return decimal ? decimal.value : '.';
  } catch (error) {
    return '.';
  }
}

// The chart's canvas, as large in device pixels as it shows on the screen; its place and what screen
// readers say of it come with the form (placeChart): a picture whose description says what it shows;
// a move changes the description, which no reader is made to say.
export function chartElement(chart = chartSize) {
  const canvas = document.createElement('canvas');
  canvas.id = 'Chart1';
  canvas.width = Math.round(chart.width * chartRatio());
  canvas.height = Math.round(chart.height * chartRatio());
  return canvas;
}

function placeChart(canvas, chart) {
  canvas.style.width = chart.width + 'px';
  canvas.style.height = chart.height + 'px';
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', chart.name);
  canvas.setAttribute('aria-description', chart.description);
}

// The window from the form's description: the plane, the chart's canvas and the controls over it.
function buildWindow(form, canvas, actions) {
  document.title = form.caption;
  const plane = document.getElementById('Form1');
  plane.style.width = form.chart.width + 'px';
  plane.style.height = form.chart.height + 'px';
  plane.style.font = form.font;
  placeChart(canvas, form.chart);
  plane.appendChild(canvas);
  const controls = createControls(plane, form, actions);
  // The stored scroll, cut down to the largest the page's width allows, as the desktop window starts.
  const largest = Math.max(0, form.chart.width - document.documentElement.clientWidth);
  window.scrollTo(Math.min(form.horzScrollPosition, largest), 0);
  return controls;
}

// The window's side of the lesson: what the form sets, and (connect) the lesson the user's actions go to.
export function createPage() {
  let controls = null;
  let lesson = null;
  let canvas = chartElement();
  let chartDescription = null;  // what the chart shows, for the canvas that is or will be built
  // A polite live region, there from the page's start (page.html), so that a reader takes each new
  // text; said once the value settles (announcer.js).
  const announcer = createAnnouncer(document.getElementById('lessonAnnouncer'));
  const actions = {
    requestPosition: (part, position) => lesson.requestPosition(part, position),
    click: (part) => lesson.click(part),
    editInput: (part, text) => lesson.editInput(part, text),
  };

  return {
    canvas: () => canvas,
    // A canvas that a worker could not take over after all is replaced by one of the page's own.
    freshCanvas() {
      canvas = chartElement();
      return canvas;
    },
    connect(to) {
      lesson = to;
    },
    build(form) {
      controls = buildWindow(form, canvas, actions);
      if (chartDescription !== null) canvas.setAttribute('aria-description', chartDescription);
    },
    // asked: the position is the one the page asked for (and shows already), with its value text.
    setBarPosition: (part, position, valueText, asked) => controls.setBarPosition(part, position, valueText, asked),
    setEditText: (part, text) => controls.setEditText(part, text),
    typeEditText: (part, text) => controls.typeEditText(part, text),
    editText: (part) => controls.editText(part),
    setImageVisible: (part, visible) => controls.setImageVisible(part, visible),
    translate,
    describeChart(text) {
      chartDescription = text;
      if (controls) canvas.setAttribute('aria-description', text);
    },
    announce: (text) => announcer.announce(text),
    // The boxes whose new text must show from its start, before a frame is shown.
    beforePaint: () => controls && controls.scrollEditsToStart(),
    showError,
    // The first frame is on the canvas.
    shown: markReady,
  };
}
