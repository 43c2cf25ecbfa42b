// What the tests, tools and the bench ask of a running lesson: window.lessonProbe(script) runs a probe
// script on the form and resolves, once the frame it asks for is shown, to its dump;
// window.lessonChartTexts() gives the ink boxes of the chart's texts as the canvas shows them,
// window.lessonChartPixels() the canvas's pixels once everything asked for is painted, and
// window.lessonSettled() resolves then; window.lessonCounts() the handler runs, frames and skipped
// positions so far, the wasm memory's size, and whether the lesson runs in a worker.
import { ready } from './status.js';

// lesson: {probe(script), settled(), chartPixels(), chartTexts(), counts()}, each a promise.
export function offerProbe(lesson) {
  window.lessonProbe = (script) => ready.then(() => lesson.probe(script)).then(({status, text}) => {
    if (status < 0) throw new Error(window.lessonError || 'the probe could not run');
    if (status !== 0) throw new Error(text);
    return text;
  });
  window.lessonChartTexts = () => lesson.chartTexts();
  window.lessonChartPixels = () => lesson.chartPixels();
  window.lessonSettled = () => ready.then(() => lesson.settled());
  window.lessonCounts = () => lesson.counts();
}
