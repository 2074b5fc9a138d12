// The desktop game in a real window on the X display of DISPLAY (scripts/with-display
// gives each test one of its own), driven by xdotool's mouse and keys; its screenshots are
// the frames the game itself saves on F12 (BOXING_SCREENSHOT_DIR).
'use strict';

const fs = require('fs');
const path = require('path');
const { spawn, execFile } = require('child_process');
const { waitFor, pause } = require('./wait');

function xdotool(args) {
  return new Promise((resolve) => {
    execFile('xdotool', args, { timeout: 20000 }, (error, stdout) => resolve({ ok: !error, stdout: String(stdout) }));
  });
}

// The last 12 bytes of every whole PNG: the IEND chunk, its length 0 and its check sum.
const closingChunk = Buffer.from([0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82]);

function endsWithClosingChunk(file, size) {
  const tail = Buffer.alloc(closingChunk.length);
  const fd = fs.openSync(file, 'r');
  try {
    fs.readSync(fd, tail, 0, tail.length, size - tail.length);
  } finally {
    fs.closeSync(fd);
  }
  return tail.equals(closingChunk);
}

class DesktopPlayer {
  constructor(game, assets, width, height, scale, dir) {
    this.name = 'desktop';
    this.game = game;
    this.assets = assets;
    this.width = width;
    this.height = height;
    this.scale = scale;
    this.dir = dir;
    this.problems = [];
    this.asked = 0;
  }

  async open() {
    this.shots = path.join(this.dir, 'desktop-raw');
    this.asked = 0;
    fs.rmSync(this.shots, { recursive: true, force: true });
    fs.mkdirSync(this.shots, { recursive: true });
    const documents = path.join(this.dir, 'desktop-documents');
    fs.rmSync(documents, { recursive: true, force: true });
    fs.mkdirSync(documents, { recursive: true });
    const title = `Ringside beside the browser ${process.pid}`;
    const log = fs.openSync(path.join(this.dir, 'desktop-game.log'), 'w');
    this.child = spawn(this.game, ['--width', String(this.width), '--height', String(this.height), '--scale',
      String(this.scale), '--title', title], {
      stdio: ['ignore', log, log],
      env: {
        ...process.env,
        SDL_VIDEODRIVER: 'x11',
        SDL_AUDIODRIVER: 'dummy',
        BOXING_DOCUMENTS: documents,
        BOXING_ASSETS: this.assets,
        BOXING_SCREENSHOT_DIR: this.shots,
      },
    });
    fs.closeSync(log);
    this.exited = false;
    this.child.on('exit', () => { this.exited = true; });
    this.window = await waitFor('the desktop game window', async () => {
      if (this.exited) throw new Error('the desktop game ended (see desktop-game.log)');
      const found = await xdotool(['search', '--onlyvisible', '--name', `^${title}$`]);
      const ids = found.stdout.split('\n').filter(Boolean);
      return found.ok && ids.length ? ids[ids.length - 1] : null;
    }, 60000, 200);
  }

  running() { return !this.exited; }

  // F12 makes the game save its next frame; the file is whole once it ends with the PNG's
  // closing chunk and stops growing.
  async shot(file) {
    this.asked += 1;
    const name = path.join(this.shots, `screenshot-${String(this.asked).padStart(4, '0')}.png`);
    await xdotool(['mousemove', '--window', this.window, '1', '1']);
    await xdotool(['key', 'F12']);
    let last = -1;
    try {
      await waitFor('the desktop screenshot', async () => {
        if (!fs.existsSync(name)) return false;
        const size = fs.statSync(name).size;
        const done = size > 12 && size === last && endsWithClosingChunk(name, size);
        last = size;
        return done;
      }, 15000, 100);
    } catch (error) {
      this.asked -= 1; // a lost key press: the next one must not wait for this number
      throw error;
    }
    fs.copyFileSync(name, file);
  }

  async tap(x, y) {
    const result = await xdotool(['mousemove', '--window', this.window, String(Math.floor(x)), String(Math.floor(y)),
      'sleep', '0.05', 'mousedown', '1', 'sleep', '0.08', 'mouseup', '1']);
    if (!result.ok) throw new Error('xdotool could not click the desktop window');
  }

  async close() {
    if (!this.exited) {
      const gone = new Promise((resolve) => this.child.once('exit', resolve));
      this.child.kill('SIGTERM');
      await Promise.race([gone, pause(10000)]);
      if (!this.exited) this.child.kill('SIGKILL');
    }
  }
}

module.exports = { DesktopPlayer };
