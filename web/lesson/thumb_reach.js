// A finger or a pen takes a bar's thumb when it lands on it or near it, wherever on the bar or beside it
// the browser puts the press: a fingertip covers far more than the drawn thumb, above all on a small
// screen that shows the whole window shrunk. The thumb is drawn as on the desktop; only the area that
// takes it is larger. A mouse is left to the bar's own handling, pixel for pixel.
import { barIsFree, grabThumb, thumbBox } from './scroll_bar.js';

// How far beyond the drawn thumb a press still takes it, in the screen's device-independent pixels:
// half of a fingertip's 9 mm (34 such pixels at their 96 an inch).
const REACH = 17;

// The reach in the page's CSS pixels: a page shown shrunk (a phone fits the whole window to its width)
// or zoomed in by a pinch needs more or fewer of them for the same width under the finger.
function reachInPagePixels() {
  const scale = window.visualViewport ? window.visualViewport.scale : 1;
  return REACH / (Number.isFinite(scale) && scale > 0 ? scale : 1);
}

function inside(box, x, y) {
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// How far (x, y) lies from the box, the larger of the two distances along the axes: 0 inside it.
function distanceTo(box, x, y) {
  return Math.max(box.left - x, x - box.right, box.top - y, y - box.bottom, 0);
}

// The bar whose thumb a press at (x, y) takes, or null. A press on a bar takes that bar's thumb or
// none: a press on the track far from the thumb pages it as on the desktop. A press beside every bar
// takes the nearest thumb within reach.
export function barTakenAt(bars, x, y) {
  const reach = reachInPagePixels();
  const on = bars.find((bar) => !bar.element.hidden && inside(bar.element.getBoundingClientRect(), x, y));
  const candidates = on ? [on] : bars;
  let nearest = null;
  let nearestDistance = Infinity;
  for (const bar of candidates) {
    if (!barIsFree(bar)) continue;
    const distance = distanceTo(thumbBox(bar), x, y);
    if (distance <= reach && distance < nearestDistance) {
      nearest = bar;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Watches the presses of fingers and pens on plane, before any control sees them. A press that takes a
// thumb goes to its bar alone; one on another control (a button, the edit box) stays that control's.
export function listenForThumbReach(plane, bars) {
  let tookTouch = false;
  plane.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch' && event.pointerType !== 'pen') return;
    if (event.button !== 0) return;
    const target = event.target instanceof Element ? event.target : null;
    if (target && target.closest('button, input')) return;
    const bar = barTakenAt(bars, event.clientX, event.clientY);
    if (bar === null) return;
    event.stopPropagation();
    grabThumb(bar, event);
    tookTouch = event.pointerType === 'touch';
  }, {capture: true});
  // A finger that took a thumb from beside its bar must not pan or zoom the page as well: only its
  // touchstart, which comes right after its pointerdown, can keep the browser from doing so.
  plane.addEventListener('touchstart', (event) => {
    if (tookTouch) event.preventDefault();
    tookTouch = false;
  }, {capture: true, passive: false});
}
