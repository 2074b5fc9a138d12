// The three browser tests, each from a fresh profile, server and twin.
'use strict';

const fs = require('fs');
const path = require('path');
const { launchChromium } = require('./chromium');
const { startServer } = require('./serve');
const { Twin } = require('./twin');
const { BrowserPlayer } = require('./browser-player');
const { DesktopPlayer } = require('./desktop-player');
const { Journey } = require('./journey');
const { toMatch, winBoutOne, mainMenuKeys, matchKeys } = require('./route');
const { shapes } = require('./shapes');
const { savedFilesOf } = require('./saved');
const { waitFor, pause } = require('./wait');

const artScale = (ratio) => (ratio >= 1.5 ? 2 : 1);

// Sets up the server, the browser, the page and the twin (on the canvas's pixels, art at
// the device's pixel ratio), runs body, and takes everything down again.
// With o['quota-mb'] the origin's storage is held to that many megabytes from the start.
// prepare(page, server): the test's own set-up of the page before it first loads.
// setUp(browser): the test's own set-up of the browser player.
async function withGame(o, body, { players = [], prepare = null, setUp = null } = {}) {
  const server = await startServer(o.site, { compress: false });
  const chromium = await launchChromium(o.chromium);
  const twin = new Twin(o.twin, o.assets, path.join(o.dir, 'twin.log'));
  const quotaMb = o['quota-mb'] ? Number(o['quota-mb']) : 0;
  const browser = new BrowserPlayer(chromium.browser, server.url, o.shape, o.dir, {
    prepare: async (page) => {
      if (quotaMb > 0) {
        const session = await page.createCDPSession();
        await session.send('Storage.overrideQuotaForOrigin', {
          origin: new URL(server.url).origin, quotaSize: Math.round(quotaMb * 1024 * 1024),
        });
        console.log(`web ${o.label}: the origin's storage is held to ${quotaMb} MB`);
      }
      if (prepare) await prepare(page, server);
    },
  });
  if (setUp) setUp(browser);
  const all = [browser, ...players];
  let journey = null;
  try {
    await browser.open();
    // The canvas's size settles once the page has laid itself out.
    let last = null;
    const canvas = await waitFor('a canvas of a steady size', async () => {
      const now = await browser.measureCanvas();
      const steady = last && now.width === last.width && now.height === last.height ? now : null;
      last = now;
      return steady;
    }, 180000, 300);
    const dpr = o.shape.deviceScaleFactor;
    if (Math.abs(canvas.cssWidth - o.shape.width) > 1 || Math.abs(canvas.cssHeight - o.shape.height) > 1) {
      throw new Error(`the canvas covers ${canvas.cssWidth}x${canvas.cssHeight} of a ${o.shape.width}x${o.shape.height} screen`);
    }
    if (Math.abs(canvas.width - o.shape.width * dpr) > 2 || Math.abs(canvas.height - o.shape.height * dpr) > 2) {
      throw new Error(`the canvas has ${canvas.width}x${canvas.height} pixels, not the device's ` +
        `${o.shape.width * dpr}x${o.shape.height * dpr}`);
    }
    console.log(`web ${o.label}: ${server.url}, canvas ${canvas.width}x${canvas.height} pixels at ratio ${dpr}`);
    // The page asks for the "@2x" art from a pixel ratio of 1.5 on, as the desktop's --scale 2.
    await twin.ask('start', canvas.width, canvas.height, artScale(dpr), path.join(o.dir, 'twin-documents'));
    for (const player of players) await player.open();
    journey = new Journey(twin, all, o.dir, o.label);
    await body({ journey, browser, twin, canvas, server });
    const problems = journey.problems();
    if (problems.length) throw new Error(problems.join('\n'));
  } finally {
    if (journey) journey.save();
    for (const player of all) await player.close().catch(() => {});
    await twin.close().catch(() => {});
    await chromium.close().catch(() => {});
    await server.close();
  }
}

