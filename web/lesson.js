// The page side of a lesson. It builds the window's elements from the form's description, turns what
// the user does into requests to the form in the wasm module (which holds every position and runs the
// handlers), shows the chart's frames, and offers window.lessonReady, window.lessonProbe,
// window.lessonChartTexts and window.lessonError.
'use strict';

const LessonPage = (() => {
  // A bar 17 pixels high as the desktop style lays it out: arrows of 14 pixels, a thumb of 26.
  const ARROW_WIDTH = 14;
  const THUMB_WIDTH = 26;
  // Holding an arrow or the track repeats its step, after a pause, as on the desktop.
  const REPEAT_DELAY_MS = 500;
  const REPEAT_INTERVAL_MS = 50;
  // How far a wheel or a touchpad must turn, in pixels, for one step of a bar.
  const WHEEL_STEP = 40;
  // What the desktop's edit box accepts of a text.
  const EDIT_MAX_LENGTH = 32767;

  let description = null;
  const parts = [];  // by part index: {kind, element, ...}
  let chart = null;
  let chartTexts = [];
  let started = false;
  let paintRequested = false;
  let paintedRatio = 0;  // the device pixel ratio the last frame was asked for
  let framePainted = [];  // resolvers waiting for the next frame

  window.lessonError = null;
  let resolveReady;
  let rejectReady;
  const ready = new Promise((resolve, reject) => {
    resolveReady = resolve;
    rejectReady = reject;
  });
  ready.catch(() => {});  // a failed start is shown on the page; nobody need wait for it

  // The first failure stays on the page: what follows from it would only hide its cause.
  function showError(message) {
    if (window.lessonError !== null) return;
    window.lessonError = String(message);
    const banner = document.getElementById('lessonError');
    if (banner) {
      banner.textContent = window.lessonError;
      banner.hidden = false;
    }
    // Before the first frame, a failure is a start that failed (a settled promise ignores this).
    rejectReady(new Error(window.lessonError));
  }

  // Calls into the module; whatever fails there is shown, never thrown at the browser's event loop.
  function call(action) {
    if (!started) return;
    try {
      action();
    } catch (error) {
      showError('The lesson stopped: ' + (error && error.message ? error.message : error));
    }
  }

  function deviceRatio() {
    const ratio = window.devicePixelRatio;
    return Number.isFinite(ratio) && ratio > 0 ? ratio : 1;
  }

  function decimalSeparator() {
    try {
      const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
      return decimal ? decimal.value : '.';
    } catch (error) {
      return '.';
    }
  }

  // A part's element at its stored place, with the description the screen readers give it.
  function partElement(tag, className, part) {
    const element = document.createElement(tag);
    element.id = part.name;
    element.className = className;
    element.style.left = part.left + 'px';
    element.style.top = part.top + 'px';
    element.style.width = part.width + 'px';
    element.style.height = part.height + 'px';
    if (part.accessibleDescription) element.setAttribute('aria-description', part.accessibleDescription);
    return element;
  }

  // The browser's measure of the chart's texts: a canvas of its own, never shown.
  const measuring = document.createElement('canvas').getContext('2d');

  function textWidth(font, text) {
    measuring.font = font;
    return measuring.measureText(text).width;
  }

  // ---- scroll bars ----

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

  function request(bar, position) {
    call(() => Module._lesson_request_position(bar.index, position));
  }

  function stopRepeat(bar) {
    clearTimeout(bar.repeat);
    bar.repeat = 0;
  }

  // One step now and, after a pause, one every interval while the pointer is held: steps pause while it
  // no longer asks for them (off the arrow, the thumb under it) and go on when it does again.
  function repeatStep(bar, step, stillWanted) {
    request(bar, bar.position + step);
    const again = (delay) => {
      bar.repeat = setTimeout(() => {
        if (stillWanted()) request(bar, bar.position + step);
        again(REPEAT_INTERVAL_MS);
      }, delay);
    };
    again(REPEAT_DELAY_MS);
  }

  function trackX(bar, event) {
    return event.clientX - bar.track.getBoundingClientRect().left;
  }

  function buildScrollBar(part, index) {
    const element = partElement('div', 'scrollbar', part);
    element.tabIndex = 0;
    element.hidden = !part.visible;
    element.setAttribute('role', 'scrollbar');
    element.setAttribute('aria-orientation', 'horizontal');
    element.setAttribute('aria-controls', 'Chart1');
    element.setAttribute('aria-label', part.accessibleName);
    element.setAttribute('aria-valuemin', part.min);
    element.setAttribute('aria-valuemax', part.max);
    element.setAttribute('aria-valuenow', 0);

    const left = document.createElement('div');
    left.className = 'arrow-left';
    const track = document.createElement('div');
    track.className = 'track';
    const thumb = document.createElement('div');
    thumb.className = 'thumb';
    const right = document.createElement('div');
    right.className = 'arrow-right';
    track.appendChild(thumb);
    element.append(left, track, right);

    const bar = {
      kind: 'scrollbar', index, element, track, thumb,
      min: part.min, max: part.max, position: 0,
      trackWidth: Math.max(0, part.width - 2 * ARROW_WIDTH),
      repeat: 0, drag: null, pointer: null, wheel: 0,
    };
    left.style.width = right.style.width = ARROW_WIDTH + 'px';
    track.style.left = ARROW_WIDTH + 'px';
    track.style.width = bar.trackWidth + 'px';
    thumb.style.width = Math.min(THUMB_WIDTH, bar.trackWidth) + 2 + 'px';  // and its two side lines
    showBarPosition(bar);

    element.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const steps = {ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: -1, PageDown: 1};
      if (event.key in steps) request(bar, bar.position + steps[event.key]);
      else if (event.key === 'Home') request(bar, bar.min);
      else if (event.key === 'End') request(bar, bar.max);
      else return;
      event.preventDefault();  // the page itself must not scroll
    });

    element.addEventListener('pointerdown', (event) => {
      if ((event.button !== 0 && event.button !== 1) || bar.pointer !== null) return;
      event.preventDefault();
      element.focus({preventScroll: true});
      bar.pointer = event.pointerId;
      try {
        element.setPointerCapture(event.pointerId);
      } catch (error) {
        // a pointer that is already gone: the release will come all the same
      }
      bar.lastX = event.clientX;
      bar.lastY = event.clientY;
      const target = event.target;
      if (event.button === 1 && (target === track || target === thumb)) {
        // The middle button puts the thumb's middle under the pointer and drags it from there, as the
        // desktop style does.
        bar.drag = {grab: THUMB_WIDTH / 2};
        request(bar, positionAt(bar, trackX(bar, event) - bar.drag.grab));
      } else if (event.button !== 0) {
        return;
      } else if (target === thumb) {
        bar.drag = {grab: trackX(bar, event) - sliderOffset(bar, bar.position)};
      } else if (target === left || target === right) {
        const arrow = target;
        repeatStep(bar, arrow === left ? -1 : 1, () => under(arrow, bar));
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
    });

    element.addEventListener('pointermove', (event) => {
      if (event.pointerId !== bar.pointer) return;
      bar.lastX = event.clientX;
      bar.lastY = event.clientY;
      if (bar.drag === null) return;
      // The position under the thumb, once for every move the browser reports; nothing when it is the
      // position the bar already has.
      const position = positionAt(bar, trackX(bar, event) - bar.drag.grab);
      if (position !== bar.position) request(bar, position);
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
    // The wheel over a bar moves it by 1, whatever the size of the turn, as on the desktop; a touchpad's
    // small movements add up to a step first.
    element.addEventListener('wheel', (event) => {
      event.preventDefault();
      const delta = Math.abs(event.deltaY) >= Math.abs(event.deltaX) ? event.deltaY : event.deltaX;
      bar.wheel += event.deltaMode === 0 ? delta : delta * WHEEL_STEP;  // pixels, or lines and pages
      if (Math.abs(bar.wheel) < WHEEL_STEP) return;
      const step = Math.sign(bar.wheel);
      bar.wheel = 0;
      request(bar, bar.position + step);
    }, {passive: false});
    element.addEventListener('contextmenu', (event) => event.preventDefault());
    // No autoscroll or paste from the middle button: it drags the thumb.
    element.addEventListener('mousedown', (event) => {
      if (event.button === 1) event.preventDefault();
    });
    return bar;
  }

  function under(element, bar) {
    const box = element.getBoundingClientRect();
    return bar.lastX >= box.left && bar.lastX < box.right && bar.lastY >= box.top && bar.lastY < box.bottom;
  }

  // The thumb moves by a transform, which the browser composites again without laying the page out.
  function showBarPosition(bar) {
    bar.thumb.style.transform = 'translateX(' + sliderOffset(bar, bar.position) + 'px)';
    bar.element.setAttribute('aria-valuenow', bar.position);
  }

  // ---- the other controls ----

  function buildButton(part, index) {
    const element = partElement('button', 'button', part);
    element.type = 'button';
    element.textContent = part.caption;
    if (part.accessibleName && part.accessibleName !== part.caption) element.setAttribute('aria-label', part.accessibleName);
    // A click by pointer, by Space or by Enter: the browser turns each into one click.
    element.addEventListener('click', () => call(() => Module._lesson_click(index)));
    return {kind: 'button', index, element};
  }

  function buildEdit(part, index) {
    const element = partElement('input', 'edit', part);
    element.type = 'text';
    element.maxLength = EDIT_MAX_LENGTH;
    element.spellcheck = false;
    element.autocomplete = 'off';
    element.style.font = part.font;
    element.setAttribute('aria-label', part.accessibleName);
    return {kind: 'edit', index, element};
  }

  function buildImage(part, index) {
    const element = partElement('img', 'image', part);
    element.src = part.picture;
    const dot = part.picture.lastIndexOf('.');
    const sharper = part.picture.slice(0, dot) + '@2x' + part.picture.slice(dot);
    element.srcset = part.picture + ' 1x, ' + sharper + ' 2x';
    element.alt = part.accessibleName;
    element.draggable = false;
    element.hidden = !part.visible;
    return {kind: 'image', index, element};
  }

  function buildLabel(part, index) {
    const element = partElement('div', 'label', part);
    element.textContent = part.caption;
    element.style.font = part.font;
    element.style.lineHeight = part.height + 'px';
    element.style.backgroundColor = part.color;
    return {kind: 'label', index, element};
  }

  const builders = {scrollbar: buildScrollBar, button: buildButton, edit: buildEdit, image: buildImage, label: buildLabel};

  // ---- from the module ----

  function build(form) {
    description = form;
    document.title = form.caption;
    const plane = document.getElementById('Form1');
    plane.style.width = form.chart.width + 'px';
    plane.style.height = form.chart.height + 'px';
    plane.style.font = form.font;

    chart = document.createElement('canvas');
    chart.id = 'Chart1';
    chart.width = Math.round(form.chart.width * deviceRatio());
    chart.height = Math.round(form.chart.height * deviceRatio());
    chart.style.width = form.chart.width + 'px';
    chart.style.height = form.chart.height + 'px';
    chart.setAttribute('role', 'img');
    chart.setAttribute('aria-label', form.chart.name);
    chart.setAttribute('aria-description', form.chart.description);
    // A browser short of memory may drop the canvas's pixels; it gives the canvas back blank.
    chart.addEventListener('contextrestored', () => {
      shownTexts = null;
      requestPaint();
    });
    plane.appendChild(chart);

    form.parts.forEach((part, index) => {
      parts[index] = builders[part.kind](part, index);
    });
    // What takes no focus first: the label and the pictures lie on the chart's surface, under the
    // controls, as on the desktop (the slope box covers the end of its caption). Then the tab stops by
    // their number, so that the document order is the tab order.
    const order = form.parts.map((part, index) => index);
    const rank = (index) => form.parts[index].tabOrder;
    order.sort((l, r) => rank(l) - rank(r) || l - r);
    for (const index of order) plane.appendChild(parts[index].element);

    // The stored scroll, cut down to the largest the page's width allows, as the desktop window starts.
    const largest = Math.max(0, form.chart.width - document.documentElement.clientWidth);
    window.scrollTo(Math.min(form.horzScrollPosition, largest), 0);
  }

  function setBarPosition(index, position) {
    const bar = parts[index];
    bar.position = position;
    showBarPosition(bar);
  }

  // Edit boxes whose new text must show from its start once the page is laid out anyway.
  const scrollsToStart = new Set();

  function setEditText(index, text) {
    const edit = parts[index].element;
    edit.value = text;
    // A number longer than the box shows its leading digits and sign, not its tail. Scrolling the box
    // needs the page laid out: done at once it would lay it out in every handler, a second time in the
    // same frame, so it waits for the frame.
    if (scrollsToStart.size === 0) inNextFrame(scrollEditsToStart);
    scrollsToStart.add(edit);
  }

  function scrollEditsToStart() {
    for (const edit of scrollsToStart) {
      edit.scrollLeft = 0;
      if (document.activeElement === edit) edit.setSelectionRange(0, 0);
    }
    scrollsToStart.clear();
  }

  function typeEditText(index, text) {
    parts[index].element.value = text.slice(0, EDIT_MAX_LENGTH);
  }

  function editText(index) {
    return parts[index].element.value;
  }

  function setImageVisible(index, visible) {
    parts[index].element.hidden = !visible;
  }

  // A page out of sight gets no animation frames; what waits for one is done all the same.
  function inNextFrame(callback) {
    if (document.visibilityState === 'hidden') setTimeout(callback, 0);
    else requestAnimationFrame(callback);
  }

  function requestPaint() {
    if (paintRequested) return;
    paintRequested = true;
    inNextFrame(() => {
      paintRequested = false;
      // Before the frame, so that whoever waits for the frame finds the boxes as they will be shown.
      scrollEditsToStart();
      paintedRatio = deviceRatio();
      // A canvas that shows no frame gets one painted from nothing, with all its texts.
      call(() => Module._lesson_paint(paintedRatio, shownTexts === null ? 1 : 0));
    });
  }

  // Where a text's cover is put together before it goes over the text.
  const coverCanvas = document.createElement('canvas');

  // The frame's pixels as an ImageData over the module's memory, made again only when the frame's size
  // or place changes (or the memory grows, which gives it a new buffer): no copy, no garbage per frame.
  let frameImage = null;

  function frameImageOver(rgba, width, height) {
    if (frameImage === null || frameImage.width !== width || frameImage.height !== height ||
        frameImage.data.buffer !== rgba.buffer || frameImage.data.byteOffset !== rgba.byteOffset) {
      frameImage = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4), width, height);
    }
    return frameImage;
  }

  let chartFont = null;  // the font last set on the chart's context

  // Every pixel the chart paints is opaque: an opaque canvas spares the browser premultiplying and
  // blending the whole frame. A desynchronized (low-latency) one goes to the screen by a path of its own
  // rather than with the page's commit, which spares Chromium's main thread about a millisecond a frame.
  // Setting a canvas's size resets its context's state.
  function chartContext(width, height) {
    if (chart.width !== width || chart.height !== height) {
      chart.width = width;
      chart.height = height;
      chartFont = null;
    }
    const context = chart.getContext('2d', {alpha: false, desynchronized: true});
    context.textAlign = 'center';
    context.textBaseline = 'alphabetic';
    return context;
  }

  // Boxes of device pixels, [left, top, right, bottom).
  function intersects(a, b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  }
  function united(a, b) {
    return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
  }

  // The module's changed boxes come as one per strip of 64 device columns per series. Every box put on
  // the canvas costs a call as well as its pixels, the more so where the canvas lives on a graphics
  // processor: boxes of a strip that lie close together go as one, and so do neighbouring strips' boxes
  // whose union adds few pixels that did not change.
  const CHANGED_STRIP = 64;
  const CHANGED_GAP = 32;
  const MERGE_WASTE = 16384;  // pixels put in vain that cost about as much as one more call

  function area(box) {
    return (box[2] - box[0]) * (box[3] - box[1]);
  }

  function mergedBoxes(changed) {
    const strips = new Map();
    for (let i = 0; i + 3 < changed.length; i += 4) {
      const box = [changed[i], changed[i + 1], changed[i + 2], changed[i + 3]];
      if (box[2] <= box[0] || box[3] <= box[1]) continue;
      const strip = Math.floor(box[0] / CHANGED_STRIP);
      if (!strips.has(strip)) strips.set(strip, []);
      strips.get(strip).push(box);
    }
    const merged = [];
    for (const boxes of strips.values()) {
      boxes.sort((a, b) => a[1] - b[1]);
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
    }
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

  // A text's ink as the browser measures it, by font and text: the same for every frame.
  const textInk = new Map();
  if (document.fonts) document.fonts.addEventListener('loadingdone', () => textInk.clear());

  function inkOf(context, text) {
    const key = text.font + '\n' + text.text;
    let ink = textInk.get(key);
    if (!ink) {
      if (chartFont !== text.font) context.font = chartFont = text.font;
      const box = context.measureText(text.text);
      ink = {left: box.actualBoundingBoxLeft, right: box.actualBoundingBoxRight,
             ascent: box.actualBoundingBoxAscent, descent: box.actualBoundingBoxDescent};
      textInk.set(key, ink);
    }
    return ink;
  }

  // A text of the frame as the canvas will show it: the text with a copy of its cover, the box in CSS
  // pixels that every pixel of its glyphs may touch (their antialiased edges included), and the device
  // pixels that drawing it and its cover may change.
  function placedText(context, text, covers, scale, width, height) {
    const ink = inkOf(context, text);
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

  function samePlacedText(a, b) {
    return a.text.text === b.text.text && a.text.x === b.text.x && a.text.y === b.text.y &&
           a.text.font === b.text.font && a.text.color === b.text.color && sameCover(a.cover, b.cover);
  }

  // What the canvas shows of the last frame's texts (placedText's), or null while it shows no frame to
  // paint over: none yet, or a canvas of another size.
  let shownTexts = null;

  // Which boxes of the frame go to the canvas, and which texts are drawn again over them. The canvas
  // keeps the last frame's pixels and texts; a pixel the module did not change keeps its value unless a
  // text over it changes, so the boxes are the changed ones and the regions of the texts that differ,
  // and every text whose region meets a box is drawn again (which may add its region), in the frame's
  // order.
  function repaintPlan(placed, changed) {
    const boxes = mergedBoxes(changed);
    const redraw = placed.map((text, i) => i >= shownTexts.length || !samePlacedText(shownTexts[i], text));
    for (let i = 0; i < shownTexts.length; ++i) {
      if (i >= placed.length || redraw[i]) boxes.push(shownTexts[i].region);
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

  function showChart(rgba, width, height, texts, covers, changed) {
    if (chart.width !== width || chart.height !== height) shownTexts = null;
    const context = chartContext(width, height);
    const image = frameImageOver(rgba, width, height);
    const scale = width / description.chart.width;
    const placed = texts.map((text) => placedText(context, text, covers, scale, width, height));
    const plan = shownTexts === null ? {boxes: [[0, 0, width, height]], redraw: placed.map(() => true)}
                                     : repaintPlan(placed, changed);
    // Until the texts are drawn again the canvas shows no whole frame.
    shownTexts = null;
    context.setTransform(1, 0, 0, 1, 0, 0);
    for (const box of plan.boxes) {
      context.putImageData(image, 0, 0, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    }
    placed.forEach(({text, cover}, i) => {
      if (!plan.redraw[i]) return;
      context.setTransform(scale, 0, 0, scale, 0, 0);
      // A font set again is parsed again, and has the page's style brought up to date first.
      if (chartFont !== text.font) context.font = chartFont = text.font;
      context.fillStyle = text.color;
      context.fillText(text.text, text.x, text.y);
      if (cover) {
        // drawImage lets the cover's transparent pixels leave the text as it is, which putImageData
        // would not.
        coverCanvas.width = cover.image.width;
        coverCanvas.height = cover.image.height;
        coverCanvas.getContext('2d').putImageData(cover.image, 0, 0);
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.drawImage(coverCanvas, cover.left, cover.top);
      }
    });
    context.setTransform(1, 0, 0, 1, 0, 0);
    shownTexts = placed;
    chartTexts = placed.map((text) => text.ink);
    const waiting = framePainted;
    framePainted = [];
    for (const resolve of waiting) resolve();
  }

  function nextFrame() {
    if (!paintRequested) return Promise.resolve();
    return new Promise((resolve) => framePainted.push(resolve));
  }

  function start() {
    started = true;
    const separator = decimalSeparator();
    call(() => withString(separator, (pointer) => Module._lesson_set_decimal_separator(pointer)));
    nextFrame().then(() => resolveReady());
    if (!paintRequested) requestPaint();
  }

  function withString(text, use) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(size);
    try {
      Module.stringToUTF8(text, pointer, size);
      return use(pointer);
    } finally {
      Module._free(pointer);
    }
  }

  function probe(script) {
    return ready.then(() => {
      let status = -1;
      call(() => {
        status = withString(String(script), (pointer) => Module._lesson_probe(pointer));
      });
      const text = Module.UTF8ToString(Module._lesson_probe_text());
      if (status < 0) throw new Error(window.lessonError || 'the probe could not run');
      if (status !== 0) throw new Error(text);
      return nextFrame().then(() => text);
    });
  }

  // A change of zoom or of screen changes the device pixel ratio: the frame is painted again for it.
  window.addEventListener('resize', () => {
    if (started && deviceRatio() !== paintedRatio) requestPaint();
  });
  window.addEventListener('languagechange', () => {
    const separator = decimalSeparator();
    call(() => withString(separator, (pointer) => Module._lesson_set_decimal_separator(pointer)));
  });
  window.addEventListener('error', (event) => showError('The lesson stopped: ' + event.message));
  window.addEventListener('unhandledrejection', (event) => {
    const reason = event.reason;
    showError('The lesson stopped: ' + (reason && reason.message ? reason.message : reason));
  });

  window.lessonReady = ready;
  window.lessonProbe = probe;
  window.lessonChartTexts = () => chartTexts.map((text) => Object.assign({}, text));

  return {
    build, setBarPosition, setEditText, typeEditText, editText, setImageVisible, textWidth,
    requestPaint, showChart, showError, started: start,
  };
})();

// The module's settings, read by the module's own script when it loads after this one.
var Module = {
  // The form measures its fonts as it starts: the page's own font file must have loaded by then.
  preRun: [() => {
    if (!document.fonts || !document.fonts.load) return;
    Module.addRunDependency('fonts');
    const done = () => Module.removeRunDependency('fonts');
    document.fonts.load('11px "Lesson Sans"').then(done, done);
  }],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => {
    const text = String(what).replace(/ *Build with -s ASSERTIONS=1 for more info\.?/g, '');
    LessonPage.showError(/fetching of the wasm failed/.test(text)
      ? 'The lesson could not load its program from the server: ' + text
      : 'The lesson stopped: ' + text);
  },
};
if (typeof WebAssembly !== 'object') LessonPage.showError('This browser cannot run the lessons: it has no WebAssembly.');
// Opened from the disk, the browser refuses to fetch the WebAssembly, and emscripten's loader lets that
// refusal go unseen (no abort, and a page from the disk is not told of it): say so before it starts.
if (location.protocol === 'file:') {
  LessonPage.showError('The lessons must be opened through a web server (an http:// address), not as a file ' +
                       'from the disk: browsers load their WebAssembly only from a server.');
}
