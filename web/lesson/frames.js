// The page's frames: work that waits for the next time the screen is drawn.

// A page out of sight gets no animation frames; what waits for one is done all the same.
export function inNextFrame(callback) {
  if (document.visibilityState === 'hidden') setTimeout(callback, 0);
  else requestAnimationFrame(callback);
}
