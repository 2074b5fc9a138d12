// The game's page in a Chromium tab emulating a device: screenshots of its canvas in the
// canvas's own pixels, taps of a finger at canvas pixels, and a watch on everything the
// page reports as going wrong (console errors, uncaught exceptions, failed requests).
'use strict';

const fs = require('fs');
const path = require('path');

class BrowserPlayer {
  // prepare(page): called on the new page before it first loads (a test's own set-up).
  constructor(browser, url, shape, dir, { prepare = null } = {}) {
    this.prepare = prepare;
    // While set, requests that fail are expected (the server has been stopped).
    this.offline = false;
    this.name = 'browser';
    this.browser = browser;
    this.url = url;
    this.shape = shape;
    this.dir = dir;
    this.problems = [];
    this.consoleLines = [];
    this.fetchedUrls = new Set();  // every address the page had an answer from
    this.canvas = null;
    // Set before open(): runs on the new page before it loads the game (requests to intercept).
    this.beforeLoad = null;
    // Requests a test makes fail on purpose: not problems.
    this.failingOnPurpose = () => false;
  }

  async open() {
    this.page = await this.browser.newPage();
    const page = this.page;
    page.setDefaultTimeout(120000);
    await page.emulate({
      viewport: this.shape,
      userAgent: (await this.browser.userAgent()).replace('Headless', '') + ' Mobile',
    });
    page.on('console', (message) => {
      const line = `${message.type()}: ${message.text()}`;
      this.consoleLines.push(line);
      // The browser's own line for each file it cannot fetch, expected while offline.
      const expected = this.offline && /^Failed to load resource/.test(message.text());
      const onPurpose = message.location() && message.location().url && this.failingOnPurpose(message.location().url);
      if (message.type() === 'error' && !expected && !onPurpose) this.problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => this.problems.push(`uncaught in the page: ${error.message || error}`));
    page.on('requestfailed', (request) => {
      if (this.offline || this.failingOnPurpose(request.url())) return;
      this.problems.push(`request failed: ${request.url()} (${request.failure()?.errorText})`);
    });
    page.on('response', (response) => {
      if (response.status() === 200) this.fetchedUrls.add(response.url());
      // (The browser may ask for a /favicon.ico of its own accord: not the page's request.)
      if (response.status() >= 400 && !/\/favicon\.ico$/.test(new URL(response.url()).pathname)) {
        this.problems.push(`HTTP ${response.status()} for ${response.url()}`);
      }
    });
    if (this.prepare) {
      await this.prepare(page);
      // What a set-up page of its own met is not the game's.
      this.problems.length = 0;
    }
    if (this.beforeLoad) await this.beforeLoad(page);
    await page.goto(this.url, { waitUntil: 'load' });
  }

  // The console lines so far that match `pattern`.
  linesMatching(pattern) {
    return this.consoleLines.filter((line) => pattern.test(line));
  }

  async reload() {
    this.canvas = null;
    await this.page.reload({ waitUntil: 'load' });
  }

  // The canvas's place in CSS pixels and its size in its own pixels, once the game has
  // presented a frame on it (the page's window.ringside says so).
  async measureCanvas(timeout = 180000) {
    const handle = await this.page.waitForFunction(() => {
      const game = window.ringside;
      if (game && game.state === 'failed') return { failed: true };
      if (!game || game.firstFrameMs === null || game.firstFrameMs === undefined) return null;
      const canvas = document.querySelector('canvas');
      if (!canvas || canvas.width < 2 || canvas.height < 2) return null;
      const r = canvas.getBoundingClientRect();
      return { x: r.x, y: r.y, cssWidth: r.width, cssHeight: r.height, width: canvas.width, height: canvas.height };
    }, { timeout, polling: 100 });
    const canvas = await handle.jsonValue();
    if (canvas.failed) throw new Error('the page says the game failed (see console.log)');
    this.canvas = canvas;
    return this.canvas;
  }

  // The device turned to another shape (the same device, held the other way): resolves
  // with the canvas once it covers the new screen, at the device's pixels, and keeps still.
  async turn(shape, timeout = 60000) {
    this.shape = shape;
    this.canvas = null;
    await this.page.setViewport(shape);
    const dpr = shape.deviceScaleFactor;
    const deadline = Date.now() + timeout;
    let last = null;
    for (;;) {
      const now = await this.measureCanvas(timeout);
      const covers = Math.abs(now.cssWidth - shape.width) <= 1 && Math.abs(now.cssHeight - shape.height) <= 1 &&
        Math.abs(now.width - shape.width * dpr) <= 2 && Math.abs(now.height - shape.height * dpr) <= 2;
      if (covers && last && now.width === last.width && now.height === last.height) return now;
      if (Date.now() > deadline) {
        throw new Error(`after the turn to ${shape.width}x${shape.height} the canvas covers ` +
          `${now.cssWidth}x${now.cssHeight} with ${now.width}x${now.height} pixels`);
      }
      last = covers ? now : null;
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }

  async shot(file) {
    const c = this.canvas || (await this.measureCanvas());
    await this.page.screenshot({
      path: file,
      clip: { x: c.x, y: c.y, width: c.cssWidth, height: c.cssHeight },
      captureBeyondViewport: false,
    });
  }

  // A finger's tap at a point of the canvas's own pixels.
  async tap(x, y) {
    const c = this.canvas || (await this.measureCanvas());
    await this.page.touchscreen.tap(c.x + x * (c.cssWidth / c.width), c.y + y * (c.cssHeight / c.height));
  }

  running() { return true; }

  saveConsole() {
    fs.writeFileSync(path.join(this.dir, 'console.log'), this.consoleLines.join('\n') + '\n');
  }

  async close() {
    this.saveConsole();
    if (this.page) await this.page.close().catch(() => {});
  }
}

module.exports = { BrowserPlayer };
