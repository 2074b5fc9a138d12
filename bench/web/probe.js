// Runs in the page before its own scripts: notes when the game first draws (its first
// WebGL draw call), the start, end and drawing of every animation frame, and every
// main-thread task over 50 ms, on the page's own clock (milliseconds since the navigation
// began).
'use strict';

(() => {
  const record = { firstDraw: null, frames: [], longTasks: [] };
  window.__ringsideProbe = record;
  // Main-thread tasks over 50 ms, as the browser reports them: [start, duration].
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) record.longTasks.push([entry.startTime, entry.duration]);
    }).observe({ type: 'longtask', buffered: true });
  } catch (_) { /* no long task timing here */ }
  performance.setResourceTimingBufferSize(100000);
  let drew = false;
  const noteDraw = () => {
    drew = true;
    if (record.firstDraw === null) record.firstDraw = performance.now();
  };
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const original = type.prototype[name];
      type.prototype[name] = function draw(...args) {
        noteDraw();
        return original.apply(this, args);
      };
    }
  }
  const original = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => original((time) => {
    const start = performance.now();
    drew = false;
    try {
      callback(time);
    } finally {
      record.frames.push([start, performance.now(), drew]);
      if (record.frames.length > 60000) record.frames.splice(0, 30000);
    }
  });
})();
