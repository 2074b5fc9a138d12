// A plain static file server on 127.0.0.1, on a port the system picks: no special headers,
// as any static host serves the site. It counts the bytes it sends.
//
// With { port } it serves on that port (the same origin again after a restart).
// With { compress: true } it gzips what is not compressed already (the page, the scripts,
// the .wasm, the data files) for a browser that accepts it, as most static hosts do.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const compressible = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.data', '.svg',
  '.ttf', '.txt']);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

function startServer(root, { compress = false, port = 0 } = {}) {
  const base = fs.realpathSync(root);
  const gzipped = new Map(); // file -> { mtimeMs, bytes }
  const gzipOf = (file, info) => {
    const kept = gzipped.get(file);
    if (kept && kept.mtimeMs === info.mtimeMs) return kept.bytes;
    const bytes = zlib.gzipSync(fs.readFileSync(file));
    gzipped.set(file, { mtimeMs: info.mtimeMs, bytes });
    return bytes;
  };
  const stats = { requests: 0, bytes: 0 };
  const server = http.createServer((request, response) => {
    stats.requests += 1;
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (_) {
      response.writeHead(400).end();
      return;
    }
    if (pathname.endsWith('/')) pathname += 'index.html';
    // Only files below the site's folder, whatever the path says.
    const file = path.resolve(base, '.' + pathname);
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, info) => {
      if (error || !info.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const headers = {
        'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Content-Length': info.size,
        'Last-Modified': info.mtime.toUTCString(),
      };
      if (request.headers['if-modified-since'] &&
          Math.floor(info.mtimeMs / 1000) * 1000 <= Date.parse(request.headers['if-modified-since'])) {
        response.writeHead(304, { 'Last-Modified': headers['Last-Modified'] }).end();
        return;
      }
      const extension = path.extname(file).toLowerCase();
      if (compress && compressible.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const bytes = gzipOf(file, info);
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = bytes.length;
        headers.Vary = 'Accept-Encoding';
        response.writeHead(200, headers);
        if (request.method !== 'HEAD') stats.bytes += bytes.length;
        response.end(request.method === 'HEAD' ? undefined : bytes);
        return;
      }
      response.writeHead(200, headers);
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      stats.bytes += info.size;
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        stats,
        close: () => new Promise((done) => {
          server.closeAllConnections?.();
          server.close(() => done());
        }),
      });
    });
  });
}

module.exports = { startServer };
