// A plain static server for the built site, as an ordinary static host serves it: files with
// their content types, revalidation (304) by modification time, gzip for the text and code
// files when the browser takes it, and no special headers (the site needs none). Serves on
// 127.0.0.1 unless told another address.
//
//   node web/serve.mjs DIR [--host ADDR] [--port N]

import { createServer } from 'node:http';
import { gzipSync } from 'node:zlib';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] || '.');
let host = '127.0.0.1';
let port = 8080;
for (let i = 3; i < process.argv.length; i += 2) {
  if (process.argv[i] === '--host') host = process.argv[i + 1];
  else if (process.argv[i] === '--port') port = Number(process.argv[i + 1]);
}
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.json': 'application/json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8', '.webmanifest': 'application/manifest+json',
};

const compressible = new Set(['.html', '.js', '.json', '.webmanifest', '.wasm', '.ttf', '.txt']);
const gzipped = new Map();  // file -> {mtime, body}
function gzipOf(file, stat) {
  const known = gzipped.get(file);
  if (known && known.mtime === stat.mtimeMs) return known.body;
  const body = gzipSync(readFileSync(file), { level: 6 });
  gzipped.set(file, { mtime: stat.mtimeMs, body });
  return body;
}

const server = createServer((request, response) => {
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  let stat;
  try {
    stat = statSync(file);
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
  const since = Date.parse(request.headers['if-modified-since'] || '');
  if (!Number.isNaN(since) && modified.getTime() <= since) {
    response.writeHead(304, { 'Last-Modified': modified.toUTCString() }).end();
    return;
  }
  const headers = {
    'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Last-Modified': modified.toUTCString(),
  };
  const gzip = compressible.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  if (gzip) {
    const body = gzipOf(file, stat);
    response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding', 'Content-Length': body.length });
    response.end(request.method === 'HEAD' ? undefined : body);
    return;
  }
  response.writeHead(200, { ...headers, 'Content-Length': stat.size });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file).pipe(response);
});
server.listen(port, host, () => {
  const shown = host === '0.0.0.0' || host === '::' ? 'every address of this machine' : host;
  console.log(`Ringside is served from ${root} on ${shown}, port ${server.address().port}`);
  console.log(`Open http://${host === '0.0.0.0' || host === '::' ? '127.0.0.1' : host}:${server.address().port}/`);
});
