// A horizontal bar as the desktop style lays one out 17 pixels high, moved by keys, pointer and wheel.
// It never moves itself: every step is a request to the form, which answers with the position to show
// (showBarPosition).
import { partElement } from './part_element.js';

// Arrows of 14 pixels, a thumb of 26.
const ARROW_WIDTH = 14;
const THUMB_WIDTH = 26;
// Holding an arrow or the track repeats its step, after a pause, as on the desktop.
const REPEAT_DELAY_MS = 500;
const REPEAT_INTERVAL_MS = 50;
// How far a wheel or a touchpad must turn, in pixels, for one step of a bar.
const WHEEL_STEP = 40;

// Where the thumb stands for a position, in pixels from the track's start, and which position a thumb
// at an offset gives: both rounded to the nearest as the desktop style rounds them.
function sliderOffset(bar, position) {
  const range = bar.max - bar.min;
  const span = bar.trackWidth - THUMB_WIDTH;
  if (range <= 0 || span <= 0) return 0;
  return Math.floor((2 * (position - bar.min) * span + range) / (2 * range));
}

function positionAt(bar, offset) {
  const range = bar.max - bar.min;
  const span = bar.trackWidth - THUMB_WIDTH;
  if (span <= 0 || offset <= 0) return bar.min;
  if (offset >= span) return bar.max;
  return bar.min + Math.floor((2 * offset * range + span) / (2 * span));
}

// requestPosition(index, position) asks the form to move the bar. The thumb goes there at once, held
// within the bar's range as the form holds it, so that the next key steps on from it while the form
// (perhaps in a worker) is still busy with this one; the form's answer shows the same position.
export function buildScrollBar(part, index, {requestPosition}) {
  const bar = barElements(part, index);
  bar.request = (position) => {
    const held = Math.min(bar.max, Math.max(bar.min, position));
    if (held === bar.position) return;
    bar.position = held;
    showBarPosition(bar);
    requestPosition(index, held);
  };
  showBarPosition(bar);
  listenToKeys(bar);
  listenToPointer(bar);
  listenToWheel(bar);
  return bar;
}

// The thumb moves by a transform, which the browser composites again without laying the page out. A
// reader says the value text ("a = 0,2"), the lesson's value rather than the position. Only what
// changed is set: the form's answer to a step the thumb shows already brings the value text alone,
// and a step smaller than a pixel leaves the thumb where it is.
export function showBarPosition(bar) {
  const {shown} = bar;
  const offset = sliderOffset(bar, bar.position);
  if (shown.offset !== offset) {
    shown.offset = offset;
    bar.thumb.style.transform = 'translateX(' + offset + 'px)';
  }
  if (shown.position !== bar.position) {
    shown.position = bar.position;
    bar.element.setAttribute('aria-valuenow', bar.position);
  }
  if (bar.valueText && shown.valueText !== bar.valueText) {
    shown.valueText = bar.valueText;
    bar.element.setAttribute('aria-valuetext', bar.valueText);
  }
}

function barElements(part, index) {
  const element = partElement('div', 'scrollbar', part);
  element.tabIndex = 0;
  element.hidden = !part.visible;
  // What a user setting a value expects, and what readers offer their value commands for; a scroll bar
  // would be something that scrolls a view.
  element.setAttribute('role', 'slider');
  element.setAttribute('aria-orientation', 'horizontal');
  element.setAttribute('aria-controls', 'Chart1');
  element.setAttribute('aria-label', part.accessibleName);
  element.setAttribute('aria-valuemin', part.min);
  element.setAttribute('aria-valuemax', part.max);
  element.setAttribute('aria-valuenow', 0);

  const [left, track, thumb, right] = ['arrow-left', 'track', 'thumb', 'arrow-right'].map((className) => {
    const piece = document.createElement('div');
    piece.className = className;
    return piece;
  });
  track.appendChild(thumb);
  element.append(left, track, right);

  const trackWidth = Math.max(0, part.width - 2 * ARROW_WIDTH);
  left.style.width = right.style.width = ARROW_WIDTH + 'px';
  track.style.left = ARROW_WIDTH + 'px';
  track.style.width = trackWidth + 'px';
  thumb.style.width = Math.min(THUMB_WIDTH, trackWidth) + 2 + 'px';  // and its two side lines
  return {
    kind: 'scrollbar', index, element, left, track, thumb, right,
    min: part.min, max: part.max, position: 0, trackWidth,
    shown: {offset: null, position: 0, valueText: null},  // what the elements show (showBarPosition)
    repeat: 0, drag: null, pointer: null, wheel: 0,
  };
}

function listenToKeys(bar) {
  bar.element.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const steps = {ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: -1, PageDown: 1};
    if (event.key in steps) bar.request(bar.position + steps[event.key]);
    else if (event.key === 'Home') bar.request(bar.min);
    else if (event.key === 'End') bar.request(bar.max);
    else return;
    event.preventDefault();  // the page itself must not scroll
  });
}

