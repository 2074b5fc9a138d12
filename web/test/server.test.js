// The static server (web/serve.mjs), as the browser tests and the players use it: what it
// sends, and that no path reaches outside the site.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const zlib = require('node:zlib');
const { startServer } = require('./lib/serve');

// A site folder with a secret file beside it.
function makeSite() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'ringside-server-'));
  const site = path.join(top, 'site');
  fs.mkdirSync(path.join(site, 'code'), { recursive: true });
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>Ringside</title>'.repeat(20));
  fs.writeFileSync(path.join(site, 'code', 'game.wasm'), Buffer.alloc(4096, 7));
  fs.writeFileSync(path.join(site, 'icon.png'), Buffer.alloc(512, 1));
  fs.writeFileSync(path.join(top, 'secret.txt'), 'not for the browser');
  return { top, site };
}

// A raw request: the path goes out exactly as written.
function get(url, rawPath, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request(new URL(url), { path: rawPath, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    request.end();
  });
}

test('the static server', async (t) => {
  const { top, site } = makeSite();
  const plain = await startServer(site, { compress: false });
  const packing = await startServer(site, { compress: true });
  t.after(async () => {
    await plain.close();
    await packing.close();
    fs.rmSync(top, { recursive: true, force: true });
  });

  const cases = [
    { name: 'the folder gives its index page', path: '/', status: 200, type: /^text\/html/ },
    { name: 'a .wasm goes as application/wasm', path: '/code/game.wasm', status: 200, type: /^application\/wasm$/, size: 4096 },
    { name: 'a query string is not part of the file', path: '/icon.png?v=3', status: 200, type: /^image\/png$/ },
    { name: 'a missing file is 404', path: '/nothing.js', status: 404 },
    { name: 'a folder without an index is 404', path: '/code/', status: 404 },
    { name: 'dot-dot stays inside the site', path: '/../secret.txt', notSecret: true },
    { name: 'encoded dot-dot stays inside the site', path: '/%2e%2e/secret.txt', notSecret: true },
    { name: 'an encoded slash stays inside the site', path: '/code%2f..%2f..%2fsecret.txt', notSecret: true },
    { name: 'a bad escape is refused', path: '/%E0%A4%A', status: 400 },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const r = await get(plain.url, c.path);
      if (c.notSecret) {
        assert.notEqual(r.status, 200);
        assert.ok(!r.body.toString().includes('not for the browser'));
        return;
      }
      assert.equal(r.status, c.status);
      if (c.type) assert.match(r.headers['content-type'], c.type);
      if (c.size) assert.equal(r.body.length, c.size);
      assert.equal(r.headers['content-encoding'], undefined);
    });
  }

  await t.test('HEAD gives the headers and no body', async () => {
    const r = await get(plain.url, '/code/game.wasm', {}, 'HEAD');
    assert.equal(r.status, 200);
    assert.equal(r.headers['content-length'], '4096');
    assert.equal(r.body.length, 0);
  });

  await t.test('a copy as new as the file is not sent again', async () => {
    const first = await get(plain.url, '/icon.png');
    const again = await get(plain.url, '/icon.png', { 'If-Modified-Since': first.headers['last-modified'] });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
  });

  const packed = [
    { name: 'the .wasm goes gzipped to a browser that takes gzip', path: '/code/game.wasm', accept: 'gzip, br', gzip: true },
    { name: 'nothing goes gzipped to a browser that does not take it', path: '/code/game.wasm', accept: '', gzip: false },
    { name: 'a picture goes as it is', path: '/icon.png', accept: 'gzip', gzip: false },
  ];
  for (const c of packed) {
    await t.test(c.name, async () => {
      const r = await get(packing.url, c.path, c.accept ? { 'Accept-Encoding': c.accept } : {});
      assert.equal(r.status, 200);
      const original = fs.readFileSync(path.join(site, c.path));
      if (c.gzip) {
        assert.equal(r.headers['content-encoding'], 'gzip');
        assert.ok(r.body.length < original.length);
        assert.deepEqual(zlib.gunzipSync(r.body), original);
      } else {
        assert.equal(r.headers['content-encoding'], undefined);
        assert.deepEqual(r.body, original);
      }
    });
  }
});

// The same server as scripts/web starts it, as a program on the port it is given (0: the
// system's choice), saying where it listens.
test('the static server as a program', async (t) => {
  const { spawn } = require('node:child_process');
  const { top, site } = makeSite();
  const program = spawn(process.execPath, [path.join(__dirname, '..', 'serve.mjs'), site, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  t.after(() => {
    program.kill();
    fs.rmSync(top, { recursive: true, force: true });
  });
  const url = await new Promise((resolve, reject) => {
    let said = '';
    program.stdout.on('data', (chunk) => {
      said += chunk;
      const open = /Open (http:\/\/127\.0\.0\.1:\d+\/)/.exec(said);
      if (open) resolve(open[1]);
    });
    program.on('exit', (code) => reject(new Error(`serve.mjs ended (${code}) before it listened: ${said}`)));
  });
  const cases = [
    { path: '/', type: /^text\/html/ },
    { path: '/code/game.wasm', type: /^application\/wasm$/, gzip: true },
    { path: '/icon.png', type: /^image\/png$/, gzip: false },
  ];
  for (const c of cases) {
    const r = await get(url, c.path, { 'Accept-Encoding': 'gzip' });
    assert.equal(r.status, 200, c.path);
    assert.match(r.headers['content-type'], c.type, c.path);
    if (c.gzip !== undefined) assert.equal(r.headers['content-encoding'] === 'gzip', c.gzip, c.path);
  }
});
