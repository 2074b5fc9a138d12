#!/usr/bin/env node
// The web build's figures in headless Chromium, over the shipped static server
// (web/serve.mjs), with the browser tests' driver:
// - on each of two links, both with 4x CPU slowdown (10 Mbit/s with 40 ms, and the common
//   mobile audit's 1.6 Mbit/s with 150 ms): first visit (new profile) and revisit (same
//   profile: the browser's HTTP cache and Cache Storage) to the first menu frame, the bytes
//   fetched before that first frame, and the longest main-thread task (over 50 ms, as the
//   browser reports long tasks; 0 when none) from a tap on LOCAL right after the first frame
//   until the bout selection has shown for a second; medians of the runs;
// - the bytes fetched before that first frame and in all (by the time the match shows),
//   over the network and unpacked, the server gzipping what is not compressed already, as
//   most static hosts do; the .wasm's size;
// - frames a second in bout 1's match, without the slowdown and with it;
// - the longest frame from the tap that leaves the tutorial for the poster until the
//   match has run two seconds, with the slowdown.
//
//   node bench/web/run.js --site DIR --twin PROGRAM --assets DIR --out FILE.json [--runs N] [--brief 1]
//
// --brief 1: one first visit and one revisit only, no walk to the match (the smoke test).
//
// Exit code 77 when the site, Chromium or puppeteer-core is missing.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const driver = path.join(__dirname, '..', '..', 'web', 'test', 'lib');

function parseArguments(argv) {
  const options = { runs: '5' };
  for (let i = 0; i + 1 < argv.length; i += 2) options[argv[i].replace(/^--/, '')] = argv[i + 1];
  return options;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const links = [
  { name: 'fast', label: '10 Mbit/s, 40 ms', network: { download: 10e6 / 8, upload: 10e6 / 8, latency: 40 } },
  { name: 'slow', label: '1.6 Mbit/s, 150 ms', network: { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 } },
];
const slowdown = { cpu: 4, network: links[0].network };

async function throttle(page, on, network = slowdown.network) {
  await page.emulateCPUThrottling(on ? slowdown.cpu : null);
  await page.emulateNetworkConditions(on ? network : null);
}

// A tap on LOCAL as soon as the first frame is up (where the twin draws it on this canvas),
// then the longest main-thread task until the bout selection has been on show for a second.
async function longestTaskAfterLocal(page, twin, work) {
  const canvas = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, cssWidth: r.width, cssHeight: r.height, width: c.width, height: c.height };
  });
  await twin.ask('start', canvas.width, canvas.height, 2, path.join(work, `twin-${Date.now()}`));
  const point = await twin.ask('point', 'localChamps');
  const tappedAt = await page.evaluate(() => performance.now());
  await page.touchscreen.tap(canvas.x + point.x * (canvas.cssWidth / canvas.width),
    canvas.y + point.y * (canvas.cssHeight / canvas.height));
  await page.waitForFunction(() => window.ringside.scene === 'levelselect', { timeout: 180000, polling: 50 });
  const shownAt = await page.evaluate(() => performance.now());
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const tasks = await page.evaluate(() => window.__ringsideProbe.longTasks.slice());
  const after = tasks.filter(([start, duration]) => start + duration >= tappedAt);
  return { longestMs: after.reduce((m, [, d]) => Math.max(m, d), 0), toScreenMs: shownAt - tappedAt };
}

async function newPage(browser, shape, probe) {
  const page = await browser.newPage();
  page.setDefaultTimeout(180000);
  await page.emulate({ viewport: shape, userAgent: (await browser.userAgent()).replace('Headless', '') + ' Mobile' });
  await page.evaluateOnNewDocument(probe);
  return page;
}

