#!/usr/bin/env node
// The outside audit of the web build: Lighthouse (pinned by package-lock.json here) in its
// mobile settings (a mid-range phone, 4x CPU slowdown and its slow 4G link, simulated) on
// the built site, served by the tests' plain static server with gzip, in Debian's Chromium.
// Each category's score is the median of the runs; the audits that lost points are listed.
//
//   node bench/web/lighthouse.mjs --site DIR --out FILE.json [--runs N]
//
// Exit code 77 when the site, Chromium or Lighthouse is missing (npm ci here installs it).
import { createRequire } from 'node:module';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const { findChromium } = require(join(here, '..', '..', 'web', 'test', 'lib', 'chromium.js'));

const options = { runs: '3' };
for (let i = 2; i + 1 < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const skip = (why) => {
  console.log(`lighthouse: ${why}; skipping`);
  process.exit(77);
};
if (!options.site || !options.out) {
  console.error('usage: node bench/web/lighthouse.mjs --site DIR --out FILE.json [--runs N]');
  process.exit(2);
}
if (!existsSync(join(options.site, 'index.html'))) skip(`no web build at ${options.site}`);
const chromiumPath = findChromium();
if (!chromiumPath) skip('no chromium on PATH and RINGSIDE_CHROMIUM unset');
let lighthouse;
let chromeLauncher;
try {
  lighthouse = (await import('lighthouse')).default;
  chromeLauncher = await import('chrome-launcher');
} catch (error) {
  skip(`lighthouse is not installed (npm ci in ${here}; scripts/setup does it): ${error.message}`);
}

const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function audit(url) {
  // A new profile each run: a first visit, as the audit's own.
  const profile = mkdtempSync(join(tmpdir(), 'ringside-lighthouse-'));
  const flags = ['--headless', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromePath: chromiumPath, chromeFlags: flags, userDataDir: profile });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories });
    return result.lhr;
  } finally {
    await chrome.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

const server = await startServer(options.site, { compress: true });
const reports = [];
try {
  for (let run = 0; run < Number(options.runs); run += 1) {
    const lhr = await audit(server.url);
    if (lhr.runtimeError) throw new Error(`lighthouse: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
    const scores = Object.fromEntries(categories.map((c) => [c, Math.round(lhr.categories[c].score * 100)]));
    console.log(`lighthouse run ${run + 1}: ${categories.map((c) => `${c} ${scores[c]}`).join(', ')}`);
    reports.push({ lhr, scores });
  }
} finally {
  await server.close();
}

// What lost points: every scored audit under 1 in any run, with its category.
const lost = new Map();
for (const { lhr } of reports) {
  for (const c of categories) {
    for (const ref of lhr.categories[c].auditRefs) {
      const a = lhr.audits[ref.id];
      if (ref.weight > 0 && a.score !== null && a.score < 1) lost.set(ref.id, `${c}: ${a.id} (${a.displayValue || a.score})`);
    }
  }
}
const metric = (id) => median(reports.map(({ lhr }) => lhr.audits[id].numericValue));
const figures = {
  lighthouse_version: reports[0].lhr.lighthouseVersion,
  chromium: reports[0].lhr.environment.hostUserAgent,
  runs: reports.length,
  ...Object.fromEntries(categories.map((c) => [c.replace('-', '_'), median(reports.map((r) => r.scores[c]))])),
  per_run: reports.map((r) => r.scores),
  first_contentful_paint_ms: metric('first-contentful-paint'),
  largest_contentful_paint_ms: metric('largest-contentful-paint'),
  total_blocking_time_ms: metric('total-blocking-time'),
  speed_index_ms: metric('speed-index'),
  lost_points: [...lost.values()].sort(),
};
writeFileSync(options.out, JSON.stringify(figures, null, 2) + '\n');
console.log(`lighthouse (median of ${reports.length}): performance ${figures.performance}, accessibility ` +
  `${figures.accessibility}, best practices ${figures.best_practices}, SEO ${figures.seo}`);
for (const line of figures.lost_points) console.log(`  lost points: ${line}`);
