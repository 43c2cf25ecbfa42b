// The lesson in its worker: the wasm module (form, handlers, graph, rasteriser) and the chart's
// canvas, which the page handed over. The page sends the user's actions; what the form sets on the
// controls goes back to it. The worker keeps the slope box's text as the form and the user last set
// it, for the form to read without asking the page.
import { ChartCanvas, chartSize } from './chart_canvas.js';
import { textMeasure } from './chart_texts.js';
import { translate } from './language.js';
import { createLessonRunner } from './lesson_runner.js';
import { warmUpScripts } from './warm_up.js';
import * as wasm from './wasm_bridge.js';

// What the desktop's edit box accepts of a text.
const EDIT_MAX_LENGTH = 32767;

let hidden = false;

// A hidden page may get no animation frames; what waits for one is done all the same.
function inNextFrame(callback) {
  if (hidden || typeof self.requestAnimationFrame !== 'function') setTimeout(callback, hidden ? 0 : 16);
  else self.requestAnimationFrame(callback);
}

// What one run of the form tells the page (the bar's value text, the box, the description, an
// answer...) goes as one message, in order, once the run is over: each message costs the page's main
// thread a task of its own.
let queued = null;  // {messages, transfer}, or null when nothing waits
function post(message, transfer = []) {
  if (queued === null) {
    queued = {messages: [], transfer: []};
    queueMicrotask(sendQueued);
  }
  queued.messages.push(message);
  queued.transfer.push(...transfer);
}
function sendQueued() {
  const {messages, transfer} = queued;
  queued = null;
  self.postMessage(messages.length === 1 ? messages[0] : {type: 'batch', messages}, transfer);
}
const showError = (message) => post({type: 'error', message: String(message)});

// The page's font for the chart's texts, which a worker does not see in the page's style sheet.
function loadFont(fontUrl) {
  if (typeof FontFace !== 'function' || !self.fonts) return Promise.resolve();
  const face = new FontFace('Lesson Sans', `local("Liberation Sans"), local("LiberationSans"), url("${fontUrl}")`);
  self.fonts.add(face);
  return face.load();
}

// What the form does to the page, as the wasm side calls it, passed on to the page as messages; the
// slope box's text kept here too, for the form to read without asking the page.
function formHandlers(init, runner, chart) {
  const edits = new Map();  // part: text
  let firstFrame = true;
  let form = null;
  // While the lesson warms up, the page is told nothing: it ends where it began.
  let warming = false;
  let described = null;  // the chart's description the page was last told
  const tell = (message) => {
    if (!warming) post(message);
  };
  const handlers = {
    build(description) {
      form = description;
      post({type: 'build', form});
    },
    setBarPosition(part, position, valueText) {
      // The page moved the thumb there itself when it asked for the position; the value text is new.
      const running = runner.running();
      const asked = running !== null && running.part === part && running.position === position;
      tell({type: 'bar', part, position, valueText, asked});
    },
    setEditText(part, text) {
      if (edits.get(part) === text) return;
      edits.set(part, text);
      tell({type: 'edit', part, text});
    },
    typeEditText(part, text) {
      edits.set(part, text.slice(0, EDIT_MAX_LENGTH));
      tell({type: 'typeEdit', part, text: edits.get(part)});
    },
    editText: (part) => edits.get(part) ?? '',
    setImageVisible: (part, visible) => tell({type: 'image', part, visible}),
    // The page's language is the worker's: the same browser languages, the same catalogues.
    translate,
    describeChart(text) {
      if (text === described) return;  // the same description: nothing to tell the page
      described = text;
      tell({type: 'describe', text});
    },
    announce: (text) => tell({type: 'announce', text}),
    textWidth: textMeasure(new OffscreenCanvas(1, 1)),
    requestPaint: runner.requestPaint,
    showChart(...frame) {
      chart.show(...frame);
      if (firstFrame) {
        firstFrame = false;
        runner.settled().then(() => post({type: 'shown'}));
      }
    },
    showError,
    started() {
      wasm.markStarted();
      wasm.setDecimalSeparator(init.separator);
      const {moves, reset} = warmUpScripts(init.program, form);
      warming = true;
      try {
        runner.warmUp(moves, reset);
      } finally {
        warming = false;
      }
      // What the start shows, said once the warm-up no longer hides it.
      if (described !== null) post({type: 'describe', text: described});
    },
  };
  return {handlers, editInput: (part, text) => edits.set(part, text)};
}

// The page's messages: actions to carry out, and questions (the probe, the pixels...) answered by id.
function listenToPage(runner, chart, editInput) {
  const answers = {
    probe: ({script}) => {
      const answer = runner.probe(script);
      return runner.settled().then(() => answer);
    },
    settled: () => runner.settled(),
    pixels: () => runner.settled().then(() => {
      const image = chart.pixels();
      return {value: {width: image.width, height: image.height, data: image.data}, transfer: [image.data.buffer]};
    }),
    texts: () => Promise.resolve(chart.texts()),
    counts: () => Promise.resolve({...runner.counts, memory: wasm.memoryBytes(), inWorker: true}),
  };
  const actions = {
    request: ({part, position, at}) => runner.requestPosition(part, position, at),
    click: ({part}) => runner.click(part),
    editInput: ({part, text}) => editInput(part, text),
    ratio: ({ratio}) => runner.setRatio(ratio),
    separator: ({separator}) => runner.later(() => wasm.setDecimalSeparator(separator)),
    hidden: (message) => {
      hidden = message.hidden;
    },
  };
  self.addEventListener('message', (event) => {
    const message = event.data;
    if (actions[message.type]) {
      actions[message.type](message);
    } else if (answers[message.type]) {
      answers[message.type](message).then((answer) => {
        const {value, transfer} = answer && answer.transfer ? answer : {value: answer, transfer: []};
        post({type: 'answer', id: message.id, value}, transfer);
      }, (error) => post({type: 'answer', id: message.id, error: String(error && error.message ? error.message : error)}));
    }
  });
}

// init: {program, script, font, separator, ratio, hidden, canvas}; context: the canvas's 2d context;
// importScript: the worker's importScripts.
export function start(init, context, importScript) {
  hidden = init.hidden;
  const runner = createLessonRunner({nextFrame: inNextFrame});
  runner.setRatio(init.ratio);
  const chart = new ChartCanvas(init.canvas, chartSize.width, () => new OffscreenCanvas(1, 1), {context});
  runner.useChart(chart);
  init.canvas.addEventListener('contextrestored', () => {
    chart.lost();
    runner.repaint();
  });
  const {handlers, editInput} = formHandlers(init, runner, chart);
  wasm.connect(handlers, {showError, fontsReady: () => loadFont(init.font)});
  globalThis.Module.locateFile = (path) => new URL(path, init.script).href;
  listenToPage(runner, chart, editInput);

  try {
    importScript(init.script);
  } catch (error) {
    // In the words the page has for a script of its own that did not load (guard.js).
    showError(`The lesson cannot start: its script ${init.program}.js did not load. ` +
              'Reload the page; if this stays, the lesson is incomplete on the server.');
  }
}
