#!/usr/bin/env node
// The browser tests: the web build served by web/serve.mjs on 127.0.0.1 and
// played in headless Chromium emulating a device, in step with the game's headless twin.
//
//   node run.js journey|to-match|same-picture|turns|late-files|save-data|save-failure|offline|frozen-tab|
//               earlier-saves|new-build
//        --shape phone|landscape|tablet|compare
//        --site DIR --twin PROGRAM --assets DIR --out DIR [--game PROGRAM] [--quota-mb N]
//
// --quota-mb N holds the origin's storage to N megabytes (as a nearly full phone does).
// journey       the main menu, LOCAL, bout 1's tutorial, poster and match, won by attacking;
//               the menu again, a reload, and the win and the statistics still there
// to-match      a first visit as far as a match, its controls drawn on the art
// turns         the phone turned to landscape and back in a match and in the bout selection,
//               every control then tapped where the twin says it is drawn
// late-files    the bout selection's files kept waiting, then failing, then coming: the
//               pressed LOCAL meanwhile, then the screen with its way back, then whole
// save-data     the browser's Save-Data on: only what the screens name is fetched
// save-failure  a changed setting whose first writes to IndexedDB fail: logged, told on the
//               page once, tried again until kept, and there after a reload
// offline       the installability check, then a revisit with the server stopped
// frozen-tab    a playing tab frozen, a second tab taking the game over, the first woken
// earlier-saves a returning player's saves as the build before kept them, read in and kept
// new-build     a new build on the same address, which replaces the old one's copies whole
// same-picture  the browser and the desktop window (on DISPLAY) side by side, compared
//               pixel by pixel on the main menu, a bout selection, a tutorial page, a match
//               (its moving opponent left out) and the won match (all of it)
//
// Exit code 0 when it passed, 1 on a fault, 77 when it cannot run here (no site, no
// Chromium, no puppeteer-core) unless BOXING_WEB_REQUIRED=1.
'use strict';

const fs = require('fs');
const path = require('path');

const skip = (why) => {
  const required = process.env.BOXING_WEB_REQUIRED === '1';
  console.log(`web: ${why}; ${required ? 'failing, as BOXING_WEB_REQUIRED=1' : 'skipping'}`);
  process.exit(required ? 1 : 77);
};

function parseArguments(argv) {
  const options = { command: argv[0] };
  for (let i = 1; i + 1 < argv.length; i += 2) {
    if (!argv[i].startsWith('--')) throw new Error(`unexpected ${argv[i]}`);
    options[argv[i].slice(2)] = argv[i + 1];
  }
  return options;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const { shapes } = require('./lib/shapes');
  const commandNames = ['journey', 'to-match', 'same-picture', 'turns', 'late-files', 'save-data', 'save-failure',
                        'offline', 'frozen-tab', 'earlier-saves', 'new-build'];
  if (!commandNames.includes(options.command) || !shapes[options.shape] || !options.site || !options.twin ||
      !options.assets || !options.out) {
    console.error(`usage: node run.js ${commandNames.join('|')} --shape phone|landscape|tablet|compare ` +
      '--site DIR --twin PROGRAM --assets DIR --out DIR [--game PROGRAM]');
    process.exit(2);
  }
  if (!fs.existsSync(path.join(options.site, 'index.html'))) skip(`no web build at ${options.site} (scripts/web --build-only makes it)`);
  try {
    require.resolve('puppeteer-core');
  } catch (_) {
    skip(`puppeteer-core is not installed (npm ci in ${__dirname}; scripts/setup-tests does it)`);
  }
  const run = { ...require('./lib/commands'), ...require('./lib/storage') }[options.command];
  const { findChromium } = require('./lib/chromium');
  const chromium = findChromium();
  if (!chromium) skip('no chromium on PATH and RINGSIDE_CHROMIUM unset (scripts/setup-tests installs it)');
  const variant = options['quota-mb'] ? `-quota-${options['quota-mb']}mb` : '';
  const dir = path.join(options.out, `${options.command}-${options.shape}${variant}`);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const label = `${options.command} ${options.shape}${variant ? ` ${variant.slice(1)}` : ''}`;
  try {
    await run({ ...options, chromium, dir, label, shape: shapes[options.shape], shapeName: options.shape });
    console.log(`web ${label}: PASS; screenshots in ${dir}`);
    return 0;
  } catch (error) {
    console.log(`web ${label}: FAIL ${error.stack || error}`);
    console.log(`web ${label}: screenshots and reports in ${dir}`);
    return 1;
  }
}

main().then((code) => process.exit(code), (error) => {
  console.error(error);
  process.exit(1);
});
