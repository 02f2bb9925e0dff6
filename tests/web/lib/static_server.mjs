// A static file server on 127.0.0.1 for the built site, with the MIME types browsers insist on
// (WebAssembly streaming compilation needs application/wasm). For the offline checks it can
// play a network that is gone (every connection dropped), serve another site from the same
// address, or cut off the files whose path matches a pattern half way through.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.ico': 'image/x-icon',
};

// Resolves to { url, close() } once listening on a free port.
export function serveStatic(root) {
  let base = normalize(root + sep);
  let offline = false;
  let cutOff = null;
  const server = createServer(async (req, res) => {
    if (offline) {
      req.socket.destroy();
      return;
    }
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (path === '/favicon.ico') {
      res.writeHead(204).end(); // the site has none; a 404 would be noise in the console log
      return;
    }
    const file = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(base)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-store',
      });
      if (cutOff && cutOff.test(path)) {
        res.write(body.subarray(0, body.length >> 1));
        setTimeout(() => req.socket.destroy(), 50);
        return;
      }
      res.end(body);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        close: () => {
          server.closeAllConnections();
          return new Promise((done) => server.close(done));
        },
        setOffline: (value) => {
          offline = value;
          if (value) server.closeAllConnections();
        },
        setRoot: (dir) => { base = normalize(dir + sep); },
        setCutOff: (pattern) => { cutOff = pattern; },
      });
    });
  });
}
