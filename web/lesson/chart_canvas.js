// The chart's frames on its canvas: the module's pixels put in the boxes that changed, and the texts
// the browser draws over them, each with what the frame paints over it. It keeps to the canvas it is
// given (an element's or an OffscreenCanvas) and the scratch canvas it makes with newCanvas(), so that
// it can run wherever the canvas lives.
import { intersects, mergedBoxes } from './chart_boxes.js';
import { createInkCache, createPen, placedText, samePlacedText } from './chart_texts.js';

// chartWidth: the chart's width in CSS pixels, which the frame's width divides into device pixels.
export function createChart(canvas, chartWidth, newCanvas) {
  let pen = null;
  const inks = createInkCache();
  // Where a text's cover is put together before it goes over the text.
  const coverCanvas = newCanvas();
  // The frame's pixels as an ImageData over the module's memory, made again only when the frame's
  // size or place changes (or the memory grows, which gives it a new buffer): no copy, no garbage per
  // frame.
  let frameImage = null;
  // What the canvas shows of the last frame's texts (placedText's), or null while it shows no frame
  // to paint over: none yet, a canvas of another size, or one the browser gave back blank.
  let shownTexts = null;
  // The ink boxes of the texts of the last frame shown, in CSS pixels: {text, x, y, width, height}.
  let shownInk = [];

  // Every pixel the chart paints is opaque: an opaque canvas spares the browser premultiplying and
  // blending the whole frame. A desynchronized (low-latency) one goes to the screen by a path of its
  // own rather than with the page's commit, which spares Chromium's main thread about a millisecond a
  // frame.
  function contextFor(width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      if (pen) pen.forget();
    }
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    if (!pen) pen = createPen(context);
    context.textAlign = 'center';
    context.textBaseline = 'alphabetic';
    return context;
  }

  function imageOver(rgba, width, height) {
    if (frameImage === null || frameImage.width !== width || frameImage.height !== height ||
        frameImage.data.buffer !== rgba.buffer || frameImage.data.byteOffset !== rgba.byteOffset) {
      frameImage = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4), width, height);
    }
    return frameImage;
  }

  function drawText({text, cover}, context, scale) {
    context.setTransform(scale, 0, 0, scale, 0, 0);
    pen.useFont(text.font);
    context.fillStyle = text.color;
    context.fillText(text.text, text.x, text.y);
    if (!cover) return;
    // drawImage lets the cover's transparent pixels leave the text as it is, which putImageData
    // would not.
    coverCanvas.width = cover.image.width;
    coverCanvas.height = cover.image.height;
    coverCanvas.getContext('2d').putImageData(cover.image, 0, 0);
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.drawImage(coverCanvas, cover.left, cover.top);
  }

  // rgba: the frame's pixels; texts: the frame's texts (web/bridge.h), covers: their covers' pixels;
  // changed: the boxes that may differ from the last frame's, four numbers each.
  function show(rgba, width, height, texts, covers, changed) {
    if (canvas.width !== width || canvas.height !== height) shownTexts = null;
    const context = contextFor(width, height);
    const image = imageOver(rgba, width, height);
    const scale = width / chartWidth;
    const placed = texts.map((text) => placedText(inks.of(pen, text), text, covers, scale, width, height));
    const plan = shownTexts === null ? {boxes: [[0, 0, width, height]], redraw: placed.map(() => true)}
                                     : repaintPlan(shownTexts, placed, changed);
    // Until the texts are drawn again the canvas shows no whole frame.
    shownTexts = null;
    context.setTransform(1, 0, 0, 1, 0, 0);
    for (const box of plan.boxes) {
      context.putImageData(image, 0, 0, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    }
    placed.forEach((text, i) => {
      if (plan.redraw[i]) drawText(text, context, scale);
    });
    context.setTransform(1, 0, 0, 1, 0, 0);
    shownTexts = placed;
    shownInk = placed.map((text) => text.ink);
  }

  return {
    show,
    // Whether the canvas shows a frame the next one can paint over.
    showsFrame: () => shownTexts !== null,
    // The browser dropped the canvas's pixels.
    lost() {
      shownTexts = null;
    },
    // The fonts changed: the texts' ink is measured again.
    forgetInk: () => inks.clear(),
    texts: () => shownInk.map((ink) => Object.assign({}, ink)),
  };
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
