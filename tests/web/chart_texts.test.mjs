// The chart's texts from one frame to the next, without a browser: a text's cover comes in the module's
// memory, which the next frame writes over, so what the canvas shows of it must be its own copy for the
// next frame to be compared with (web/lesson/chart_texts.js).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keptCovers, placedText, samePlacedText } from '../../web/lesson/chart_texts.js';

const ink = {left: 4, right: 4, ascent: 8, descent: 2};
const font = '13px "Lesson Sans"';

// A frame's texts as web/bridge.js reads them, over covers: one pixel is four bytes.
function frameTexts(covers, specs) {
  return specs.map(({text, cover}) =>
    placedText(ink, {x: 50, y: 20, text, font, color: '#000000', cover}, covers, 1, 200, 100));
}

// The module's memory: the covers of a frame, a 2 x 2 cover of one value at a pixel offset (3: bytes
// 12 to 27).
function moduleMemory(fill, offset = 3) {
  const memory = new Uint8Array(64);
  memory.fill(fill, 4 * offset, 4 * offset + 16);
  return memory;
}

const covered = (offset = 3) => ({offset, left: 48, top: 10, width: 2, height: 2});

test('texts: a kept cover outlasts the memory its frame came in', () => {
  const memory = moduleMemory(7);
  const shown = frameTexts(memory, [{text: 'x0', cover: covered()}]);
  keptCovers(shown, null);
  memory.fill(9, 12, 28);  // the next frame's covers over the same bytes
  assert.deepEqual([...shown[0].cover.bytes], Array(16).fill(7));
});

const cases = [
  ['the same text with the same cover is the same', [{text: 'x0', cover: covered()}], 7,
   [{text: 'x0', cover: covered()}], 7, true],
  ['a cover with other pixels is another text', [{text: 'x0', cover: covered()}], 7,
   [{text: 'x0', cover: covered()}], 8, false],
  ['the same cover from elsewhere in the memory is the same', [{text: 'x0', cover: covered()}], 7,
   [{text: 'x0', cover: covered(6)}], 7, true],
  ['a text that lost its cover is another text', [{text: 'x0', cover: covered()}], 7, [{text: 'x0'}], 7, false],
  ['a text that gained a cover is another text', [{text: 'x0'}], 7, [{text: 'x0', cover: covered()}], 7, false],
  ['another text with the same cover is another text', [{text: 'x0', cover: covered()}], 7,
   [{text: 'x1', cover: covered()}], 7, false],
];

for (const [what, before, beforeFill, after, afterFill, same] of cases) {
  test(`texts: ${what}, the next frame written over the last`, () => {
    const memory = moduleMemory(beforeFill);
    const shown = frameTexts(memory, before);
    keptCovers(shown, null);
    memory.fill(0);
    memory.set(moduleMemory(afterFill, after[0].cover?.offset ?? 3));
    const next = frameTexts(memory, after);
    assert.equal(samePlacedText(shown[0], next[0]), same);
  });
}

test('texts: one store keeps frame after frame, growing when a frame\'s covers need more room', () => {
  const memory = new Uint8Array(256);
  for (let i = 0; i < memory.length; ++i) memory[i] = i;
  const small = frameTexts(memory, [{text: 'a', cover: {offset: 0, left: 0, top: 0, width: 1, height: 2}}]);
  const store = keptCovers(small, null);
  const again = frameTexts(memory, [{text: 'a', cover: {offset: 1, left: 0, top: 0, width: 1, height: 1}}]);
  assert.equal(keptCovers(again, store), store);
  const both = frameTexts(memory, [{text: 'a', cover: {offset: 2, left: 0, top: 0, width: 2, height: 2}},
                                   {text: 'b', cover: {offset: 10, left: 5, top: 0, width: 3, height: 1}}]);
  const grown = keptCovers(both, store);
  assert.ok(grown.length >= 28);
  assert.deepEqual([...both[0].cover.bytes], [...memory.subarray(8, 24)]);
  assert.deepEqual([...both[1].cover.bytes], [...memory.subarray(40, 52)]);
});
