// The merging of the frame's changed boxes into the few that go to the canvas, without a browser: the
// module's boxes as web/lesson/chart_boxes.js gets them (four numbers a box) and the boxes it keeps
// (web/lesson/package.json tells node that the page's .js files are modules).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { mergedBoxes } from '../../web/lesson/chart_boxes.js';

const cases = [
  ['nothing changed', [], []],
  ['empty boxes are left out', [5, 5, 5, 9, 0, 7, 64, 7], []],
  ['an unfinished box at the end is left out', [0, 0, 10, 10, 20, 20, 30], [[0, 0, 10, 10]]],
  ['boxes of a strip within the gap go as one', [0, 0, 10, 10, 2, 42, 12, 50], [[0, 0, 12, 50]]],
  // Three boxes of one strip: the first two go as one only while the second starts within 32 rows of
  // the first's end, and only then does the third join them.
  ['a strip\'s boxes just within the gap', [0, 0, 64, 10, 1, 100, 64, 110, 2, 42, 64, 50], [[0, 0, 64, 110]]],
  ['a strip\'s boxes just beyond the gap', [0, 0, 64, 10, 1, 100, 64, 110, 2, 43, 64, 50],
   [[0, 0, 64, 10], [1, 43, 64, 110]]],
  ['a strip\'s boxes are taken from the top', [0, 40, 10, 50, 0, 0, 10, 10], [[0, 0, 10, 50]]],
  ['neighbouring strips whose union wastes nothing go as one', [0, 0, 64, 100, 64, 0, 128, 100], [[0, 0, 128, 100]]],
  ['far apart in one strip, wide boxes stay two', [0, 0, 64, 10, 0, 400, 64, 410], [[0, 0, 64, 10], [0, 400, 64, 410]]],
  ['far apart across strips, they stay two, from the left', [640, 0, 704, 300, 0, 400, 64, 700],
   [[0, 400, 64, 700], [640, 0, 704, 300]]],
  ['a union just within the waste joins', [0, 0, 64, 1, 0, 65, 64, 66], [[0, 0, 64, 66]]],
  ['a union just beyond the waste does not', [0, 0, 64, 1, 0, 66, 64, 67], [[0, 0, 64, 1], [0, 66, 64, 67]]],
  // A line aslant: each strip's box 64 x 24 starts where the last one's ends. Two neighbours join (their
  // union wastes 3072 pixels); a third beside those two would waste 6144 more, and starts a box anew.
  ['a line aslant is not put as the rectangle it spans',
   [0, 0, 64, 24, 64, 24, 128, 48, 128, 48, 192, 72, 192, 72, 256, 96],
   [[0, 0, 128, 48], [128, 48, 256, 96]]],
];

for (const [what, changed, expected] of cases) {
  test(`changed boxes: ${what}`, () => {
    assert.deepEqual(mergedBoxes(Int32Array.from(changed)), expected);
  });
}
