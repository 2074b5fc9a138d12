// Waiting on conditions, with generous bounds: nothing here waits for a fixed time to pass
// except a short pause between two looks.
'use strict';

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Calls probe until it gives something truthy (returned), or throws once the time is up.
async function waitFor(what, probe, timeoutMs, everyMs = 100) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`${what}: not within ${Math.round(timeoutMs / 1000)} s`);
    await pause(everyMs);
  }
}

module.exports = { pause, waitFor };
