// A plain static server for the built site, as an ordinary static host serves it: files with
// their content types, revalidation (304) by modification time, gzip for the text and code
// files when the browser takes it, and no special headers (the site needs none). Only files
// below the site's folder are served, whatever the path says. It counts what it sends.
//
//   node web/serve.mjs DIR [--host ADDR] [--port N]     serves on 127.0.0.1:8080 unless told
//
// The browser tests and the web benchmarks start the same server from their own code:
//
//   const { startServer } = await import('.../web/serve.mjs');
//   const server = await startServer(site, { compress: false });   // port 0: the system picks
//   server.url; server.stats; await server.close();

import { createServer } from 'node:http';
import { gzipSync } from 'node:zlib';
import { createReadStream, readFileSync, realpathSync, stat } from 'node:fs';
import { extname, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

export const contentTypes = {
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

// What goes gzipped to a browser that takes it: everything not compressed already.
const compressible = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.data', '.svg',
  '.ttf', '.txt']);

// Serves `root` on host:port (port 0: one the system picks), gzipping when `compress` is
// set. Resolves to { url, port, stats: { requests, bytes }, close() } once it listens.
export function startServer(root, { host = '127.0.0.1', port = 0, compress = true } = {}) {
  const base = realpathSync(resolve(root));
  const gzipped = new Map();  // file -> { mtimeMs, body }
  const gzipOf = (file, info) => {
    const known = gzipped.get(file);
    if (known && known.mtimeMs === info.mtimeMs) return known.body;
    const body = gzipSync(readFileSync(file), { level: 6 });
    gzipped.set(file, { mtimeMs: info.mtimeMs, body });
    return body;
  };
  const stats = { requests: 0, bytes: 0 };

  const server = createServer((request, response) => {
    stats.requests += 1;
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(base, '.' + path);
    if (file !== base && !file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    stat(file, (error, info) => {
      if (error || !info.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
      const since = Date.parse(request.headers['if-modified-since'] || '');
      if (!Number.isNaN(since) && modified.getTime() <= since) {
        response.writeHead(304, { 'Last-Modified': modified.toUTCString() }).end();
        return;
      }
      const extension = extname(file).toLowerCase();
      const headers = {
        'Content-Type': contentTypes[extension] || 'application/octet-stream',
        'Last-Modified': modified.toUTCString(),
      };
      if (compress && compressible.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const body = gzipOf(file, info);
        response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding', 'Content-Length': body.length });
        if (request.method !== 'HEAD') stats.bytes += body.length;
        response.end(request.method === 'HEAD' ? undefined : body);
        return;
      }
      response.writeHead(200, { ...headers, 'Content-Length': info.size });
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      stats.bytes += info.size;
      createReadStream(file).pipe(response);
    });
  });

  return new Promise((resolveListening, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const bound = server.address().port;
      const shownHost = host === '0.0.0.0' || host === '::' ? '127.0.0.1' : host;
      resolveListening({
        url: `http://${shownHost}:${bound}/`,
        port: bound,
        root: base,
        stats,
        close: () => new Promise((done) => {
          server.closeAllConnections?.();
          server.close(() => done());
        }),
      });
    });
  });
}

async function main(args) {
  let host = '127.0.0.1';
  let port = 8080;
  for (let i = 1; i < args.length; i += 2) {
    if (args[i] === '--host') host = args[i + 1];
    else if (args[i] === '--port') port = Number(args[i + 1]);
  }
  const server = await startServer(args[0] || '.', { host, port });
  const shown = host === '0.0.0.0' || host === '::' ? 'every address of this machine' : host;
  console.log(`Ringside is served from ${server.root} on ${shown}, port ${server.port}`);
  console.log(`Open ${server.url}`);
}

if (process.argv[1] && import.meta.url === pathToFileURL(realpathSync(process.argv[1])).href) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
