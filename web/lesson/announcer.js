// The lesson's polite live region: what the program shows in its box (the slope) is said once it
// settles, not at every step. While a key or a pointer is held the values keep coming, and a reader
// would queue them all, each out of date before it is said; so the region waits until the user lets
// go, then for a short pause with no newer value, and only then takes the last one. Fewer changes of
// the region are also fewer layouts and accessibility events on the page's main thread.

// How long a value must stand, after the user let go, before it is said: longer than the gap between
// the steps of quick key presses, shorter than a reader's own pause before it speaks.
const PAUSE_MS = 400;

// region: the live region's element, or null (nothing is said).
export function createAnnouncer(region) {
  const keysHeld = new Set();
  const pointersHeld = new Set();
  let pending = null;  // the text waiting to be said
  let timer = 0;

  const held = () => keysHeld.size > 0 || pointersHeld.size > 0;

  function say() {
    timer = 0;
    if (pending === null || held()) return;
    if (region && region.textContent !== pending) region.textContent = pending;
    pending = null;
  }

  function waitForPause() {
    clearTimeout(timer);
    timer = held() || pending === null ? 0 : setTimeout(say, PAUSE_MS);
  }

  // Listened for before the controls see them, so that a step's value is held from its very key.
  const options = {capture: true, passive: true};
  window.addEventListener('keydown', (event) => keysHeld.add(event.code || event.key), options);
  window.addEventListener('keyup', (event) => {
    keysHeld.delete(event.code || event.key);
    waitForPause();
  }, options);
  window.addEventListener('pointerdown', (event) => pointersHeld.add(event.pointerId), options);
  for (const type of ['pointerup', 'pointercancel']) {
    window.addEventListener(type, (event) => {
      pointersHeld.delete(event.pointerId);
      waitForPause();
    }, options);
  }
  // A page that loses the keyboard or goes out of sight gets no release of what was held.
  const letGo = () => {
    keysHeld.clear();
    pointersHeld.clear();
    waitForPause();
  };
  window.addEventListener('blur', letGo);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') letGo();
  });

  return {
    // A new value to say once it settles; a newer one before then replaces it.
    announce(text) {
      pending = String(text);
      waitForPause();
    },
  };
}