async function journey(o) {
  await withGame(o, async ({ journey: j, browser, twin }) => {
    // A changed setting, kept with the win.
    await j.screen('00-main-menu', mainMenuKeys, 180000);
    await j.tap('soundButton');
    await toMatch(j);
    await winBoutOne(j);
    await j.screen('20-main-menu-after-the-win', ['localChamps', 'statsButton', 'soundButton']);
    await j.tap('localChamps');
    await j.screen('21-bout-selection-after-the-win', ['championship', 'backButton', 'boutButtons1', 'boutButtons2']);
    await j.tap('backButton');
    await j.screen('22-main-menu', ['localChamps', 'statsButton']);
    await j.tap('statsButton');
    await j.screen('23-statistics', ['backgroundPaper', 'statsTitle', 'backButton']);
    await j.tap('backButton');
    await j.screen('24-main-menu', ['localChamps', 'statsButton']);

    // A reload: the page starts again from what IndexedDB kept, the twin from its files.
    const twinFiles = readTwinFiles(path.join(o.dir, 'twin-documents'));
    await browser.reload();
    await browser.measureCanvas();
    await twin.ask('restart');
    await j.screen('25-main-menu-after-reload', [...mainMenuKeys.filter((k) => k !== 'nationalGreyed'), 'soundRedCross'],
      120000);
    await j.tap('localChamps');
    await j.screen('26-bout-selection-after-reload', ['championship', 'backButton', 'boutButtons1', 'boutButtons2']);
    await j.tap('backButton');
    await j.screen('27-main-menu', ['localChamps', 'statsButton']);
    await j.tap('statsButton');
    await j.screen('28-statistics-after-reload', ['backgroundPaper', 'statsTitle', 'backButton']);
    const kept = await savedFilesOf(browser.page);
    checkKept(j, kept, twinFiles);
    // A normal start warns of nothing: the game's own lines are information. (With the
    // storage held small a save may find it full before the copies of the files give way:
    // that one is said, and tried again.)
    const warned = browser.linesMatching(/^(warn|warning): .*(Ringside|ringside|log)/)
      .filter((line) => !(o['quota-mb'] && /could not be kept in the browser/.test(line)));
    if (warned.length) throw new Error(`warnings on a normal visit:\n  ${warned.join('\n  ')}`);
    if (o['quota-mb']) {
      const use = await browser.page.evaluate(async () => {
        const e = await navigator.storage.estimate();
        let copies = 0;
        for (const name of await caches.keys()) copies += (await (await caches.open(name)).keys()).length;
        return { usage: e.usage, quota: e.quota, copies };
      });
      j.note(`the origin uses ${(use.usage / 1e6).toFixed(2)} MB of ${(use.quota / 1e6).toFixed(2)} MB, ` +
        `${use.copies} files kept by the service worker; ` +
        `${browser.consoleLines.filter((l) => /could not be kept in the browser/.test(l)).length} saves retried`);
    }

    // The browser's back is the game's back key: on the main menu it asks whether to quit;
    // Cancel keeps the game, OK ends it and the page says so.
    await j.tap('backButton');
    await j.screen('29-main-menu', ['localChamps', 'statsButton']);
    const back = async () => {
      await browser.page.evaluate(() => history.back());
      await twin.ask('back');
    };
    await back();
    await j.screen('30-quit-dialog', ['alertPanel', 'alertButton1', 'alertButton2']);
    await j.tap('alertButton1');
    await j.screen('31-main-menu-after-cancel', ['localChamps', 'statsButton']);
    await back();
    await j.screen('32-quit-dialog-again', ['alertPanel', 'alertButton2']);
    await j.tap('alertButton2');
    const ended = await browser.page.waitForFunction(() => {
      const status = document.getElementById('status');
      return window.ringside.state === 'ended' && status && !status.hidden && status.innerText;
    }, { timeout: 60000, polling: 100 });
    j.note(`after OK the page says: ${(await ended.jsonValue()).replace(/\s+/g, ' ').trim()}`);
    await browser.page.screenshot({ path: path.join(o.dir, '33-game-ended.png') });
    const afterQuit = await savedFilesOf(browser.page);
    if (JSON.parse(afterQuit['winTable.json'] || '[]')[0] !== 1) throw new Error('the win is gone after quitting');
  });
}

