// What the tests and tools ask of a running lesson: window.lessonProbe(script) runs a probe script on
// the form and resolves, once the frame it asks for is shown, to its dump; window.lessonChartTexts()
// gives the ink boxes of the chart's texts as the canvas shows them.
import { ready } from './status.js';
import { runProbe } from './wasm_bridge.js';

// page: {nextFrame(), chartTexts()}.
export function offerProbe(page) {
  window.lessonProbe = (script) => ready.then(() => {
    const {status, text} = runProbe(script);
    if (status < 0) throw new Error(window.lessonError || 'the probe could not run');
    if (status !== 0) throw new Error(text);
    return page.nextFrame().then(() => text);
  });
  window.lessonChartTexts = () => page.chartTexts();
}
