// 8-bit PNG pictures, RGB or RGBA, not interlaced: written for a person to look at, and read back
// where a browser's driver hands over only a PNG of its whole window.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { deflateSync, inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// zlib's CRC-32, which node 18's zlib module does not offer.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  for (let k = 0; k < 8; ++k) n = n & 1 ? 0xedb88320 ^ (n >>> 1) : n >>> 1;
  return n >>> 0;
});
function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

export function encodePng({ width, height, channels, data }) {
  const chunk = (type, body) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(body.length);
    const tagged = Buffer.concat([Buffer.from(type, 'latin1'), body]);
    const check = Buffer.alloc(4);
    check.writeUInt32BE(crc32(tagged));
    return Buffer.concat([length, tagged, check]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = channels === 4 ? 6 : 2;
  const rows = Buffer.alloc((width * channels + 1) * height);
  for (let y = 0; y < height; ++y) data.copy(rows, y * (width * channels + 1) + 1, y * width * channels, (y + 1) * width * channels);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

export function writePng(file, picture) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, encodePng(picture));
}

// The byte before each row says how the row was filtered against the one above (PNG's filters 0 to 4).
function unfilter(raw, width, height, channels) {
  const stride = width * channels;
  const data = Buffer.alloc(stride * height);
  const paeth = (a, b, c) => {
    const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  };
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? data[at + x - channels] : 0;
      const up = y > 0 ? data[at - stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? data[at - stride + x - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predicted === undefined) throw new Error(`PNG filter ${filter} in row ${y}`);
      data[at + x] = (row[x] + predicted) & 0xff;
    }
  }
  return data;
}

export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG');
  let header = null;
  const compressed = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    if (type === 'IDAT') compressed.push(body);
    at += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header?.colour];
  if (!header || header.depth !== 8 || !channels || header.interlace !== 0) {
    throw new Error(`a PNG this reader does not know: ${JSON.stringify(header)}`);
  }
  const { width, height } = header;
  return { width, height, channels, data: unfilter(inflateSync(Buffer.concat(compressed)), width, height, channels) };
}

// The rectangle { x, y, width, height } of a picture, clamped to it.
export function cropPicture({ width, height, channels, data }, clip) {
  const left = Math.max(0, Math.round(clip.x)), top = Math.max(0, Math.round(clip.y));
  const right = Math.min(width, Math.round(clip.x + clip.width)), bottom = Math.min(height, Math.round(clip.y + clip.height));
  const cropped = Buffer.alloc(Math.max(0, right - left) * Math.max(0, bottom - top) * channels);
  for (let y = top; y < bottom; ++y) {
    data.copy(cropped, (y - top) * (right - left) * channels, (y * width + left) * channels, (y * width + right) * channels);
  }
  return { width: right - left, height: bottom - top, channels, data: cropped };
}
