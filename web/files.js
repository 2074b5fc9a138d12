// The game's files in the browser: fetched in the order the game wants them and handed to the
// game's file system once it exists. Their names are their contents' hashes, so the browser's
// HTTP cache and the service worker's copies (service-worker.js) serve a revisit, and a new
// build's files never mix with an old build's.
//
// The page starts fetching as soon as it has the manifest: the game's code (compiled while it
// streams) and, beside it, the files the first screen shows. After the first frame come, in
// this order, the files the game needs now (an image or sound loaded before it arrived), the
// files of the screens one tap away (as the game names them), and then, from five seconds
// after the first frame, in idle time and two at a time, the rest of the site; with the
// browser's Save-Data on, the rest is not fetched.
// Nothing here ever blocks: the game waits for no file (a screen waits for its images in the
// engine). A fetch that fails is tried again after a pause that grows to 8 s; from the second
// failure in a row the page says so, and the game counts fetching as failing (failing()). The
// rest of the site takes no part in that: a file of it that fails is tried again 8 s later.
window.RingsideFiles = function (manifest, ui) {
  'use strict';
  var files = manifest.files;          // path in the game's file system -> {url, hash, size}
  var held = Object.create(null);      // path -> bytes fetched before the file system exists
  var arrived = Object.create(null);   // path -> true once its bytes are in hand
  var inFlight = Object.create(null);
  var boot = [];                       // before any screen: the font, the settings, the first images
  var wanted = [];                     // what the game asks for next, in order
  var soonList = [];                   // what the game needs now, before anything it names ahead
  var backgroundOpen = false;          // the rest is fetched once the first menu has shown a while
  var backgroundTimer = null;
  var restOfSiteAfterMs = 5000;
  var backgroundRetryMs = 8000;
  // Of an image with a high-resolution variant, only the one this screen's pixel ratio takes
  // (the game asks for the other itself should it ever want it).
  var doubled = (window.devicePixelRatio || 1) >= 1.5;
  function variantOf(path) {
    var dot = path.lastIndexOf('.');
    return path.slice(0, dot) + '@2x' + path.slice(dot);
  }
  function usedHere(path) {
    if (/@2x\.[a-z]+$/.test(path)) return doubled;
    return !(doubled && files[variantOf(path)]);
  }
  var backgroundOrder = Object.keys(files).filter(usedHere).sort(function (a, b) {
    // Sounds first (a match loads its sounds whole), then the rest as named.
    var sa = /\.mp3$/.test(a) ? 0 : 1;
    var sb = /\.mp3$/.test(b) ? 0 : 1;
    return sa - sb || (a < b ? -1 : a > b ? 1 : 0);
  });
  var maxFetches = 6;
  var maxBackground = 2;               // of them, fetching the rest of the site
  var running = 0;
  var backgroundRunning = 0;
  var idleAsked = false;
  var saveData = !!(navigator.connection && navigator.connection.saveData);
  var codeBytes = 0;                   // of the game's code, streamed so far
  var failures = 0;
  var place = null;                    // writes a file into the game's file system
  var readBack = null;                 // reads one from there
  var codeHere = false;

  // The files fetched before a service worker looked after the page (offline.js has it keep them).
  var outsideWorker = [];
  var outsideListener = null;
  function underWorker() { return !!(navigator.serviceWorker && navigator.serviceWorker.controller); }
  function noteOutsideWorker(url) {
    outsideWorker.push(url);
    if (outsideListener) outsideListener([url]);
  }

  function fetchBytes(url, size) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (body) {
      if (size !== undefined && body.byteLength !== size) throw new Error('got ' + body.byteLength + ' bytes of ' + size);
      return body;
    });
  }
  function retryAfter(what, error, again) {
    failures++;
    if (failures >= 2) ui.trouble(true);
    console.warn('ringside: fetching ' + what + ' failed (' + error.message + '), trying again');
    setTimeout(again, Math.min(8000, 250 * Math.pow(2, Math.min(failures, 5))));
  }
  function fetched() {
    if (failures > 0) ui.trouble(false);
    failures = 0;
  }

  // ---- Images decoded by the browser, off the main thread (decode-worker.js) ----
  // An image counts as here for the game once its pixels are: its bytes are decoded when the
  // game first asks whether it is here, and the pixels wait for the game to take them (at
  // most pixelBudget bytes wait; past that the oldest go, to be decoded again if asked for).
  var imageType = function (path) {
    return /\.png$/i.test(path) ? 'image/png' : /\.jpe?g$/i.test(path) ? 'image/jpeg' : null;
  };
  var pixelsHeld = Object.create(null);  // image path -> {width, height, pixels} or {error}
  var pixelOrder = [];
  var pixelBytes = 0;
  var pixelBudget = 96 * 1024 * 1024;
  var decoding = Object.create(null);
  var decoders = [];
  var nextDecoder = 0;
  var decodeId = 0;
  var replies = Object.create(null);     // decode id -> path
  function decoderWorker() {
    if (!manifest.decoder || typeof Worker === 'undefined') return null;
    if (decoders.length < 2) {
      try {
        var worker = new Worker(manifest.decoder.url);
        worker.onmessage = decodedOne;
        decoders.push(worker);
      } catch (e) {
        return null;
      }
    }
    nextDecoder = (nextDecoder + 1) % decoders.length;
    return decoders[nextDecoder];
  }
  function decodedOne(event) {
    var reply = event.data;
    var path = replies[reply.id];
    delete replies[reply.id];
    delete decoding[path];
    if (reply.fetchFailed) {
      // Decoded from the page's own copy instead, once it is here.
      if (arrived[path]) decodeSoon(path);
      return;
    }
    if (reply.error) {
      console.warn('ringside: the browser cannot decode ' + path + ' (' + reply.error + ')');
      pixelsHeld[path] = { error: reply.error };
      return;
    }
    pixelsHeld[path] = { width: reply.width, height: reply.height, pixels: new Uint8Array(reply.pixels) };
    pixelOrder.push(path);
    pixelBytes += reply.pixels.byteLength;
    while (pixelBytes > pixelBudget && pixelOrder.length > 1) dropPixels(pixelOrder[0]);
  }
  function dropPixels(path) {
    var held = pixelsHeld[path];
    if (held && held.pixels) pixelBytes -= held.pixels.byteLength;
    delete pixelsHeld[path];
    var at = pixelOrder.indexOf(path);
    if (at >= 0) pixelOrder.splice(at, 1);
  }
  // Hands an image to a worker: message holds its bytes or its address, and its type.
  function sendToDecoder(worker, path, message, transfer) {
    decoding[path] = true;
    message.id = ++decodeId;
    message.type = imageType(path);
    replies[message.id] = path;
    worker.postMessage(message, transfer || []);
  }
  function decodeSoon(path) {
    if (decoding[path] || pixelsHeld[path] || !arrived[path]) return;
    var worker = decoderWorker();
    if (!worker) {
      pixelsHeld[path] = { error: 'no worker to decode it' };
      return;
    }
    // A copy goes: the file system keeps the bytes.
    var copy = readBack ? readBack(path).slice().buffer : held[path].slice(0);
    sendToDecoder(worker, path, { bytes: copy }, [copy]);
  }
  // A first screen's image, decoded as it comes: the worker fetches it itself (from the page's
  // address, as the worker's own is elsewhere).
  function decodeAhead(path) {
    var worker = decoderWorker();
    if (!worker || decoding[path] || pixelsHeld[path]) return;
    sendToDecoder(worker, path, { url: new URL(files[path].url, document.baseURI).href, size: files[path].size });
  }
  function imageHere(path) {
    if (pixelsHeld[path]) return true;
    decodeSoon(path);
    return false;
  }

  // ---- Arrival ----
  function hand(path, bytes) {
    if (arrived[path]) return;
    arrived[path] = true;
    ui.fetched(bytes.byteLength);
    if (place) place(path, bytes);
    else held[path] = bytes;
  }
  function fetchOne(path, background) {
    var entry = files[path];
    inFlight[path] = true;
    running++;
    if (background) backgroundRunning++;
    function settled() {
      delete inFlight[path];
      running--;
      if (background) backgroundRunning--;
    }
    function done(bytes) {
      settled();
      hand(path, bytes);
      pump();
    }
    var viaWorker = underWorker();
    function again() {
      settled();
      pump();
    }
    fetchBytes(entry.url, entry.size).then(function (body) {
      // Only the files the game waits for tell whether fetching fails: one of the rest of the
      // site that comes says nothing of them.
      if (!background) fetched();
      if (!viaWorker) noteOutsideWorker(entry.url);
      done(body);
    }).catch(function (error) {
      if (!background) return retryAfter(entry.url, error, again);
      console.info('ringside: fetching ' + entry.url + ' failed (' + error.message + '), trying again later');
      setTimeout(again, backgroundRetryMs);
    });
  }
  function nextIn(list) {
    for (var i = 0; i < list.length; ++i) {
      var p = list[i];
      if (files[p] && !arrived[p] && !inFlight[p]) return p;
    }
    return null;
  }
  function pump() {
    // The first screen's files are asked for all at once: the browser queues what its
    // connections cannot take yet, and none of them waits for the page to hand over another.
    for (var first = nextIn(boot); first; first = nextIn(boot)) fetchOne(first, false);
    while (running < maxFetches) {
      var next = nextIn(soonList) || nextIn(wanted);
      if (!next) break;
      fetchOne(next, false);
    }
    if (backgroundOpen && !saveData) askForIdleTime();
  }
  // The rest of the site: started only when the page is idle, a few at a time, so that it
  // never delays a frame, a tap or a file the game needs.
  var whenIdle = window.requestIdleCallback
    ? function (task) { window.requestIdleCallback(task, { timeout: 1000 }); }
    : function (task) { setTimeout(task, 100); };
  function askForIdleTime() {
    if (idleAsked) return;
    idleAsked = true;
    whenIdle(function () {
      idleAsked = false;
      while (running < maxFetches && backgroundRunning < maxBackground) {
        var next = nextIn(backgroundOrder);
        if (!next) return;
        fetchOne(next, true);
      }
    });
  }

  // The game's code, compiled while it streams; its bytes are counted as they come through a
  // copy of the stream, so that the browser still caches the compiled code by its address.
  function countCode(response) {
    if (!response.body || !response.body.getReader) return;
    var reader = response.body.getReader();
    (function read() {
      reader.read().then(function (chunk) {
        if (chunk.done) return;
        codeBytes += chunk.value.byteLength;
        ui.fetched(0);
        read();
      }).catch(function () { /* the compile reports the failure */ });
    })();
  }
  function compileCode(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      codeBytes = 0;
      if (WebAssembly.compileStreaming && /application\/wasm/.test(response.headers.get('Content-Type') || '')) {
        countCode(response.clone());
        return WebAssembly.compileStreaming(response);
      }
      return response.arrayBuffer().then(function (bytes) {
        codeBytes = bytes.byteLength;
        return WebAssembly.compile(bytes);
      });
    });
  }

  // The first screen's images, in the variant the pixel ratio takes.
  boot = manifest.boot.concat(manifest.first.map(function (name) {
    var big = variantOf('/assets/' + name);
    return doubled && files[big] ? big : '/assets/' + name;
  }));
  return {
    // The game's code as a compiled module; the first screen's files come beside it.
    code: function () {
      var entry = manifest.wasm;
      var compiled = new Promise(function (resolve) {
        (function attempt() {
          compileCode(entry.url).then(function (module) {
            fetched();
            codeHere = true;
            ui.mark('codeFetched');
            ui.fetched(0);
            resolve(module);
          }).catch(function (error) { retryAfter(entry.url, error, attempt); });
        })();
      });
      pump();
      // The first screen's images are decoded as they come, while the code still streams and
      // starts: the first frame then finds their pixels waiting.
      boot.forEach(function (path) { if (files[path] && imageType(path)) decodeAhead(path); });
      return compiled;
    },
    // Calls listen(urls) with the addresses of the files fetched before a service worker
    // looked after the page: those so far at once, and each later one as it arrives.
    listenOutsideWorker: function (listen) {
      outsideListener = listen;
      listen([manifest.js.url, manifest.wasm.url].concat(manifest.page || [], manifest.decoder ? [manifest.decoder.url] : [], outsideWorker));
    },
    // From now on arrived files go straight into the game's file system.
    placeInto: function (writer, reader) {
      place = writer;
      readBack = reader;
      Object.keys(held).forEach(function (path) {
        writer(path, held[path]);
        delete held[path];
      });
    },
    want: function (paths) {
      wanted = paths;
      pump();
    },
    // Needed now (loaded before it arrived): fetched before anything named ahead.
    soon: function (path) {
      if (arrived[path] || !files[path] || soonList.indexOf(path) >= 0) return;
      soonList.push(path);
      pump();
    },
    // Fetching fails just now (the page says so and keeps trying).
    failing: function () { return failures >= 2; },
    // Here for the game: a file's bytes, and an image's pixels too (asking starts their decode).
    arrived: function (path) {
      if (!files[path]) return true;
      if (!arrived[path]) return false;
      return imageType(path) ? imageHere(path) : true;
    },
    // An image's decoded pixels, handed over once: {width, height, pixels} or {error}; null
    // when they are not here.
    peekPixels: function (path) { return pixelsHeld[path] || null; },
    takePixels: function (path) {
      var held = pixelsHeld[path] || null;
      if (held) dropPixels(path);
      return held;
    },
    // What the game reads as it starts (the font, the settings) is here; the first screen's
    // images may still be coming (the first screen waits for them itself).
    startArrived: function () { return manifest.boot.every(function (p) { return arrived[p] || !files[p]; }); },
    // How much of what the first menu needs is here, from 0 to 1.
    bootShare: function () {
      var all = manifest.wasm.size;
      var here = codeHere ? manifest.wasm.size : Math.min(codeBytes, manifest.wasm.size);
      boot.forEach(function (p) {
        if (!files[p]) return;
        all += files[p].size;
        if (arrived[p]) here += files[p].size;
      });
      return all > 0 ? here / all : 1;
    },
    // After the first menu frame: the rest, once the menu has been up a few seconds. Until
    // then the screens the first taps lead to have the link and the page to themselves (their
    // files are fetched as the game names them), and a phone is not kept busy by hundreds of
    // files arriving while the game has just started.
    openBackground: function () {
      if (backgroundOpen || backgroundTimer) return;
      backgroundTimer = setTimeout(function () {
        backgroundOpen = true;
        pump();
      }, restOfSiteAfterMs);
    },
  };
};