// Opens the site and waits for the game's first drawn frame; the time since the
// navigation began and what came over the network by then.
async function visit(page, url) {
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 180000 });
  // The page's own note of its first presented frame (window.ringside), else the first draw call.
  await page.waitForFunction(() => (window.ringside ? window.ringside.firstFrameMs !== null
    : window.__ringsideProbe && window.__ringsideProbe.firstDraw !== null), { timeout: 180000, polling: 50 });
  return page.evaluate(() => {
    const first = window.ringside ? window.ringside.firstFrameMs : window.__ringsideProbe.firstDraw;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const before = entries.filter((e) => e.responseEnd <= first);
    return {
      firstFrameMs: first,
      firstDrawMs: window.__ringsideProbe.firstDraw,
      bytesBefore: before.reduce((sum, e) => sum + e.transferSize, 0),
      decodedBefore: before.reduce((sum, e) => sum + (e.transferSize > 0 ? e.decodedBodySize : 0), 0),
      filesBefore: before.filter((e) => e.transferSize > 0).length,
    };
  });
}

async function fetched(page) {
  return page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return {
      bytes: entries.reduce((sum, e) => sum + e.transferSize, 0),
      decoded: entries.reduce((sum, e) => sum + (e.transferSize > 0 ? e.decodedBodySize : 0), 0),
      files: entries.filter((e) => e.transferSize > 0).length,
    };
  });
}

async function frames(page) {
  return page.evaluate(() => window.__ringsideProbe.frames.slice());
}

// Frames between two moments of the page's clock: how many a second, and the longest gap
// from the start of one to the start of the next.
function frameFigures(all, from, to) {
  const inside = all.filter(([start]) => start >= from && start <= to);
  let longest = 0;
  for (let i = 1; i < inside.length; i += 1) longest = Math.max(longest, inside[i][0] - inside[i - 1][0]);
  const seconds = (to - from) / 1000;
  return {
    perSecond: inside.length / seconds,
    drawnPerSecond: inside.filter((f) => f[2]).length / seconds,
    longestMs: longest,
    longestCallbackMs: inside.reduce((m, f) => Math.max(m, f[1] - f[0]), 0),
  };
}

// For scale: a bare page of the same shape whose canvas is cleared and covered by one
// triangle every animation frame, in the same browser, without slowdown.
const barePage = `<!doctype html><meta name="viewport" content="width=device-width,initial-scale=1">
<style>html,body{margin:0;height:100%;overflow:hidden;background:#000}canvas{display:block;width:100vw;height:100vh}</style>
<canvas></canvas><script>
const canvas = document.querySelector('canvas');
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const gl = canvas.getContext('webgl');
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; void main() { gl_FragColor = vec4(0.8, 0.2, 0.2, 1.0); }'));
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
window.bareFrames = [];
const frame = () => {
  window.bareFrames.push(performance.now());
  gl.clear(gl.COLOR_BUFFER_BIT);
  gl.drawArrays(gl.TRIANGLES, 0, 3);
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
</script>`;

async function bareWebglFps(browser, shape, seconds) {
  const page = await browser.newPage();
  await page.emulate({ viewport: shape, userAgent: await browser.userAgent() });
  await page.setContent(barePage, { waitUntil: 'load' });
  await page.waitForFunction(() => window.bareFrames && window.bareFrames.length > 10, { timeout: 60000 });
  const from = await page.evaluate(() => performance.now());
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const count = await page.evaluate((start) => {
    const now = performance.now();
    return { frames: window.bareFrames.filter((t) => t >= start).length, seconds: (now - start) / 1000 };
  }, from);
  await page.close();
  return count.frames / count.seconds;
}

async function measureMatchFrames(page, seconds) {
  const from = await page.evaluate(() => performance.now());
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const to = await page.evaluate(() => performance.now());
  return frameFigures(await frames(page), from, to);
}

