// The browser tests of the page's storage: saves that fail and are tried again, and a revisit
// with no network.
'use strict';

const fs = require('fs');
const path = require('path');
const { withGame, readTwinFiles } = require('./commands');
const { BrowserPlayer } = require('./browser-player');
const { Twin } = require('./twin');
const { Journey } = require('./journey');
const { mainMenuKeys } = require('./route');

const boutSelectionKeys = ['backgroundPaper', 'championship', 'backButton', 'boutButtons1', 'blankFaces2'];
const { savedFilesOf } = require('./saved');
const { waitFor } = require('./wait');
const { startServer } = require('./serve');

// In the page before its scripts: the first writes to the saves' store fail, one for each
// name in `failures` (the error's name: a full storage, a broken disk), and the times the
// page's line about it appears are counted.
function injectSaveFailures(failures) {
  window.ringsideTest = { failuresLeft: failures.slice(), troubleShown: 0, troubleText: '' };
  const original = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    if (this.name === 'ringside-saves' && mode === 'readwrite' && window.ringsideTest.failuresLeft.length > 0) {
      throw new DOMException('a write failure made by the test', window.ringsideTest.failuresLeft.shift());
    }
    return original.call(this, names, mode, ...rest);
  };
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.getElementById('saves-trouble');
    let wasHidden = line.hidden;
    new MutationObserver(() => {
      if (wasHidden && !line.hidden) {
        window.ringsideTest.troubleShown += 1;
        window.ringsideTest.troubleText = line.innerText.trim();
      }
      wasHidden = line.hidden;
    }).observe(line, { attributes: true });
  });
}

// Every file the twin saved is in the page's store, the same.
async function storeHoldsTwinFiles(page, twinDir) {
  const twinFiles = readTwinFiles(twinDir);
  const kept = await savedFilesOf(page);
  const names = Object.keys(twinFiles);
  const same = names.length > 0 && names.every((n) => n in kept &&
    JSON.stringify(JSON.parse(kept[n])) === JSON.stringify(JSON.parse(twinFiles[n])));
  return same ? names : null;
}

