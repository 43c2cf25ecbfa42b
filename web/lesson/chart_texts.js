// The chart's texts as the canvas shows them: their ink as the browser measures it, where they go with
// their covers, and whether two frames' texts look the same. Works on whatever canvas context it is
// given (a page's or a worker's), never on the page itself.
import { united } from './chart_boxes.js';

// A context with the font last set on it: a font set again is parsed again, and has the page's style
// brought up to date first. Setting a canvas's size resets its context's state (forget).
export function createPen(context) {
  let font = null;
  return {
    context,
    useFont(wanted) {
      if (font !== wanted) context.font = font = wanted;
    },
    forget() {
      font = null;
    },
  };
}

// A text's advance in a CSS font, in CSS pixels, measured on a canvas of its own, never shown.
export function textMeasure(canvas) {
  const context = canvas.getContext('2d');
  return (font, text) => {
    context.font = font;
    return context.measureText(text).width;
  };
}

// A text's ink by font and text: the same for every frame, until the fonts change (clear()).
export function createInkCache() {
  const inks = new Map();
  return {
    clear: () => inks.clear(),
    of(pen, text) {
      const key = text.font + '\n' + text.text;
      let ink = inks.get(key);
      if (!ink) {
        pen.useFont(text.font);
        const box = pen.context.measureText(text.text);
        ink = {left: box.actualBoundingBoxLeft, right: box.actualBoundingBoxRight,
               ascent: box.actualBoundingBoxAscent, descent: box.actualBoundingBoxDescent};
        inks.set(key, ink);
      }
      return ink;
    },
  };
}

// A text of the frame as the canvas will show it: the text with its cover, the box in CSS pixels that
// every pixel of its glyphs may touch (their antialiased edges included), and the device pixels that
// drawing it and its cover may change. The cover's bytes are those of the frame (covers), valid until
// the next frame; a cover the canvas keeps is copied with keptCovers.
export function placedText(ink, text, covers, scale, width, height) {
  const left = Math.floor(text.x - ink.left) - 1;
  const top = Math.floor(text.y - ink.ascent) - 1;
  const right = Math.ceil(text.x + ink.right) + 1;
  const bottom = Math.ceil(text.y + ink.descent) + 1;
  let region = [Math.max(0, Math.floor(left * scale) - 1), Math.max(0, Math.floor(top * scale) - 1),
                Math.min(width, Math.ceil(right * scale) + 1), Math.min(height, Math.ceil(bottom * scale) + 1)];
  let cover = null;
  if (text.cover) {
    const c = text.cover;
    cover = {left: c.left, top: c.top, width: c.width, height: c.height,
             bytes: new Uint8ClampedArray(covers.buffer, covers.byteOffset + 4 * c.offset, 4 * c.width * c.height)};
    region = united(region, [c.left, c.top, c.left + c.width, c.top + c.height]);
  }
  return {text, cover, region, ink: {text: text.text, x: left, y: top, width: right - left, height: bottom - top}};
}

// The covers of the texts placed, copied into store (a Uint8ClampedArray, or null), each cover's bytes
// then pointing there, so that they outlast the frame they came with: the store, grown when they need
// more room. A frame's covers are a few small boxes: one store serves frame after frame.
export function keptCovers(placed, store) {
  let bytes = 0;
  for (const {cover} of placed) bytes += cover ? cover.bytes.length : 0;
  const roomy = store !== null && store.length >= bytes;
  const kept = roomy ? store : new Uint8ClampedArray(Math.max(bytes, 2 * (store?.length ?? 0)));
  let at = 0;
  for (const {cover} of placed) {
    if (!cover) continue;
    kept.set(cover.bytes, at);
    cover.bytes = kept.subarray(at, at + cover.bytes.length);
    at += cover.bytes.length;
  }
  return kept;
}

function sameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) return false;
  }
  return true;
}

function sameCover(a, b) {
  if (a === null || b === null) return a === b;
  return a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height &&
         sameBytes(a.bytes, b.bytes);
}

export function samePlacedText(a, b) {
  return a.text.text === b.text.text && a.text.x === b.text.x && a.text.y === b.text.y &&
         a.text.font === b.text.font && a.text.color === b.text.color && sameCover(a.cover, b.cover);
}
