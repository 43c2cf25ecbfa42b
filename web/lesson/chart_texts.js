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

// A text of the frame as the canvas will show it: the text with a copy of its cover, the box in CSS
// pixels that every pixel of its glyphs may touch (their antialiased edges included), and the device
// pixels that drawing it and its cover may change.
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
    const bytes = new Uint8ClampedArray(covers.buffer, covers.byteOffset + 4 * c.offset, 4 * c.width * c.height);
    cover = {left: c.left, top: c.top, image: new ImageData(bytes.slice(), c.width, c.height)};
    region = united(region, [c.left, c.top, c.left + c.width, c.top + c.height]);
  }
  return {text, cover, region, ink: {text: text.text, x: left, y: top, width: right - left, height: bottom - top}};
}

function sameCover(a, b) {
  if (a === null || b === null) return a === b;
  if (a.left !== b.left || a.top !== b.top || a.image.width !== b.image.width || a.image.height !== b.image.height) {
    return false;
  }
  const l = new Uint32Array(a.image.data.buffer), r = new Uint32Array(b.image.data.buffer);
  for (let i = 0; i < l.length; ++i) {
    if (l[i] !== r[i]) return false;
  }
  return true;
}

export function samePlacedText(a, b) {
  return a.text.text === b.text.text && a.text.x === b.text.x && a.text.y === b.text.y &&
         a.text.font === b.text.font && a.text.color === b.text.color && sameCover(a.cover, b.cover);
}