// The bout selection's heads (and its blank face and knockout mark) on a link that first
// keeps them waiting, then fails, then works again. Meanwhile a tap on LOCAL shows the
// pressed button on the main menu; once fetching fails the bout selection comes without
// them, its back button drawn, and the page says the files cannot be fetched (not over the
// back button); once the link works again it becomes whole without a reload, and its back
// button leads back to the main menu.
async function lateFiles(o) {
  const manifest = JSON.parse(fs.readFileSync(path.join(o.site, 'manifest.json'), 'utf8'));
  const late = (p) => /^\/assets\/(minihead[^/]*|blankface[^/]*|ko(@2x)?\.png)$/.test(p);
  const lateUrls = new Set(Object.keys(manifest.files).filter(late).map((p) => manifest.files[p].url));
  // As the game names them: the twin holds both variants of each.
  const lateNames = [...new Set(Object.keys(manifest.files).filter(late)
    .map((p) => p.slice('/assets/'.length).replace('@2x.', '.')))];
  let link = 'slow';
  const waiting = [];
  const isLate = (url) => lateUrls.has(new URL(url).pathname.replace(/^\//, ''));
  const prepare = (browser) => {
    browser.failingOnPurpose = isLate;
    browser.beforeLoad = async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (!isLate(request.url()) || link === 'back') return request.continue();
        if (link === 'slow') return waiting.push(request);
        return request.abort('internetdisconnected');
      });
    };
  };
  await withGame(o, async ({ journey: j, browser, twin }) => {
    const page = browser.page;
    const pageScene = () => page.evaluate(() => window.ringside.scene);
    await j.screen('01-main-menu', mainMenuKeys, 180000);

    await twin.ask('hold', ...lateNames);
    await j.tap('localChamps');
    await waitFor('the page to ask for a late file', async () => waiting.length > 0, 60000, 100);
    await j.screen('02-main-menu-local-pressed', ['backgroundPaper', 'localChamps', 'statsButton']);
    if ((await pageScene()) !== 'gui') throw new Error(`the page left the main menu for '${await pageScene()}' without its files`);
    j.note(`LOCAL tapped with ${waiting.length} of the bout selection's files on their way: the pressed button shows`);

    link = 'down';
    for (const request of waiting.splice(0)) await request.abort('internetdisconnected').catch(() => {});
    await twin.ask('failing', '1');
    await twin.ask('advance', '16');
    const trouble = await page.waitForFunction(() => {
      const bar = document.getElementById('trouble');
      if (window.ringside.scene !== 'levelselect' || !bar || bar.hidden) return null;
      const r = bar.getBoundingClientRect();
      return { text: bar.innerText.trim(), top: r.top, bottom: r.bottom };
    }, { timeout: 60000, polling: 100 }).then((h) => h.jsonValue());
    const back = (await twin.ask('bounds', 'backButton')).window;
    const ratio = o.shape.deviceScaleFactor;
    const backTop = back.y / ratio;
    const backBottom = (back.y + back.height) / ratio;
    if (!(trouble.bottom <= backTop || trouble.top >= backBottom)) {
      throw new Error(`the line "${trouble.text}" covers the back button (${trouble.top}-${trouble.bottom} against ${backTop}-${backBottom})`);
    }
    j.note(`while the files cannot be fetched the page says "${trouble.text}", clear of the back button`);
    // The screenshots are of the game's canvas alone.
    const hideLine = await page.addStyleTag({ content: '#trouble { visibility: hidden !important; }' });
    await j.screen('03-bout-selection-while-failing', ['backgroundPaper', 'championship', 'backButton'], 60000);
    await hideLine.evaluate((tag) => tag.remove());

    link = 'back';
    await twin.ask('failing', '0');
    await twin.ask('arrive', ...lateNames);
    await j.screen('04-bout-selection-whole', ['backgroundPaper', 'championship', 'backButton', 'boutButtons1',
      'blankFaces2', 'blankFaces20'], 90000);
    await page.waitForFunction(() => document.getElementById('trouble').hidden, { timeout: 60000, polling: 100 });
    j.note('the link is back: the bout selection is whole without a reload, and the line has gone');
    await j.tap('backButton');
    await j.screen('05-main-menu', ['localChamps', 'statsButton']);
  }, { setUp: prepare });
}

