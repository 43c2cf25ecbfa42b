// Boxes of device pixels, [left, top, right, bottom), and the merging of the frame's changed boxes
// into the few that go to the canvas. Nothing here touches a canvas.

export function intersects(a, b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

export function united(a, b) {
  return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
}

function area(box) {
  return (box[2] - box[0]) * (box[3] - box[1]);
}

// The module's changed boxes come as one per strip of 64 device columns per series. Every box put on
// the canvas costs a call as well as its pixels, the more so where the canvas lives on a graphics
// processor: boxes of a strip that lie close together go as one, and so do neighbouring strips' boxes
// whose union adds few pixels that did not change. Without a graphics processor a call costs about as
// much as a thousand pixels, with one several times that: the waste allowed lies between, low enough
// that a line across the chart aslant, whose strips' boxes step from one to the next, is not put as
// most of the rectangle it spans.
const CHANGED_STRIP = 64;
const CHANGED_GAP = 32;
const MERGE_WASTE = 4096;  // pixels put in vain that one call fewer is worth

// changed: four numbers a box, one after the other; empty boxes are left out.
export function mergedBoxes(changed) {
  const merged = [];
  for (const boxes of stripsOf(changed).values()) merged.push(...closeTogether(boxes));
  merged.sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  const joined = [];
  for (const box of merged) {
    const last = joined.length ? joined[joined.length - 1] : null;
    if (last && area(united(last, box)) - area(last) - area(box) <= MERGE_WASTE) {
      joined[joined.length - 1] = united(last, box);
    } else {
      joined.push(box);
    }
  }
  return joined;
}

function stripsOf(changed) {
  const strips = new Map();
  for (let i = 0; i + 3 < changed.length; i += 4) {
    const box = [changed[i], changed[i + 1], changed[i + 2], changed[i + 3]];
    if (box[2] <= box[0] || box[3] <= box[1]) continue;
    const strip = Math.floor(box[0] / CHANGED_STRIP);
    if (!strips.has(strip)) strips.set(strip, []);
    strips.get(strip).push(box);
  }
  return strips;
}

// A strip's boxes, from the top, each united with those that start within the gap below it.
function closeTogether(boxes) {
  boxes.sort((a, b) => a[1] - b[1]);
  const merged = [];
  let current = boxes[0];
  for (let i = 1; i < boxes.length; ++i) {
    if (boxes[i][1] <= current[3] + CHANGED_GAP) {
      current = united(current, boxes[i]);
    } else {
      merged.push(current);
      current = boxes[i];
    }
  }
  merged.push(current);
  return merged;
}