async function main() {
  const o = parseArguments(process.argv.slice(2));
  if (!o.site || !o.twin || !o.assets || !o.out) {
    console.error('usage: node bench/web/run.js --site DIR --twin PROGRAM --assets DIR --out FILE.json [--runs N]');
    process.exit(2);
  }
  if (!fs.existsSync(path.join(o.site, 'index.html'))) {
    console.log(`bench web: no web build at ${o.site} (scripts/web --build-only makes it); left out`);
    process.exit(77);
  }
  try {
    require.resolve('puppeteer-core', { paths: [driver] });
  } catch (_) {
    console.log('bench web: puppeteer-core is not installed (scripts/setup-tests runs npm ci in web/test); left out');
    process.exit(77);
  }
  const { findChromium, launchChromium } = require(path.join(driver, 'chromium'));
  const { startServer } = require(path.join(driver, 'serve'));
  const { Twin } = require(path.join(driver, 'twin'));
  const { BrowserPlayer } = require(path.join(driver, 'browser-player'));
  const { Journey } = require(path.join(driver, 'journey'));
  const { toMatch } = require(path.join(driver, 'route'));
  const { shapes } = require(path.join(driver, 'shapes'));
  const chromium = findChromium();
  if (!chromium) {
    console.log('bench web: no chromium on PATH (scripts/setup-tests installs it); left out');
    process.exit(77);
  }
  const probe = fs.readFileSync(path.join(__dirname, 'probe.js'), 'utf8');
  const shape = shapes.phone;
  const runs = o.brief === '1' ? 1 : Math.max(1, Number(o.runs));
  const work = path.join(path.dirname(o.out), 'web-bench');
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  // Served as most static hosts serve files: what is not compressed already goes gzipped.
  const server = await startServer(o.site, { compress: true });
  const result = { runs, cpu_slowdown: slowdown.cpu, link: links[0].label, first_visit_ms: [], revisit_ms: [], links: {} };

  const wasm = fs.readdirSync(o.site, { recursive: true }).filter((f) => String(f).endsWith('.wasm'));
  result.wasm_files = wasm.map(String);
  result.wasm_bytes = wasm.reduce((sum, f) => sum + fs.statSync(path.join(o.site, f)).size, 0);
  result.wasm_gzip_bytes = wasm.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(o.site, f))).length, 0);
  result.served = 'gzip where not compressed already';

  try {
    // On each link: first visit (then a tap on LOCAL) and revisit, each pair in a new profile.
    const twin = o.brief === '1' ? null : new Twin(o.twin, o.assets, path.join(work, 'twin-local.log'));
    try {
      for (const link of links) {
        if (o.brief === '1' && link !== links[0]) continue;
        const figures = { link: link.label, first_visit_ms: [], revisit_ms: [], bytes_before_first_frame: [],
          longest_task_after_local_ms: [], local_to_bout_selection_ms: [] };
        for (let run = 0; run < runs; run += 1) {
          const { browser, close } = await launchChromium(chromium);
          try {
            const first = await newPage(browser, shape, probe);
            await throttle(first, true, link.network);
            const visited = await visit(first, server.url);
            figures.first_visit_ms.push(visited.firstFrameMs);
            figures.bytes_before_first_frame.push(visited.bytesBefore);
            if (run === 0 && link === links[0]) {
              result.unpacked_bytes_before_first_frame = visited.decodedBefore;
              result.files_before_first_frame = visited.filesBefore;
            }
            if (twin) {
              const local = await longestTaskAfterLocal(first, twin, work);
              figures.longest_task_after_local_ms.push(local.longestMs);
              figures.local_to_bout_selection_ms.push(local.toScreenMs);
            }
            await first.close();
            const again = await newPage(browser, shape, probe);
            await throttle(again, true, link.network);
            const revisited = await visit(again, server.url);
            figures.revisit_ms.push(revisited.firstFrameMs);
            if (run === 0) figures.bytes_before_first_frame_revisit = revisited.bytesBefore;
            await again.close();
          } finally {
            await close();
          }
          console.log(`bench web: ${link.label}, run ${run + 1}: first visit ${figures.first_visit_ms[run].toFixed(0)} ms ` +
            `(${figures.bytes_before_first_frame[run]} bytes before it), revisit ${figures.revisit_ms[run].toFixed(0)} ms` +
            (twin ? `, longest task after LOCAL ${figures.longest_task_after_local_ms[run].toFixed(0)} ms, ` +
              `bout selection ${figures.local_to_bout_selection_ms[run].toFixed(0)} ms after the tap` : ''));
        }
        for (const key of ['first_visit_ms', 'revisit_ms', 'bytes_before_first_frame', 'longest_task_after_local_ms',
          'local_to_bout_selection_ms']) {
          if (figures[key].length) figures[`${key.replace(/_ms$/, '')}_median${key.endsWith('_ms') ? '_ms' : ''}`] = median(figures[key]);
        }
        result.links[link.name] = figures;
      }
    } finally {
      if (twin) await twin.close().catch(() => {});
    }
    result.first_visit_ms = result.links.fast.first_visit_ms;
    result.revisit_ms = result.links.fast.revisit_ms;
    result.bytes_before_first_frame = result.links.fast.bytes_before_first_frame_median;
    result.bytes_before_first_frame_revisit = result.links.fast.bytes_before_first_frame_revisit;

    // A first visit played to bout 1's match, slowed down all the way.
    if (o.brief !== '1') await walkToMatch(o, result, { launchChromium, chromium, server, probe, shape, work,
      Twin, BrowserPlayer, Journey, toMatch });
  } finally {
    await server.close();
  }
  result.first_visit_median_ms = median(result.first_visit_ms);
  result.revisit_median_ms = median(result.revisit_ms);
  fs.writeFileSync(o.out, JSON.stringify(result, null, 2) + '\n');
  console.log(JSON.stringify(result, null, 2));
  return 0;
}

