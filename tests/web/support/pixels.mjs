// The chart's pixels: the canvas as the page holds it, the desktop's picture of the same state, and the
// comparison of the two with the texts the browser drew itself masked out.
import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { promisify } from 'node:util';

import { decodePng } from './png.mjs';

export { writePng } from './png.mjs';

// Device pixels of the canvas's backing store, as RGBA bytes, once everything asked for is painted:
// read where the canvas is painted (the lesson's worker owns it once the page handed it over).
export async function canvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(async () => {
    const { width, height, data } = await window.lessonChartPixels();
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width, height, base64: btoa(binary) };
  });
  return { width, height, channels: 4, data: Buffer.from(base64, 'base64') };
}

// CSS pixels of the screen as the page shows them in box (the viewport's CSS pixels, at a device pixel
// ratio of 1), RGB or RGBA: whatever the page draws over the chart as well as the chart.
export async function screenPixels(page, box) {
  const clip = { x: Math.floor(box.x), y: Math.floor(box.y), width: Math.ceil(box.width), height: Math.ceil(box.height) };
  return decodePng(Buffer.from(await page.screenshot({ clip })));
}

export function chartTexts(page) {
  return page.evaluate(() => window.lessonChartTexts());
}

// A binary PPM (P6) as the desktop tool writes it: RGB bytes.
export function readPpm(file) {
  const bytes = readFileSync(file);
  const header = bytes.subarray(0, 64).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`${file} is not a binary PPM`);
  return { width: Number(header[1]), height: Number(header[2]), channels: 3, data: bytes.subarray(header[0].length) };
}

const referenceTool = promisify(execFile);

// The desktop's chart of the state a probe script reaches, at a device pixel ratio.
export async function desktopChart(tool, program, script, ratio, file) {
  const child = referenceTool(tool, [program, String(ratio), file], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  child.child.stdin.end(script);
  await child;
  return readPpm(file);
}

// The desktop's controls on the chart of the state a probe script reaches: { name, place: { x, y, width,
// height }, shown, tab }, tab being the control's place in the order Tab visits them, or -1.
export async function desktopParts(tool, program, script) {
  const child = referenceTool(tool, ['--parts', program], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  child.child.stdin.end(script);
  const { stdout } = await child;
  return stdout.trim().split('\n').map((line) => {
    const [name, x, y, width, height, shown, tab] = line.split(' ');
    return { name, place: { x: Number(x), y: Number(y), width: Number(width), height: Number(height) }, shown: shown === '1', tab: Number(tab) };
  });
}

// Device-pixel rectangles [left, top, right, bottom) round each text, widened by margin CSS pixels on
// every side for the antialiased edges of the glyphs.
export function textMask(texts, ratio, margin) {
  return texts.map(({ x, y, width, height }) => [
    Math.floor((x - margin) * ratio), Math.floor((y - margin) * ratio),
    Math.ceil((x + width + margin) * ratio), Math.ceil((y + height + margin) * ratio),
  ]);
}

// Compares two pictures outside the mask. Returns the count of differing pixels, the first few of
// them, and a picture of the difference: the page's pixels, dimmed, the differing ones in red, the
// masked rectangles in dark blue.
export function comparePictures(page, desktop, mask) {
  if (page.width !== desktop.width || page.height !== desktop.height) {
    return { differing: -1, first: [`size ${page.width}x${page.height} against ${desktop.width}x${desktop.height}`] };
  }
  const { width, height } = page;
  const masked = new Uint8Array(width * height);
  for (const [left, top, right, bottom] of mask) {
    for (let y = Math.max(0, top); y < Math.min(height, bottom); ++y) masked.fill(1, y * width + Math.max(0, left), y * width + Math.min(width, right));
  }
  const difference = Buffer.alloc(width * height * 4);
  let differing = 0;
  const first = [];
  for (let i = 0; i < width * height; ++i) {
    const p = i * page.channels, d = i * desktop.channels, o = i * 4;
    difference[o + 3] = 255;
    if (masked[i]) {
      difference[o + 2] = 96;
      continue;
    }
    const same = page.data[p] === desktop.data[d] && page.data[p + 1] === desktop.data[d + 1] && page.data[p + 2] === desktop.data[d + 2];
    if (same) {
      for (let c = 0; c < 3; ++c) difference[o + c] = page.data[p + c] >> 2;
      continue;
    }
    difference[o] = 255;
    if (differing++ < 8) {
      const hex = (data, at) => [...data.subarray(at, at + 3)].map((v) => v.toString(16).padStart(2, '0')).join('');
      first.push(`(${i % width}, ${Math.floor(i / width)}): page ${hex(page.data, p)}, desktop ${hex(desktop.data, d)}`);
    }
  }
  return { differing, first, difference: { width, height, channels: 4, data: difference } };
}
