// The built site served as any plain static web server would: files as they are, a type by extension,
// no special headers. Bound to a free port on the loopback address, for one test file.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

// Resolves to { origin, url(path), requests, close() }; requests lists every path asked for, in order.
// folder: where on the server the site lies, as on a school's intranet ('/lessons/'); unknownTypes:
// extensions the server has no type for, as an old server knows nothing of '.wasm'; missing: files of
// the site the server answers "not found" for, as a copy that went wrong ('lesson/start.js').
export async function serveSite(root, { folder = '/', unknownTypes = [], missing = [] } = {}) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    requests.push(path);
    const inside = path.startsWith(folder) ? '/' + path.slice(folder.length) : null;
    const file = inside && normalize(join(root, inside.endsWith('/') ? inside + 'index.html' : inside));
    if (!file || !file.startsWith(normalize(root) + sep) || request.method !== 'GET') {
      response.writeHead(403).end();
      return;
    }
    if (missing.includes(inside.slice(1))) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      const type = unknownTypes.includes(extname(file)) ? undefined : types[extname(file)];
      response.writeHead(200, { 'Content-Type': type ?? 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  server.unref();
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: (path) => origin + folder + path,
    requests,
    // Gone at once, as a server switched off: the connections the browser keeps open as well.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
