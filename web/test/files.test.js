// The page's fetching order (web/files.js) on a clock of its own: the first screen's files all
// asked for at once, its images decoded by the workers from the files' own addresses (or from
// the page's copy when a worker cannot fetch one), the rest of the site left alone until the
// first menu has been up five seconds, and only the files the game waits for telling whether
// fetching fails.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const filesScript = fs.readFileSync(path.join(__dirname, '..', 'files.js'), 'utf8');

const manifest = {
  wasm: { url: 'code/game.wasm', size: 10 },
  decoder: { url: 'code/decoder.js' },
  boot: ['/fonts/font.ttf'],
  first: ['paper.jpg', 'one.png', 'two.png', 'three.png', 'four.png', 'five.png', 'six.png'],
  files: {},
};
for (const name of ['fonts/font.ttf', 'assets/paper.jpg', 'assets/one.png', 'assets/two.png', 'assets/three.png',
  'assets/four.png', 'assets/five.png', 'assets/six.png', 'assets/later.png', 'assets/music.mp3']) {
  manifest.files[`/${name}`] = { url: `files/${path.basename(name)}`, size: 4 };
}

// A page with a controllable clock, network and decoding workers.
function makePage({ workerFetches }) {
  const timers = [];
  let now = 0;
  const requests = [];        // urls the page fetched, in order
  const pendingFetches = [];  // {url, resolve}
  const workerMessages = [];
  const workers = [];
  class FakeWorker {
    constructor(url) {
      this.url = url;
      workers.push(this);
    }
    postMessage(message) {
      workerMessages.push(message);
      const reply = message.url && !workerFetches
        ? { id: message.id, error: 'offline', fetchFailed: true }
        : { id: message.id, width: 1, height: 1, pixels: new ArrayBuffer(4) };
      timers.push({ at: now, run: () => this.onmessage({ data: reply }) });
    }
  }
  const context = {
    window: { devicePixelRatio: 1 },
    navigator: {},
    document: { baseURI: 'https://game.example/play/' },
    URL,
    Uint8Array,
    ArrayBuffer,
    Promise,
    Object,
    Math,
    console: { warn() {}, info() {} },
    Worker: FakeWorker,
    setTimeout: (run, ms) => timers.push({ at: now + (ms || 0), run }),
    fetch: (url) => new Promise((resolve) => {
      requests.push(url);
      pendingFetches.push({ url, resolve });
    }),
    WebAssembly: { compile: () => Promise.resolve({}) },
  };
  context.window.requestIdleCallback = (task) => context.setTimeout(task, 0);
  vm.createContext(context);
  vm.runInContext(filesScript, context);
  const ui = { fetched() {}, trouble() {}, mark() {} };
  const files = context.window.RingsideFiles(manifest, ui);
  const settle = () => new Promise((resolve) => setImmediate(resolve));
  return {
    files,
    requests,
    workerMessages,
    // Answers the fetches asked for so far that `which` picks (all by default): with their
    // bytes, or with a server error.
    async answer(which = () => true, ok = true) {
      for (const f of pendingFetches.filter((p) => which(p.url))) {
        pendingFetches.splice(pendingFetches.indexOf(f), 1);
        const body = new ArrayBuffer(f.url.endsWith('.wasm') ? 10 : 4);
        f.resolve({ ok, status: ok ? 200 : 503, headers: { get: () => '' }, arrayBuffer: () => Promise.resolve(body) });
      }
      await settle();
      await settle();
    },
    async answerAll() { await this.answer(); },
    // Runs the clock forward, timer by timer.
    async advance(ms) {
      const until = now + ms;
      for (;;) {
        timers.sort((a, b) => a.at - b.at);
        if (!timers.length || timers[0].at > until) break;
        const timer = timers.shift();
        now = timer.at;
        timer.run();
        await settle();
      }
      now = until;
    },
  };
}

const firstImageUrls = manifest.first.map((name) => `files/${name}`);

test('the first screen, then the rest of the site', async (t) => {
  await t.test('every first-screen file is asked for at once, beyond the page\'s six fetches at a time', async () => {
    const page = makePage({ workerFetches: true });
    page.files.code();
    for (const url of [...firstImageUrls, 'files/font.ttf']) assert.ok(page.requests.includes(url), url);
  });

  await t.test('the workers fetch the first images themselves, by the page\'s own addresses', async () => {
    const page = makePage({ workerFetches: true });
    page.files.code();
    const asked = page.workerMessages.filter((m) => m.url).map((m) => m.url).sort();
    assert.deepEqual(asked, firstImageUrls.map((u) => `https://game.example/play/${u}`).sort());
    await page.advance(0);
    // Decoded, but here for the game only once the page holds the file's bytes too.
    assert.equal(page.files.arrived('/assets/one.png'), false);
    await page.answerAll();
    assert.equal(page.files.arrived('/assets/one.png'), true);
    assert.ok(page.files.takePixels('/assets/one.png'));
  });

  await t.test('an image a worker cannot fetch is decoded from the page\'s copy', async () => {
    const page = makePage({ workerFetches: false });
    page.files.code();
    page.files.placeInto(() => {}, () => new Uint8Array(4));
    await page.advance(0);
    await page.answerAll();
    assert.equal(page.files.arrived('/assets/two.png'), false, 'asking starts the decode of the copy');
    await page.advance(0);
    assert.equal(page.files.arrived('/assets/two.png'), true);
    assert.ok(page.workerMessages.some((m) => m.bytes), 'the copy went to a worker');
  });

  await t.test('a file of the rest of the site that comes does not end the failing of those the game waits for', async () => {
    const page = makePage({ workerFetches: true });
    page.files.code();
    await page.answerAll();
    page.files.want(['/assets/later.png']);
    const later = (url) => url.endsWith('later.png');
    await page.answer(later, false);
    await page.advance(1000);
    await page.answer(later, false);
    assert.equal(page.files.failing(), true, 'two failures in a row');
    page.files.openBackground();
    await page.advance(5100);
    await page.answer((url) => !later(url));
    assert.ok(page.requests.includes('files/music.mp3'), 'the rest of the site was fetched');
    assert.equal(page.files.failing(), true, 'still failing: the file the game waits for has not come');
    await page.advance(8000);
    await page.answer(later);
    assert.equal(page.files.failing(), false, 'it came: fetching works again');
  });

  await t.test('the rest of the site waits five seconds after the first frame', async () => {
    const page = makePage({ workerFetches: true });
    page.files.code();
    await page.answerAll();
    page.files.openBackground();
    await page.advance(4900);
    assert.ok(!page.requests.includes('files/later.png'), 'fetched before five seconds');
    assert.ok(!page.requests.includes('files/music.mp3'), 'fetched before five seconds');
    await page.advance(200);
    assert.ok(page.requests.includes('files/music.mp3'), 'the rest of the site is fetched after');
  });
});
