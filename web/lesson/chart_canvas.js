// The chart's frames on its canvas: the module's pixels put in the boxes that changed, and the texts
// the browser draws over them, each with what the frame paints over it. It keeps to the canvas it is
// given (an element's or an OffscreenCanvas) and the scratch canvas it makes with newCanvas(), so that
// it can run wherever the canvas lives.
import { intersects, mergedBoxes } from './chart_boxes.js';
import { createInkCache, createPen, keptCovers, placedText, samePlacedText } from './chart_texts.js';

// The chart's size in CSS pixels, as the chart's style gives it (raster/chart_style.h): what the canvas
// is made at before the form's description arrives with the same figures.
export const chartSize = {width: 1025, height: 713};

// chartWidth: the chart's width in CSS pixels, which the frame's width divides into device pixels.
// Every pixel the chart paints is opaque: an opaque canvas spares the browser premultiplying and
// blending the whole frame. desynchronized: a low-latency canvas of the page; context: the canvas's 2d
// context where it was taken already.
export class ChartCanvas {
  constructor(canvas, chartWidth, newCanvas, {desynchronized = false, context = null} = {}) {
    this.canvas = canvas;
    this.chartWidth = chartWidth;
    this.context = context || canvas.getContext('2d', {alpha: false, desynchronized});
    this.pen = createPen(this.context);
    this.inks = createInkCache();
    // Where a text's cover is put together before it goes over the text: it only ever grows, so that
    // a cover costs no new canvas.
    this.coverCanvas = newCanvas();
    this.coverContext = this.coverCanvas.getContext('2d');
    // The frame's pixels as an ImageData over the module's memory, made again only when the frame's
    // size or place changes (or the memory grows, which gives it a new buffer): no copy, no garbage
    // per frame.
    this.frameImage = null;
    // What the canvas shows of the last frame's texts (placedText's), or null while it shows no frame
    // to paint over: none yet, a canvas of another size, or one the browser gave back blank.
    this.shownTexts = null;
    // The ink boxes of the last frame's texts, in CSS pixels: {text, x, y, width, height}.
    this.shownInk = [];
    // The bytes of the covers of shownTexts, which the module's memory holds only until its next frame.
    this.shownCovers = null;
  }

  // rgba: the frame's pixels; texts: the frame's texts (web/bridge.h), covers: their covers' pixels;
  // changed: the boxes that may differ from the last frame's, four numbers each.
  show(rgba, width, height, texts, covers, changed) {
    if (this.canvas.width !== width || this.canvas.height !== height) this.shownTexts = null;
    const context = this.contextFor(width, height);
    const image = this.imageOver(rgba, width, height);
    const scale = width / this.chartWidth;
    const placed = texts.map((text) => placedText(this.inks.of(this.pen, text), text, covers, scale, width, height));
    const plan = this.shownTexts === null ? {boxes: [[0, 0, width, height]], redraw: placed.map(() => true)}
                                          : repaintPlan(this.shownTexts, placed, changed);
    // Until the texts are drawn again the canvas shows no whole frame.
    this.shownTexts = null;
    context.setTransform(1, 0, 0, 1, 0, 0);
    for (const box of plan.boxes) {
      context.putImageData(image, 0, 0, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    }
    placed.forEach((text, i) => {
      if (plan.redraw[i]) this.drawText(text, context, scale);
    });
    context.setTransform(1, 0, 0, 1, 0, 0);
    this.shownCovers = keptCovers(placed, this.shownCovers);
    this.shownTexts = placed;
    this.shownInk = placed.map((text) => text.ink);
  }

  // Whether the canvas shows a frame the next one can paint over.
  showsFrame() {
    return this.shownTexts !== null;
  }

  // The browser dropped the canvas's pixels.
  lost() {
    this.shownTexts = null;
  }

  // The fonts changed: the texts' ink is measured again.
  forgetInk() {
    this.inks.clear();
  }

  texts() {
    return this.shownInk.map((ink) => Object.assign({}, ink));
  }

  // The canvas's pixels as they stand: {width, height, data} of an ImageData.
  pixels() {
    return this.context.getImageData(0, 0, this.canvas.width, this.canvas.height);
  }

  contextFor(width, height) {
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.pen.forget();
    }
    const context = this.context;
    context.textAlign = 'center';
    context.textBaseline = 'alphabetic';
    return context;
  }

  imageOver(rgba, width, height) {
    const image = this.frameImage;
    if (image === null || image.width !== width || image.height !== height ||
        image.data.buffer !== rgba.buffer || image.data.byteOffset !== rgba.byteOffset) {
      this.frameImage = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4), width, height);
    }
    return this.frameImage;
  }

  drawText({text, cover}, context, scale) {
    context.setTransform(scale, 0, 0, scale, 0, 0);
    this.pen.useFont(text.font);
    context.fillStyle = text.color;
    context.fillText(text.text, text.x, text.y);
    if (!cover) return;
    // drawImage lets the cover's transparent pixels leave the text as it is, which putImageData
    // would not.
    const {width, height} = cover;
    if (this.coverCanvas.width < width || this.coverCanvas.height < height) {
      this.coverCanvas.width = Math.max(this.coverCanvas.width, width);
      this.coverCanvas.height = Math.max(this.coverCanvas.height, height);
    }
    this.coverContext.putImageData(new ImageData(cover.bytes, width, height), 0, 0);
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.drawImage(this.coverCanvas, 0, 0, width, height, cover.left, cover.top, width, height);
  }
}

// Which boxes of the frame go to the canvas, and which texts are drawn again over them. The canvas
// keeps the last frame's pixels and texts (shown); a pixel the module did not change keeps its value
// unless a text over it changes, so the boxes are the changed ones and the regions of the texts that
// differ, and every text whose region meets a box is drawn again (which may add its region), in the
// frame's order.
function repaintPlan(shown, placed, changed) {
  const boxes = mergedBoxes(changed);
  const redraw = placed.map((text, i) => i >= shown.length || !samePlacedText(shown[i], text));
  for (let i = 0; i < shown.length; ++i) {
    if (i >= placed.length || redraw[i]) boxes.push(shown[i].region);
  }
  placed.forEach((text, i) => {
    if (redraw[i]) boxes.push(text.region);
  });
  for (let grown = true; grown;) {
    grown = false;
    placed.forEach((text, i) => {
      if (redraw[i] || !boxes.some((box) => intersects(box, text.region))) return;
      redraw[i] = true;
      boxes.push(text.region);
      grown = true;
    });
  }
  return {boxes, redraw};
}