function listenToPointer(bar) {
  const element = bar.element;
  element.addEventListener('pointerdown', (event) => {
    if ((event.button !== 0 && event.button !== 1) || bar.pointer !== null) return;
    takePointer(bar, event);
    pressed(bar, event);
  });
  element.addEventListener('pointermove', (event) => {
    if (event.pointerId !== bar.pointer) return;
    notePointer(bar, event);
    if (bar.drag === null) return;
    // The position under the thumb, once for every move the browser reports; nothing when it is the
    // position the bar already has.
    const position = positionAt(bar, trackX(bar, event) - bar.drag.grab);
    if (position !== bar.position) bar.request(position);
  });
  const release = (event) => {
    if (event.pointerId !== bar.pointer) return;
    bar.pointer = null;
    bar.drag = null;
    stopRepeat(bar);
  };
  element.addEventListener('pointerup', release);
  element.addEventListener('pointercancel', release);
  element.addEventListener('lostpointercapture', release);
  element.addEventListener('contextmenu', (event) => event.preventDefault());
  // No autoscroll or paste from the middle button: it drags the thumb.
  element.addEventListener('mousedown', (event) => {
    if (event.button === 1) event.preventDefault();
  });
}

// The bar follows this pointer alone until it is released, wherever it goes, even when it was pressed
// beside the bar.
function takePointer(bar, event) {
  event.preventDefault();
  bar.element.focus({preventScroll: true});
  bar.pointer = event.pointerId;
  try {
    bar.element.setPointerCapture(event.pointerId);
  } catch (error) {
    // a pointer that is already gone: the release will come all the same
  }
  notePointer(bar, event);
}

// Whether the bar can take another pointer: it follows one at a time.
export function barIsFree(bar) {
  return bar.pointer === null && !bar.element.hidden;
}

// The thumb's box on the screen, in CSS pixels of the viewport: what a finger near it takes.
export function thumbBox(bar) {
  return bar.thumb.getBoundingClientRect();
}

// A finger or a pen pressed on or near the thumb drags it from where it was pressed, so that the thumb
// keeps its distance from the finger and does not jump.
export function grabThumb(bar, event) {
  takePointer(bar, event);
  bar.drag = {grab: trackX(bar, event) - sliderOffset(bar, bar.position)};
}

// What a press of the pointer does where it lands.
function pressed(bar, event) {
  const {left, right, track, thumb} = bar;
  const target = event.pointerType === 'mouse' ? event.target : pieceAlong(bar, event.clientX);
  if (event.button === 1 && (target === track || target === thumb)) {
    // The middle button puts the thumb's middle under the pointer and drags it from there, as the
    // desktop style does.
    bar.drag = {grab: THUMB_WIDTH / 2};
    bar.request(positionAt(bar, trackX(bar, event) - bar.drag.grab));
  } else if (event.button !== 0) {
    return;
  } else if (target === thumb) {
    bar.drag = {grab: trackX(bar, event) - sliderOffset(bar, bar.position)};
  } else if (target === left || target === right) {
    repeatStep(bar, target === left ? -1 : 1, () => under(target, bar));
  } else if (target === track) {
    const towards = trackX(bar, event) < sliderOffset(bar, bar.position) ? -1 : 1;
    // Steps go on until the thumb has reached the pointer.
    repeatStep(bar, towards, () => {
      if (!under(track, bar)) return false;
      const at = bar.lastX - track.getBoundingClientRect().left;
      const thumbLeft = sliderOffset(bar, bar.position);
      return towards < 0 ? at < thumbLeft : at >= thumbLeft + THUMB_WIDTH;
    });
  }
}

// The wheel over a bar moves it by 1, whatever the size of the turn, as on the desktop; a touchpad's
// small movements add up to a step first.
function listenToWheel(bar) {
  bar.element.addEventListener('wheel', (event) => {
    event.preventDefault();
    const delta = Math.abs(event.deltaY) >= Math.abs(event.deltaX) ? event.deltaY : event.deltaX;
    bar.wheel += event.deltaMode === 0 ? delta : delta * WHEEL_STEP;  // pixels, or lines and pages
    if (Math.abs(bar.wheel) < WHEEL_STEP) return;
    const step = Math.sign(bar.wheel);
    bar.wheel = 0;
    bar.request(bar.position + step);
  }, {passive: false});
}

// The part of the bar at x, as the bar lies along it: a finger's press counts where its middle is,
// whichever part the browser's touch adjustment made the event's target.
function pieceAlong(bar, x) {
  const thumb = bar.thumb.getBoundingClientRect();
  const track = bar.track.getBoundingClientRect();
  if (x >= thumb.left && x < thumb.right) return bar.thumb;
  if (x < track.left) return bar.left;
  if (x >= track.right) return bar.right;
  return bar.track;
}

function notePointer(bar, event) {
  bar.lastX = event.clientX;
  bar.lastY = event.clientY;
}

function trackX(bar, event) {
  return event.clientX - bar.track.getBoundingClientRect().left;
}

function under(element, bar) {
  const box = element.getBoundingClientRect();
  return bar.lastX >= box.left && bar.lastX < box.right && bar.lastY >= box.top && bar.lastY < box.bottom;
}

function stopRepeat(bar) {
  clearTimeout(bar.repeat);
  bar.repeat = 0;
}

// One step now and, after a pause, one every interval while the pointer is held: steps pause while it
// no longer asks for them (off the arrow, the thumb under it) and go on when it does again.
function repeatStep(bar, step, stillWanted) {
  bar.request(bar.position + step);
  const again = (delay) => {
    bar.repeat = setTimeout(() => {
      if (stillWanted()) bar.request(bar.position + step);
      again(REPEAT_INTERVAL_MS);
    }, delay);
  };
  again(REPEAT_DELAY_MS);
}