// With the browser's Save-Data on, the page fetches only what the screens name: on the main
// menu, the files of the screens one tap away (the bout selection, the statistics) and the
// menu's own pressed looks; none of the rest of the site (no sound, no tutorial page). Then
// LOCAL still leads to a whole bout selection.
async function saveData(o) {
  const manifest = JSON.parse(fs.readFileSync(path.join(o.site, 'manifest.json'), 'utf8'));
  const pathOf = new Map(Object.entries(manifest.files).map(([p, e]) => [e.url, p]));
  const asked = [];
  const prepare = (browser) => {
    browser.beforeLoad = async (page) => {
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, 'connection', { value: { saveData: true }, configurable: true });
      });
      page.on('request', (request) => {
        const p = pathOf.get(new URL(request.url()).pathname.replace(/^\//, ''));
        if (p) asked.push(p);
      });
    };
  };
  await withGame(o, async ({ journey: j, browser }) => {
    await j.screen('01-main-menu', mainMenuKeys, 180000);
    // The files named ahead have come (the bout selection's heads among them): what the page
    // asks for by then is what it asks for on this menu.
    let before = -1;
    await waitFor('the files named ahead to have come', async () => {
      const settled = before === asked.length && asked.length > 0;
      before = asked.length;
      return settled;
    }, 60000, 1500);
    fs.writeFileSync(path.join(o.dir, 'asked.txt'), asked.join('\n') + '\n');
    await pause(1500);
    const beyond = asked.filter((p) => /\.mp3$|\/tut\d+|\/posterface|\/fighter/.test(p));
    if (beyond.length) throw new Error(`with Save-Data on the page fetched ${beyond.length} files no screen named: ${beyond.slice(0, 5).join(', ')}`);
    j.note(`with Save-Data on the page fetched ${asked.length} files by the main menu: none beyond what the screens name`);
    await j.tap('localChamps');
    await j.screen('02-bout-selection', ['backgroundPaper', 'championship', 'backButton', 'boutButtons1', 'blankFaces20']);
    if (!(await browser.page.evaluate(() => document.getElementById('trouble').hidden))) throw new Error('the page says files cannot be fetched');
  }, { setUp: prepare });
}

function readTwinFiles(dir) {
  const files = {};
  for (const name of fs.readdirSync(dir)) {
    if (name.endsWith('.json')) files[name] = fs.readFileSync(path.join(dir, name), 'utf8');
  }
  return files;
}

// What the page kept must be what the twin saved after the same taps: the win, the rounds,
// the damage dealt and the moves of bout 1, every table whole.
function checkKept(j, kept, twinFiles) {
  const names = Object.keys(twinFiles).sort();
  if (names.length < 10) throw new Error(`the twin saved only ${names.join(', ')}`);
  const wrong = [];
  for (const name of names) {
    if (!(name in kept)) {
      wrong.push(`${name} is not in IndexedDB`);
      continue;
    }
    let page;
    try {
      page = JSON.parse(kept[name]);
    } catch (error) {
      wrong.push(`${name} in IndexedDB is not JSON: ${kept[name].slice(0, 80)}`);
      continue;
    }
    if (JSON.stringify(page) !== JSON.stringify(JSON.parse(twinFiles[name]))) {
      wrong.push(`${name} holds ${kept[name].slice(0, 120)}, the twin's ${twinFiles[name].slice(0, 120)}`);
    }
  }
  const wins = kept['winTable.json'] ? JSON.parse(kept['winTable.json']) : [];
  if (wins[0] !== 1) wrong.push(`winTable.json counts ${wins[0]} wins of bout 1, not 1`);
  if (wrong.length) throw new Error(`after the reload:\n  ${wrong.join('\n  ')}`);
  j.note(`after the reload IndexedDB holds the twin's ${names.length} saved files: bout 1 won once, ` +
    `${JSON.parse(kept['healthDamageDealtTable.json'])[0]} damage dealt, ` +
    `${JSON.parse(kept['globalMatchMovesTable.json'])[0]} moves`);
}

