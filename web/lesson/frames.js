// The page's frames: work that waits for the next time the screen is drawn, and the chart's paint,
// asked for at most once a frame, with promises for whoever waits until it has been shown.

// A page out of sight gets no animation frames; what waits for one is done all the same.
export function inNextFrame(callback) {
  if (document.visibilityState === 'hidden') setTimeout(callback, 0);
  else requestAnimationFrame(callback);
}

// paint: paints the frame; the frame counts as shown once shown() is called.
export function createFrameLoop(paint) {
  let requested = false;
  let waiting = [];  // resolvers waiting for the next frame shown

  function request() {
    if (requested) return;
    requested = true;
    inNextFrame(() => {
      requested = false;
      paint();
    });
  }

  // Resolves once the frame asked for is shown, at once when none is.
  function next() {
    if (!requested) return Promise.resolve();
    return new Promise((resolve) => waiting.push(resolve));
  }

  function shown() {
    const resolvers = waiting;
    waiting = [];
    for (const resolve of resolvers) resolve();
  }

  return {request, next, shown};
}
