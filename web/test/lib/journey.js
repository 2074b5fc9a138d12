// One walk through the game on one or more players (the browser's page, the desktop
// window) in step with the game's headless twin: the twin says where to tap, plays every
// tap too, and checks each player's screenshots against the screen it shows itself.
'use strict';

const fs = require('fs');
const path = require('path');
const { pause } = require('./wait');

class Journey {
  constructor(twin, players, dir, label) {
    this.twin = twin;
    this.players = players;
    this.dir = dir;
    this.label = label;
    this.report = [];
    this.screens = 0;
  }

  note(line) {
    this.report.push(line);
    console.log(`web ${this.label}: ${line}`);
  }

  problems() {
    return this.players.flatMap((p) => p.problems.map((line) => `${p.name}: ${line}`));
  }

  // Every player shows the twin's screen (its layout, its colours, the key objects in
  // place) within the patience; the last screenshot is kept as <file>.png.
  async screen(file, keys, patienceMs = 45000, { mayMiss = false } = {}) {
    this.screens += 1;
    const results = [];
    for (const player of this.players) {
      const result = await this.screenOn(player, file, keys, patienceMs);
      if (!result.passed) {
        if (mayMiss) {
          this.note(`${file} (${player.name}) not caught in time: ${result.summary}`);
        } else {
          throw new Error(`${file} (${player.name}): ${result.summary} after ${result.attempts} screenshots` +
            ` (see ${result.base}.txt and ${result.base}-expected.png)`);
        }
      } else {
        this.note(`${file} (${player.name}): ${result.summary}`);
      }
      results.push(result);
    }
    return results;
  }

  async screenOn(player, file, keys, patienceMs) {
    const base = path.join(this.dir, this.players.length > 1 ? `${file}-${player.name}` : file);
    const shotFile = `${base}.png`;
    const deadline = Date.now() + patienceMs;
    let result = null;
    let attempts = 0;
    do {
      if (!player.running()) throw new Error(`${file}: the ${player.name} game ended`);
      const problems = this.problems();
      if (problems.length) throw new Error(`${file}: ${problems[0]}`);
      attempts += 1;
      try {
        await player.shot(shotFile);
      } catch (error) {
        result = { passed: false, summary: `no screenshot: ${error.message}`, lines: [] };
        continue;
      }
      try {
        result = await this.twin.ask('check', shotFile, base, ...keys);
      } catch (error) {
        result = { passed: false, summary: error.message, lines: [] };
      }
      if (result.passed) break;
      await pause(200);
    } while (Date.now() < deadline);
    fs.writeFileSync(`${base}.txt`,
      [`${file} on the ${player.name} (twin on '${result.scene}', ${attempts} screenshot(s))`,
        ...result.lines.map((l) => `  ${l}`)].join('\n') + '\n');
    return { ...result, attempts, base, shotFile };
  }

  // A tap on the named object on every player and on the twin; then the twin lets the
  // fades the tap starts run for settleMs.
  async tap(name, settleMs = 0) {
    const point = await this.twin.ask('point', name);
    for (const player of this.players) await player.tap(point.x, point.y);
    await this.twin.ask('tap', name);
    if (settleMs > 0) await this.twin.ask('advance', settleMs);
    return point;
  }

  // The match's buttons wake only as the round banner goes: a player on which a tap came a
  // moment too early gets it once more.
  async tapUntil(name, file, keys, settleMs = 600) {
    const point = await this.tap(name, settleMs);
    this.screens += 1;
    for (const player of this.players) {
      let result = await this.screenOn(player, file, keys, 6000);
      if (!result.passed) {
        this.note(`tapping ${name} again on the ${player.name}: ${result.summary}`);
        await player.tap(point.x, point.y);
        result = await this.screenOn(player, file, keys, 45000);
      }
      if (!result.passed) throw new Error(`${file} (${player.name}): ${result.summary} (see ${result.base}.txt)`);
      this.note(`${file} (${player.name}): ${result.summary}`);
    }
  }

  async advance(ms) {
    return this.twin.ask('advance', ms);
  }

  save() {
    fs.writeFileSync(path.join(this.dir, 'report.txt'), this.report.join('\n') + '\n');
  }
}

module.exports = { Journey };
