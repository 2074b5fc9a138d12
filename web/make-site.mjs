// Puts the web build's site together: the page, the game's code, the assets, the font and its
// licence, each file under a name made of its content's hash (so a browser keeps it as long
// as it likes, and a new build's files never mix with stale ones), and manifest.json naming
// them all. Only the page (index.html), manifest.json, the service worker (which carries the
// build's id), the web app manifest and its icons keep their names.
//
//   node web/make-site.mjs --game DIR --assets DIR --first FILE --ads FILE --font FILE --font-licence FILE
//                          --icons DIR --out DIR

import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const needed of ['game', 'assets', 'first', 'ads', 'font', 'font-licence', 'icons', 'out']) {
  if (!args[needed]) {
    console.error(`make-site: --${needed} is missing`);
    process.exit(2);
  }
}
const webDir = dirname(fileURLToPath(import.meta.url));
const out = args.out;
const staging = `${out}.new`;
rmSync(staging, { recursive: true, force: true });
mkdirSync(staging, { recursive: true });

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 20);

// The leading bytes of an image that hold its size (a PNG's signature and IHDR chunk, a
// JPEG's segments up to its frame header), base64: the page puts them in the file's place
// until the file arrives, so that the game lays out an image that is still on its way.
function sizeHeader(bytes) {
  if (bytes.length >= 33 && bytes[0] === 0x89 && bytes.toString('latin1', 1, 4) === 'PNG') {
    return bytes.subarray(0, 33).toString('base64');
  }
  if (bytes.length >= 4 && bytes[0] === 0xff && bytes[1] === 0xd8) {
    let at = 2;
    while (at + 4 <= bytes.length && bytes[at] === 0xff) {
      const marker = bytes[at + 1];
      const length = bytes.readUInt16BE(at + 2);
      const frame = marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;
      if (frame) return at + 2 + length <= 4096 ? bytes.subarray(0, at + 2 + length).toString('base64') : undefined;
      if (marker === 0xda || marker === 0xd9) return undefined;
      at += 2 + length;
    }
  }
  return undefined;
}

// Copies a file under its hashed name into a folder of the site; gives its manifest entry.
function place(file, folder) {
  const bytes = readFileSync(file);
  const hash = hashOf(bytes);
  const url = `${folder}/${hash}${extname(file)}`;
  mkdirSync(join(staging, folder), { recursive: true });
  writeFileSync(join(staging, url), bytes);
  const entry = { url, hash, size: bytes.length };
  const head = sizeHeader(bytes);
  if (head) entry.head = head;
  return entry;
}

function walk(dir) {
  const found = [];
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) found.push(...walk(path));
    else found.push(path);
  }
  return found;
}

const files = {};
for (const file of walk(args.assets)) {
  files[`/assets/${relative(args.assets, file).split('\\').join('/')}`] = place(file, 'files');
}
files['/ads.json'] = place(args.ads, 'files');
files['/fonts/DejaVuSans.ttf'] = place(args.font, 'files');
mkdirSync(join(staging, 'fonts'), { recursive: true });
copyFileSync(args['font-licence'], join(staging, 'fonts', 'DejaVu-LICENSE.txt'));

const js = place(join(args.game, 'ringside.js'), 'code');
const wasm = place(join(args.game, 'ringside.wasm'), 'code');
// The page's scripts, in the order index.html loads them.
const pageScripts = ['files.js', 'saves.js', 'offline.js', 'page.js'];
const scripts = Object.fromEntries(pageScripts.map((name) => [name, place(join(webDir, name), 'code')]));
let html = readFileSync(join(webDir, 'index.html'), 'utf8');
for (const name of pageScripts) {
  if (!html.includes(`src="${name}"`)) throw new Error(`index.html does not load ${name}`);
  html = html.replace(`src="${name}"`, `src="${scripts[name].url}"`);
}
// (written below, with the preloads)