async function walkToMatch(o, result, { launchChromium, chromium, server, probe, shape, work, Twin, BrowserPlayer,
  Journey, toMatch }) {
  {
    const { browser, close } = await launchChromium(chromium);
    const twin = new Twin(o.twin, o.assets, path.join(work, 'twin.log'));
    try {
      const player = new BrowserPlayer(browser, server.url, shape, work);
      player.page = await newPage(browser, shape, probe);
      await throttle(player.page, true);
      await player.page.goto(server.url, { waitUntil: 'load', timeout: 180000 });
      const canvas = await player.measureCanvas();
      await twin.ask('start', canvas.width, canvas.height, shape.deviceScaleFactor >= 1.5 ? 2 : 1,
        path.join(work, 'twin-documents'));
      const journey = new Journey(twin, [player], work, 'bench');
      let leftTutorial = null;
      const originalTap = journey.tap.bind(journey);
      let pageTaps = 0;
      journey.tap = async (name, settle) => {
        if (name === 'pageButton' && (pageTaps += 1) === 11) leftTutorial = await player.page.evaluate(() => performance.now());
        return originalTap(name, settle);
      };
      await toMatch(journey, { firstFramePatienceMs: 180000, quietPosterMs: 7000 });
      journey.save();
      // The match began when the poster's three seconds were over; two seconds of it count.
      const matchShown = await player.page.evaluate(() => performance.now());
      const allFrames = await frames(player.page);
      fs.writeFileSync(path.join(work, 'frames.json'), JSON.stringify({ leftTutorial, matchShown, frames: allFrames }));
      const entering = frameFigures(allFrames, leftTutorial, Math.min(matchShown, leftTutorial + 7000));
      result.longest_frame_entering_match_ms = entering.longestMs;
      result.longest_callback_entering_match_ms = entering.longestCallbackMs;
      const all = await fetched(player.page);
      result.bytes_in_all = all.bytes;
      result.unpacked_bytes_in_all = all.decoded;
      result.files_in_all = all.files;
      const slowed = await measureMatchFrames(player.page, 5);
      result.match_fps_slowed = slowed.perSecond;
      result.match_drawn_fps_slowed = slowed.drawnPerSecond;
      result.match_longest_frame_slowed_ms = slowed.longestMs;
      await throttle(player.page, false);
      const full = await measureMatchFrames(player.page, 5);
      result.match_fps = full.perSecond;
      result.match_drawn_fps = full.drawnPerSecond;
      result.match_longest_frame_ms = full.longestMs;
      player.saveConsole();
      await player.page.close();
      result.bare_webgl_fps = await bareWebglFps(browser, shape, 5);
    } finally {
      await twin.close().catch(() => {});
      await close();
    }
  }
}

main().then((code) => process.exit(code), (error) => {
  console.error(`bench web: ${error.stack || error}`);
  process.exit(1);
});