async function toMatchOnArt(o) {
  await withGame(o, async ({ journey: j, twin }) => {
    await toMatch(j);
    const off = [];
    for (const name of matchKeys) {
      const b = await twin.ask('bounds', name);
      if (!b.onArt) off.push(`${name} at ${JSON.stringify(b.window)} beyond the art ${JSON.stringify(b.art)}`);
    }
    if (off.length) throw new Error(`controls off the art:\n  ${off.join('\n  ')}`);
    j.note(`the match's ${matchKeys.length} controls lie on the art and show there`);
  });
}

// The phone turned from portrait to landscape and back in a match (the attack list open, the
// target up, the pause menu up) and in the bout selection: after every turn the page shows
// the twin's screen in the new shape, and each control is tapped where the twin says it is
// drawn, its screen checked in turn. Bout 1 is won on the way.
async function turns(o) {
  const portrait = o.shape;
  const landscape = shapes[portrait.isLandscape ? 'phone' : 'landscape'];
  await withGame(o, async ({ journey: j, browser, twin }) => {
    const turn = async (shape, file, keys) => {
      const canvas = await browser.turn(shape);
      await twin.ask('resize', canvas.width, canvas.height);
      j.note(`turned to ${shape.width}x${shape.height}: the canvas has ${canvas.width}x${canvas.height} pixels`);
      await j.screen(file, keys);
    };
    const rowKeys = (row) => [`playerRowButtons${row}`, `playerAttackIcons${row}`];
    const targetKeys = ['targetBackground', 'targetPicture', 'targetCrossButton', 'headButton', 'bodyButton'];
    const pauseKeys = ['pauseMenuBackground', 'closePauseButton', 'pauseSoundButton', 'pauseMusicButton',
      'pauseExitButton', 'pauseRestartButton'];
    const selectionKeys = ['backgroundPaper', 'championship', 'backButton', 'boutButtons1', 'boutButtons2'];

    await toMatch(j);
    await turn(landscape, '07-match-landscape', matchKeys);
    // Each list opened and closed again where its button now is.
    for (const kind of ['defend', 'special']) {
      await j.tap(`${kind}Button`, 600);
      await j.screen(`08-${kind}-list-landscape`, ['pauseButton']);
      await j.tap(`${kind}Button`, 600);
      await j.screen(`08-${kind}-list-closed-landscape`, matchKeys);
    }
    // Bout 1's four punches, as the journey's, with turns between their taps.
    const rows = [3, 3, 1, 2];
    for (let i = 0; i < rows.length; i += 1) {
      const row = rows[i];
      const n = `${10 + i}`;
      await j.tapUntil('attackButton', `${n}a-attack-rows`, rowKeys(row));
      if (i === 0) await turn(portrait, `${n}b-attack-rows-portrait`, rowKeys(row));
      await j.tap(`playerRowButtons${row}`, 600);
      await j.screen(`${n}c-target`, targetKeys);
      if (i === 0) await turn(landscape, `${n}d-target-landscape`, targetKeys);
      await j.tap('headButton', 600);
      if (i < rows.length - 1) {
        await j.advance(2500);
        await j.screen(`${n}e-after-punch`, ['attackButton', 'pauseButton']);
      }
      if (i === 1) {
        await j.tap('pauseButton', 600);
        await j.screen(`${n}f-pause-menu`, pauseKeys);
        await turn(portrait, `${n}g-pause-menu-portrait`, pauseKeys);
        await j.tap('closePauseButton', 600);
        await j.screen(`${n}h-match-portrait`, matchKeys);
      }
    }
    await j.advance(1500);
    await j.screen('14-won', ['wonMatchOK'], 30000);
    await j.tap('wonMatchOK', 600);
    await j.screen('15-main-menu', ['localChamps', 'statsButton']);

    await j.tap('localChamps');
    await j.screen('16-bout-selection', selectionKeys);
    await turn(landscape, '17-bout-selection-landscape', selectionKeys);
    await j.tap('backButton');
    await j.screen('18-main-menu-landscape', ['localChamps', 'statsButton']);
    await j.tap('localChamps');
    await j.screen('19-bout-selection-landscape', selectionKeys);
    await turn(portrait, '20-bout-selection-portrait', selectionKeys);
    await j.tap('boutButtons2');
    await j.screen('21-poster', ['background', 'posterHead', 'playerFace', 'enemyFace'], 2500, { mayMiss: true });
    const atMatch = await j.advance(3000);
    if (atMatch.scene !== 'game') throw new Error(`the twin's poster led to '${atMatch.scene}', not the match`);
  });
}

