// The game's headless twin (the web_twin program): one command a line in, one JSON line out.
'use strict';

const { spawn } = require('child_process');
const readline = require('readline');

class Twin {
  constructor(program, assets, logFile) {
    this.child = spawn(program, ['--assets', assets, '--log', logFile], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.waiting = [];
    this.ended = false;
    readline.createInterface({ input: this.child.stdout }).on('line', (line) => {
      const next = this.waiting.shift();
      if (next) next.resolve(line);
    });
    this.child.on('exit', (code) => {
      this.ended = true;
      for (const w of this.waiting.splice(0)) w.reject(new Error(`the twin ended (exit code ${code})`));
    });
  }

  // Sends one command; resolves with its answer, rejects on an error answer.
  async ask(...words) {
    if (this.ended) throw new Error('the twin has ended');
    const line = await new Promise((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.child.stdin.write(words.join(' ') + '\n');
    });
    const answer = JSON.parse(line);
    if (answer.error) throw new Error(`twin: ${answer.error}`);
    return answer;
  }

  async close() {
    if (this.ended) return;
    const ended = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.stdin.end('quit\n');
    await ended;
  }
}

module.exports = { Twin };
