// The lesson where its wasm module runs (the lesson's worker, or the page's main thread): what the user
// asks for waits in a queue for the next frame, which runs it and then paints the chart once. A bar's
// position that a newer one of the same bar overtook before its frame is skipped, as a desktop bar
// reports fewer positions than the mouse passed; so the handlers never run more often than frames are
// drawn, and a slow machine drops positions rather than falling behind the finger.
import * as wasm from './wasm_bridge.js';

// nextFrame(callback): calls back once before the next time the screen is drawn. beforePaint: what
// must be done in a frame before the chart is painted.
export function createLessonRunner({nextFrame, beforePaint = () => {}}) {
  const queue = [];  // {part, position} of a bar, or {run} of another action, in the user's order
  let scheduled = false;
  let inFrame = false;
  let paintWanted = false;
  let ratio = 1;
  let paintedRatio = 0;
  let chart = null;  // the ChartCanvas the frames go to
  let running = null;  // the action being run
  let settledWaiters = [];
  // For the bench: the actions run, the frames painted, the positions skipped and asked for, and the
  // milliseconds from each of the last 1000 positions asked for to the end of the frame that painted
  // it (or a newer one).
  const counts = {handlerRuns: 0, frames: 0, skipped: 0, asked: 0, moveToFrame: []};
  const askedAt = [];  // when the positions since the last frame were asked for

  function schedule() {
    if (scheduled) return;
    scheduled = true;
    nextFrame(frame);
  }

  function idle() {
    return !scheduled && !paintWanted && queue.length === 0;
  }

  function frame() {
    scheduled = false;
    runQueued();
    if (paintWanted || (chart !== null && ratio !== paintedRatio && wasm.isStarted())) paint();
    if (idle()) release();
  }

  function runQueued() {
    inFrame = true;
    try {
      for (const action of queue.splice(0)) {
        ++counts.handlerRuns;
        running = action;
        if (action.run) action.run();
        else wasm.requestPosition(action.part, action.position);
      }
    } finally {
      running = null;
      inFrame = false;
    }
  }

  function paint() {
    beforePaint();
    paintWanted = false;
    paintedRatio = ratio;
    // A canvas that shows no frame gets one painted from nothing, with all its texts.
    wasm.paint(ratio, chart === null || !chart.showsFrame());
    ++counts.frames;
    const now = performance.timeOrigin + performance.now();
    for (const at of askedAt.splice(0)) counts.moveToFrame.push(now - at);
    if (counts.moveToFrame.length > 1000) counts.moveToFrame.splice(0, counts.moveToFrame.length - 1000);
  }

  function release() {
    const waiters = settledWaiters;
    settledWaiters = [];
    for (const resolve of waiters) resolve();
  }

  function enqueue(action) {
    queue.push(action);
    schedule();
  }

  return {
    counts,
    // The bar's position being run, if it is one: {part, position}.
    running: () => running,
    useChart(canvas) {
      chart = canvas;
    },
    // The wasm side asks for a frame (web/bridge.h's lesson_request_paint).
    requestPaint() {
      paintWanted = true;
      if (!inFrame) schedule();
    },
    // at: when the user asked for it (performance.timeOrigin + performance.now() of the page).
    requestPosition(part, position, at = performance.timeOrigin + performance.now()) {
      askedAt.push(at);
      ++counts.asked;
      const last = queue[queue.length - 1];
      if (last && last.part === part) {
        last.position = position;
        ++counts.skipped;
        return;
      }
      enqueue({part, position});
    },
    click(part) {
      enqueue({run: () => wasm.click(part)});
    },
    // Another action in the user's order, such as a change of the decimal separator.
    later(run) {
      enqueue({run});
    },
    // The device pixel ratio the chart is to be painted at; a new one repaints it.
    setRatio(wanted) {
      ratio = wanted;
      if (ratio !== paintedRatio) schedule();
    },
    ratio: () => ratio,
    // The canvas dropped its pixels: the next frame paints everything.
    repaint() {
      paintWanted = true;
      schedule();
    },
    // Before the first frame: runs the moves script and paints its frame, then the reset script, so that
    // the first move of each bar finds its code compiled and its memory grown. The frame of the start
    // is then painted over that one in the same task, so that the screen never shows it.
    warmUp(moves, reset) {
      wasm.runProbe(moves);
      wasm.paint(ratio, true);
      wasm.runProbe(reset);
      paintWanted = true;
      paint();
      counts.frames = 0;
      if (!inFrame) schedule();
    },
    // Runs a probe script after what the user asked for before it; its dump, or why it was refused.
    probe(script) {
      runQueued();
      return wasm.runProbe(script);
    },
    // Resolves once everything asked for has run and its frame is on the canvas.
    settled() {
      if (idle()) return Promise.resolve();
      return new Promise((resolve) => settledWaiters.push(resolve));
    },
  };
}