// Pixel tolerance of the comparison: per channel out of 255, and the share of pixels that
// may differ beyond it (edges smoothed a little differently by two GL implementations).
const channelTolerance = 20;
const differingShare = 0.0005;

async function samePicture(o) {
  if (!o.game || !fs.existsSync(o.game)) throw new Error('same-picture needs --game, the desktop binary');
  if (!process.env.DISPLAY) {
    console.log('web: no DISPLAY for the desktop window (run under scripts/with-display)');
    process.exit(77);
  }
  const { width, height, deviceScaleFactor: dpr } = o.shape;
  const desktop = new DesktopPlayer(o.game, o.assets, width * dpr, height * dpr, artScale(dpr), o.dir);
  const figures = [];
  await withGame(o, async ({ journey: j, twin }) => {
    const compare = async (file, leftOutNames = []) => {
      const leftOut = [];
      for (const name of leftOutNames) {
        const b = (await twin.ask('bounds', name)).window;
        leftOut.push(Math.floor(b.x) - 2, Math.floor(b.y) - 2, Math.ceil(b.width) + 4, Math.ceil(b.height) + 4);
      }
      const shots = {};
      for (const player of j.players) shots[player.name] = await steadyShot(j, player, file, leftOut);
      const result = await twin.ask('compare', shots.browser, shots.desktop, path.join(o.dir, `${file}-difference.png`),
        channelTolerance, ...leftOut);
      const line = `${file}: ${result.differing} of ${result.compared} pixels differ by more than ${channelTolerance}` +
        ` (${(100 * result.share).toFixed(3)}%), largest difference ${result.largest}, mean ${result.mean.toFixed(2)}` +
        (leftOutNames.length ? `; left out: ${leftOutNames.join(', ')}` : '');
      figures.push(line);
      j.note(line);
      if (result.share > differingShare) {
        throw new Error(`${file}: the browser and the desktop differ: ${line} (see ${file}-difference.png)`);
      }
    };
    await toMatch(j, { compare });
    await winBoutOne(j, { compare });
  }, { players: [desktop] });
  fs.writeFileSync(path.join(o.dir, 'comparison.txt'), figures.join('\n') + '\n');
}

// A screenshot taken once two in a row are the same (outside the left-out rectangles):
// every fade has ended.
async function steadyShot(j, player, file, leftOut) {
  const base = path.join(j.dir, `${file}-${player.name}-steady`);
  let previous = null;
  for (let i = 0; i < 40; i += 1) {
    const shot = `${base}-${i % 2}.png`;
    await player.shot(shot);
    if (previous) {
      const same = await j.twin.ask('compare', previous, shot, `${base}-change.png`, 0, ...leftOut)
        .catch(() => ({ differing: -1 }));
      if (same.differing === 0) {
        const kept = `${base}.png`;
        fs.copyFileSync(shot, kept);
        return kept;
      }
    }
    previous = shot;
    await pause(300);
  }
  throw new Error(`${file}: the ${player.name}'s screen never stood still`);
}

module.exports = {
  journey, 'to-match': toMatchOnArt, 'same-picture': samePicture, turns, 'late-files': lateFiles, 'save-data': saveData,
  withGame, readTwinFiles,
};