// A changed setting whose first writes fail, the first for want of space: each failure is
// logged with its reason and the page says so once; the copies of the files give way to the
// saves; the write is tried again until it holds the setting, and a reload shows it.
async function saveFailure(o) {
  const failures = ['QuotaExceededError', 'UnknownError'];
  let injection = null;
  await withGame(o, async ({ journey: j, browser, twin }) => {
    const page = browser.page;
    await j.screen('01-main-menu', mainMenuKeys, 180000);
    await j.tap('soundButton');
    await j.screen('02-sound-off', ['soundRedCross', 'soundButton', 'localChamps']);
    const names = await waitFor('the setting in the store after the retries',
      () => storeHoldsTwinFiles(page, path.join(o.dir, 'twin-documents')), 120000, 250);
    const after = await page.evaluate(() => ({
      left: window.ringsideTest.failuresLeft.length, shown: window.ringsideTest.troubleShown,
      told: window.ringsideTest.troubleText,
      hidden: document.getElementById('saves-trouble').hidden, counts: window.ringside.saves,
    }));
    const wrong = [];
    if (after.left !== 0) wrong.push(`${after.left} injected failures were never met`);
    for (const name of failures) {
      const said = browser.linesMatching(new RegExp(`^warn: ringside: the saved progress could not be kept in the ` +
        `browser \\(${name}: a write failure made by the test\\); the game goes on and tries again`));
      if (said.length !== 1) wrong.push(`${said.length} warnings of the failed save (${name}), not 1`);
    }
    if (after.shown !== 1) wrong.push(`the page's line appeared ${after.shown} times, not once`);
    if (!/could not be saved/.test(after.told)) wrong.push(`the page's line says "${after.told}"`);
    if (!after.hidden) wrong.push('the page still says the saves fail after they worked again');
    if (browser.linesMatching(/^info: ringside: the kept copies of the game's files are dropped/).length !== 1) {
      wrong.push('the copies of the files did not give way when the storage was full');
    }
    if (browser.linesMatching(/^info: ringside: saving in the browser works again/).length !== 1) {
      wrong.push('no line says that saving works again');
    }
    if (wrong.length) throw new Error(wrong.join('; '));
    j.note(`the page said: ${after.told}`);
    j.note(`after ${failures.length} failed writes (${failures.join(', ')}; the line shown once, the copies dropped) ` +
      `the store holds the twin's ${names.length} files; ${after.counts.transactions} writes went through`);

    await page.removeScriptToEvaluateOnNewDocument(injection.identifier);
    await browser.reload();
    await browser.measureCanvas();
    await twin.ask('restart');
    await j.screen('03-main-menu-after-reload', [...mainMenuKeys, 'soundRedCross'], 120000);
  }, { prepare: async (page) => { injection = await page.evaluateOnNewDocument(injectSaveFailures, failures); } });
}

// The browser's installability check finds nothing wrong; once the service worker has kept
// the page, the code and the first screen's files, a revisit with the server stopped starts.
async function offlineRevisit(o) {
  await withGame(o, async ({ journey: j, browser, twin, server }) => {
    const page = browser.page;
    await j.screen('01-main-menu', mainMenuKeys, 180000);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) {
      throw new Error(`not installable: ${installabilityErrors.map((e) => e.errorId).join(', ')}`);
    }
    j.note('the browser finds the page installable');
    const needed = await page.evaluate(async () => {
      const m = await (await fetch('manifest.json')).json();
      const doubled = window.devicePixelRatio >= 1.5;
      const variant = (p) => p.replace(/(\.[a-z]+)$/, '@2x$1');
      const first = m.first.map((name) => {
        const p = `/assets/${name}`;
        return m.files[doubled && m.files[variant(p)] ? variant(p) : p].url;
      });
      return ['./', 'manifest.json', 'ringside.webmanifest', m.js.url, m.wasm.url, ...m.page,
        ...m.boot.map((p) => m.files[p].url), ...first];
    });
    await waitFor('the page, the code and the first screen kept by the service worker', () => page.evaluate(async (urls) => {
      if (!navigator.serviceWorker.controller) return false;
      for (const url of urls) if (!(await caches.match(url))) return false;
      return true;
    }, needed), 180000, 250);
    j.note(`the service worker keeps the ${needed.length} files of a start`);
    // The bout selection once online: its files are kept as they arrive.
    await j.tap('localChamps');
    await j.screen('02-bout-selection', boutSelectionKeys);
    await j.tap('backButton');
    await j.screen('03-main-menu', mainMenuKeys);
    const arrived = [...browser.fetchedUrls].filter((u) => /\/(code|files)\//.test(u));
    let missing = [];
    await waitFor('every file that arrived kept by the service worker', async () => {
      missing = await page.evaluate(async (urls) => {
        const out = [];
        for (const url of urls) if (!(await caches.match(url))) out.push(url);
        return out;
      }, arrived);
      return missing.length === 0;
    }, 120000, 250).catch((error) => {
      throw new Error(`${error.message}: ${missing.length} of ${arrived.length} missing, ${missing.slice(0, 5).join(', ')}`);
    });
    j.note(`the service worker keeps the ${arrived.length} files that had arrived`);

    await server.close();
    browser.offline = true;
    await browser.reload();
    await browser.measureCanvas();
    await twin.ask('restart');
    await j.screen('04-main-menu-offline', mainMenuKeys, 120000);
    await j.tap('localChamps');
    await j.screen('05-bout-selection-offline', boutSelectionKeys, 120000);
    j.note('with the server stopped the page starts from the kept files and plays what has been kept');
  });
}

// A tab frozen by the browser (as a phone does to a tab in the background) while it plays: a
// second tab takes the game over and starts; the first, woken, throws nothing, says the game
// is elsewhere and writes nothing; the second tab's change is there after its reload.
async function frozenTab(o) {
  await withGame(o, async ({ journey: j, browser: first, twin, server }) => {
    await j.screen('01-main-menu-first-tab', mainMenuKeys, 180000);
    const lifecycle = await first.page.createCDPSession();
    await lifecycle.send('Page.setWebLifecycleState', { state: 'frozen' });
    const writesBefore = (await first.page.evaluate(() => window.ringside.saves)).transactions;

    const second = new BrowserPlayer(first.browser, server.url, o.shape, path.join(o.dir, 'second-tab'));
    fs.mkdirSync(second.dir, { recursive: true });
    const j2 = new Journey(twin, [second], second.dir, `${o.label} second tab`);
    try {
      await second.open();
      await second.measureCanvas();
      await j2.screen('02-main-menu-second-tab', mainMenuKeys, 120000);
      await j2.tap('soundButton');
      await j2.screen('03-sound-off-second-tab', ['soundRedCross', 'localChamps']);
      await waitFor('the second tab\'s setting in the store',
        () => storeHoldsTwinFiles(second.page, path.join(o.dir, 'twin-documents')), 120000, 250);

      await lifecycle.send('Page.setWebLifecycleState', { state: 'active' });
      const woken = await waitFor('the woken tab saying the game is elsewhere', () => first.page.evaluate(() =>
        window.ringside.state === 'elsewhere' && document.getElementById('status-text').innerText), 60000, 200);
      j.note(`the woken tab says: ${woken}`);
      const writesAfter = (await first.page.evaluate(() => window.ringside.saves)).transactions;
      if (writesAfter !== writesBefore) throw new Error(`the woken tab wrote the saves ${writesAfter - writesBefore} times`);
      if (first.problems.length) throw new Error(`the woken tab: ${first.problems.join('; ')}`);

      await second.reload();
      await second.measureCanvas();
      await twin.ask('restart');
      await j2.screen('04-main-menu-second-tab-after-reload', [...mainMenuKeys, 'soundRedCross'], 120000);
      if (second.problems.length) throw new Error(`the second tab: ${second.problems.join('; ')}`);
    } finally {
      j2.save();
      await second.close();
    }
  });
}

// A returning player's saves as the build before this one kept them (emscripten's IDBFS: a
// database named after the folder, a record {timestamp, mode, contents} per path): the game
// starts with them, and its next save puts them in its own store.
async function earlierSaves(o) {
  // The earlier saves: the twin's files after the sound is turned off.
  const earlierDir = path.join(o.dir, 'earlier-documents');
  const maker = new Twin(o.twin, o.assets, path.join(o.dir, 'earlier-twin.log'));
  try {
    await maker.ask('start', 390, 844, 1, earlierDir);
    await maker.ask('tap', 'soundButton');
    await maker.ask('advance', 500);
  } finally {
    await maker.close();
  }
  const earlier = readTwinFiles(earlierDir);
  if (Object.keys(earlier).length === 0) throw new Error('the twin saved nothing to begin with');
  fs.cpSync(earlierDir, path.join(o.dir, 'twin-documents'), { recursive: true });

  await withGame(o, async ({ journey: j, browser, twin }) => {
    await j.screen('01-main-menu-with-earlier-saves', [...mainMenuKeys, 'soundRedCross'], 180000);
    // The next save (the music turned off) keeps everything in the new store.
    await j.tap('musicButton');
    await j.screen('02-music-off', ['soundRedCross', 'musicRedCross']);
    const names = await waitFor('the earlier saves and the new one in the store',
      () => storeHoldsTwinFiles(browser.page, path.join(o.dir, 'twin-documents')), 120000, 250);
    j.note(`the store holds the ${names.length} files, the earlier ones with the new save`);
    await browser.reload();
    await browser.measureCanvas();
    await twin.ask('restart');
    await j.screen('03-main-menu-after-reload', [...mainMenuKeys, 'soundRedCross', 'musicRedCross'], 120000);
  }, {
    prepare: async (page, server) => {
      await page.goto(`${server.url}fonts/DejaVu-LICENSE.txt`);
      await page.evaluate(async (files) => {
        const folder = '/ringside/documents';
        const db = await new Promise((resolve, reject) => {
          const r = indexedDB.open(folder, 21);
          r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
          r.onsuccess = () => resolve(r.result);
          r.onerror = () => reject(r.error);
        });
        const tx = db.transaction('FILE_DATA', 'readwrite');
        const store = tx.objectStore('FILE_DATA');
        store.put({ timestamp: new Date(), mode: 16895 }, folder);
        for (const [name, text] of Object.entries(files)) {
          store.put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(text) }, `${folder}/${name}`);
        }
        await new Promise((resolve, reject) => { tx.oncomplete = resolve; tx.onerror = () => reject(tx.error); });
        db.close();
      }, earlier);
    },
  });
}