// The installed app: its icons (drawn by assetgen --app-icons) and the web app manifest.
const icons = [
  { src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
  { src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
  { src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
];
for (const icon of icons) copyFileSync(join(args.icons, icon.src), join(staging, icon.src));
writeFileSync(join(staging, 'ringside.webmanifest'), JSON.stringify({
  id: './',
  name: 'Ringside',
  short_name: 'Ringside',
  description: 'A turn-based boxing game: fight your way up the championships, one bout at a time.',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  background_color: '#000000',
  theme_color: '#000000',
  icons,
}, null, 2) + '\n');

const decoder = place(join(webDir, 'decode-worker.js'), 'code');

const build = hashOf(Buffer.from(JSON.stringify([js.hash, wasm.hash, pageScripts.map((n) => scripts[n].hash),
  decoder.hash, files, readFileSync(join(webDir, 'service-worker.js'), 'utf8'), html])));
// The images of the first screen, as the game names them (printed by the desktop build's
// boxing_first_images): fetched with the code.
const first = readFileSync(args.first, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l.length > 0);
const manifest = {
  build,
  js,
  wasm,
  // The page's own scripts (the service worker keeps them with the code).
  page: pageScripts.map((n) => scripts[n].url),
  // Decodes the images off the page's main thread (files.js starts it).
  decoder: { url: decoder.url, hash: decoder.hash },
  // Brought before any screen: the game reads them as it starts. (The music is not: it is
  // heard from the first touch only, and starts when it arrives.)
  boot: ['/fonts/DejaVuSans.ttf', '/ads.json'],
  first,
  files,
};
writeFileSync(join(staging, 'manifest.json'), JSON.stringify(manifest));
const worker = readFileSync(join(webDir, 'service-worker.js'), 'utf8');
if (!worker.includes('__RINGSIDE_BUILD__')) throw new Error('service-worker.js has no place for the build id');
writeFileSync(join(staging, 'service-worker.js'), worker.replace('__RINGSIDE_BUILD__', build));

// The page asks for the code and the first screen's files as its markup is read, before the
// manifest that names them has come (files.js fetches them alike, and the browser hands over
// what it has already): the variant of an image the screen's pixel ratio takes.
// A revisit of the same build, whose page has kept those files (page.js notes it), asks for
// none of them. They are asked for once the page's first paint (the loading screen) is on show,
// so that it waits for none of them, on a slow link too.
const preloads = [{ href: wasm.url, as: 'fetch', type: 'application/wasm' }, { href: js.url, as: 'script' }];
for (const path of manifest.boot) preloads.push({ href: files[path].url, as: 'fetch' });
for (const name of first) {
  const one = files[`/assets/${name}`];
  const two = files[`/assets/${name.replace(/(\.[a-z]+)$/, '@2x$1')}`];
  if (two) preloads.push({ href: two.url, as: 'fetch', media: '(min-resolution: 1.5dppx)' });
  if (one) preloads.push({ href: one.url, as: 'fetch', media: two ? '(max-resolution: 1.49dppx)' : undefined });
}
const preloadScript = `<script>
// Settled once the browser has shown the page's first paint (the loading screen), or after a
// quarter of a second (a page opened in the background paints later): page.js waits for it too.
// A revisit of a kept build waits for nothing: its files are at hand and take no link.
window.ringsideFirstPaint = new Promise(function (resolve) {
  try { if (localStorage.getItem('ringside-kept') === ${JSON.stringify(build)}) return resolve(); } catch (e) { /* wait */ }
  setTimeout(resolve, 250);
  try {
    new PerformanceObserver(function (list) {
      if (list.getEntriesByName('first-contentful-paint').length) resolve();
    }).observe({ type: 'paint', buffered: true });
  } catch (e) {
    requestAnimationFrame(function () { setTimeout(resolve, 0); });
  }
});
(function () {
  try { if (localStorage.getItem('ringside-kept') === ${JSON.stringify(build)}) return; } catch (e) { /* preload */ }
  var asked = false;
  function preload() {
    if (asked) return;
    asked = true;
    ${JSON.stringify(preloads)}.forEach(function (p) {
      var link = document.createElement('link');
      link.rel = 'preload';
      link.href = p.href;
      link.as = p.as;
      if (p.as === 'fetch') link.crossOrigin = 'anonymous';
      if (p.type) link.type = p.type;
      if (p.media) link.media = p.media;
      document.head.appendChild(link);
    });
  }
  window.ringsideFirstPaint.then(preload);
})();
</script>`;
writeFileSync(join(staging, 'index.html'), html.replace('</title>', `</title>\n${preloadScript}`));

rmSync(out, { recursive: true, force: true });
renameSync(staging, out);
const total = Object.values(files).reduce((sum, f) => sum + f.size, 0);
console.log(`make-site: ${out}: ${Object.keys(files).length} files (${(total / 1e6).toFixed(1)} MB), ` +
  `game ${(wasm.size / 1e6).toFixed(2)} MB wasm + ${(js.size / 1e3).toFixed(0)} kB js, build ${build}`);
