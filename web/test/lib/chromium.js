// Starts Debian's Chromium headless for the browser tests and benchmarks, driven over the
// DevTools protocol by puppeteer-core. Chromium is found on PATH (chromium, then
// chromium-browser) unless RINGSIDE_CHROMIUM names the program.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

function findChromium() {
  const setting = process.env.RINGSIDE_CHROMIUM;
  if (setting) return fs.existsSync(setting) ? setting : null;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (_) {
        // not here
      }
    }
  }
  return null;
}

// A browser with a new, empty profile that is removed again by close().
async function launchChromium(executablePath) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ringside-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    // WebGL from the CPU: there is no GPU in a headless test.
    '--enable-unsafe-swiftshader',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root with its sandbox; nobody else needs it turned off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath,
      headless: false, // --headless is among the arguments above
      args,
      ignoreDefaultArgs: ['--enable-automation'],
      defaultViewport: null,
      protocolTimeout: 240000,
      timeout: 120000,
    });
  } catch (error) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  const close = async () => {
    try {
      await browser.close();
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return { browser, close };
}

module.exports = { findChromium, launchChromium };