// A second build of the site, as make-site.mjs would make it after a change: a new build id
// (in manifest.json and the service worker), and one image of the main menu changed in
// content and so in name. What it names is all it needs; the old name is gone from it.
function makeNextBuild(site, dir, changed) {
  const next = path.join(dir, 'next-site');
  fs.rmSync(next, { recursive: true, force: true });
  fs.cpSync(site, next, { recursive: true });
  const manifest = JSON.parse(fs.readFileSync(path.join(next, 'manifest.json'), 'utf8'));
  const oldBuild = manifest.build;
  const build = `${oldBuild.slice(0, -4)}beef`;
  const entry = manifest.files[changed];
  const bytes = Buffer.concat([fs.readFileSync(path.join(next, entry.url)), Buffer.from('next build')]);
  const url = entry.url.replace(/[0-9a-f]{20}/, `${entry.hash.slice(0, 16)}beef`);
  fs.rmSync(path.join(next, entry.url));
  fs.writeFileSync(path.join(next, url), bytes);
  manifest.files[changed] = { url, hash: url.match(/([0-9a-f]{20})/)[1], size: bytes.length };
  manifest.build = build;
  fs.writeFileSync(path.join(next, 'manifest.json'), JSON.stringify(manifest));
  const worker = fs.readFileSync(path.join(next, 'service-worker.js'), 'utf8');
  fs.writeFileSync(path.join(next, 'service-worker.js'), worker.replace(`'${oldBuild}'`, `'${build}'`));
  return { next, build, oldUrl: entry.url, newUrl: url };
}

