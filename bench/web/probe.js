// Runs in the page before its own scripts: notes when the game first draws (its first
// WebGL draw call), and the start, end and drawing of every animation frame, on the
// page's own clock (milliseconds since the navigation began).
'use strict';

(() => {
  const record = { firstDraw: null, frames: [] };
  window.__ringsideProbe = record;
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