// A new build on the same address replaces the old whole: the page runs the new build, and
// once the new service worker has taken over, the copies are the new build's only.
async function newBuild(o) {
  await withGame(o, async ({ journey: j, browser, server }) => {
    const page = browser.page;
    await j.screen('01-main-menu', mainMenuKeys, 180000);
    await waitFor('the service worker looking after the page', () => page.evaluate(() => !!navigator.serviceWorker.controller),
      120000, 250);
    // An image the main menu shows here, in the variant the pixel ratio takes.
    const changed = o.shape.deviceScaleFactor >= 1.5 ? '/assets/statsbutton@2x.png' : '/assets/statsbutton.png';
    const { next, build, oldUrl, newUrl } = makeNextBuild(o.site, o.dir, changed);
    const port = Number(new URL(server.url).port);
    // The files being fetched as the server goes fail; the reload starts anew.
    browser.offline = true;
    await server.close();
    const nextServer = await startServer(next, { port, compress: false });
    try {
      await browser.reload();
      await browser.measureCanvas();
      browser.offline = false;
      await j.screen('02-main-menu-next-build', mainMenuKeys, 120000);
      const running = await page.evaluate(() => window.ringside.build);
      if (running !== build) throw new Error(`the page runs build ${running}, not the new ${build}`);
      const kept = await waitFor('the new build\'s service worker taking over', () => page.evaluate(async (wanted) => {
        const names = (await caches.keys()).filter((n) => n.startsWith('ringside-'));
        if (!names.includes(`ringside-shell-${wanted}`) || names.some((n) => n.startsWith('ringside-shell-') &&
          n !== `ringside-shell-${wanted}`)) return null;
        const urls = [];
        for (const name of names) {
          for (const request of await (await caches.open(name)).keys()) urls.push(new URL(request.url).pathname.slice(1));
        }
        return urls;
      }, build), 240000, 500);
      const manifest = JSON.parse(fs.readFileSync(path.join(next, 'manifest.json'), 'utf8'));
      const named = new Set(['', 'manifest.json', 'ringside.webmanifest', 'icon-192.png', 'icon-512.png',
        'icon-maskable-512.png', manifest.js.url, manifest.wasm.url, ...manifest.page,
        ...(manifest.decoder ? [manifest.decoder.url] : []), ...Object.values(manifest.files).map((f) => f.url)]);
      const strays = kept.filter((u) => !named.has(u));
      if (strays.length) throw new Error(`copies the new build does not name: ${strays.slice(0, 5).join(', ')}`);
      if (kept.includes(oldUrl)) throw new Error(`the old build's ${oldUrl} is still kept`);
      if (!kept.includes(newUrl)) throw new Error(`the new build's ${newUrl}, shown on the main menu, is not kept`);
      const shellManifest = await page.evaluate(async (wanted) => {
        const r = await (await caches.open(`ringside-shell-${wanted}`)).match('manifest.json');
        return r ? (await r.json()).build : null;
      }, build);
      if (shellManifest !== build) throw new Error(`the kept manifest.json is build ${shellManifest}`);
      j.note(`after the new build the ${kept.length} copies are all the new build's, its changed image among them`);
    } finally {
      await nextServer.close();
    }
  });
}

module.exports = { 'earlier-saves': earlierSaves, 'new-build': newBuild, 'save-failure': saveFailure, offline: offlineRevisit, 'frozen-tab': frozenTab };
