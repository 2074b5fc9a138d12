// The game's files in the browser: fetched in the order the game wants them and handed to the
// game's file system once it exists. Their names are their contents' hashes, so the browser's
// HTTP cache and the service worker's copies (service-worker.js) serve a revisit, and a new
// build's files never mix with an old build's.
//
// The page starts fetching as soon as it has the manifest: the game's code first, alone (the
// game starts on it), then the files the first screen shows. A fetch that fails is tried again after a
// pause that grows to 8 s; from the second failure in a row the page says so.
window.RingsideFiles = function (manifest, ui) {
  'use strict';
  var files = manifest.files;          // path in the game's file system -> {url, hash, size}
  var held = Object.create(null);      // path -> bytes fetched before the file system exists
  var arrived = Object.create(null);   // path -> true once its bytes are in hand
  var inFlight = Object.create(null);
  var boot = [];                       // before any screen: the font, the settings, the first images
  var wanted = [];                     // what the game asks for next, in order
  var backgroundOpen = false;          // the rest is fetched once the first menu shows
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
  var running = 0;
  var failures = 0;
  var place = null;                    // writes a file into the game's file system
  var codeHere = false;
  // The code comes first, alone: the game starts on it while the first files come.
  var codePending = true;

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

  // ---- Arrival ----
  function hand(path, bytes) {
    if (arrived[path]) return;
    arrived[path] = true;
    ui.fetched(bytes.byteLength);
    if (place) place(path, bytes);
    else held[path] = bytes;
  }
  function fetchOne(path) {
    var entry = files[path];
    inFlight[path] = true;
    running++;
    function done(bytes) {
      delete inFlight[path];
      running--;
      hand(path, bytes);
      pump();
    }
    var viaWorker = underWorker();
    fetchBytes(entry.url, entry.size).then(function (body) {
      fetched();
      if (!viaWorker) noteOutsideWorker(entry.url);
      done(body);
    }).catch(function (error) {
      retryAfter(entry.url, error, function () {
        delete inFlight[path];
        running--;
        pump();
      });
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
    if (codePending) return;
    while (running < maxFetches) {
      var next = nextIn(boot) || nextIn(wanted) || (backgroundOpen ? nextIn(backgroundOrder) : null);
      if (!next) return;
      fetchOne(next);
    }
  }

  // The first screen's images, in the variant the pixel ratio takes.
  boot = manifest.boot.concat(manifest.first.map(function (name) {
    var big = variantOf('/assets/' + name);
    return doubled && files[big] ? big : '/assets/' + name;
  }));
  pump();

  return {
    // The game's code: a response to compile as it streams (the browser keeps the compiled
    // code with its cached copy, so a revisit reuses it).
    code: function () {
      var entry = manifest.wasm;
      return new Promise(function (resolve) {
        (function attempt() {
          fetch(entry.url).then(function (response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            fetched();
            codeHere = true;
            codePending = false;
            ui.mark('codeFetched');
            pump();
            ui.fetched(0);
            resolve(response);
          }).catch(function (error) { retryAfter(entry.url, error, attempt); });
        })();
      });
    },
    // Calls listen(urls) with the addresses of the files fetched before a service worker
    // looked after the page: those so far at once, and each later one as it arrives.
    listenOutsideWorker: function (listen) {
      outsideListener = listen;
      listen([manifest.js.url, manifest.wasm.url].concat(manifest.page || [], outsideWorker));
    },
    // From now on arrived files go straight into the game's file system.
    placeInto: function (writer) {
      place = writer;
      Object.keys(held).forEach(function (path) {
        writer(path, held[path]);
        delete held[path];
      });
    },
    want: function (paths) {
      wanted = paths;
      pump();
    },
    arrived: function (path) { return !!arrived[path] || !files[path]; },
    bootArrived: function () { return boot.every(function (p) { return arrived[p] || !files[p]; }); },
    // How much of what the first menu needs is here, from 0 to 1.
    bootShare: function () {
      var all = manifest.wasm.size;
      var here = codeHere ? manifest.wasm.size : 0;
      boot.forEach(function (p) {
        if (!files[p]) return;
        all += files[p].size;
        if (arrived[p]) here += files[p].size;
      });
      return all > 0 ? here / all : 1;
    },
    // After the first menu frame: the rest.
    openBackground: function () {
      if (backgroundOpen) return;
      backgroundOpen = true;
      pump();
    },
    // A file needed before it arrived: fetched there and then (a synchronous request, as the
    // game's reading cannot wait; the read-ahead lists make this rare).
    bringNow: function (path) {
      if (arrived[path] || !files[path]) return;
      var entry = files[path];
      console.info('ringside: ' + path + ' is needed before it arrived; fetching it now');
      for (var attempt = 0; attempt < 3; ++attempt) {
        try {
          var xhr = new XMLHttpRequest();
          xhr.open('GET', entry.url, false);
          xhr.overrideMimeType('text/plain; charset=x-user-defined');
          xhr.send(null);
          if (xhr.status === 200) {
            var text = xhr.responseText;
            var bytes = new Uint8Array(text.length);
            for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
            if (!underWorker()) noteOutsideWorker(entry.url);
            hand(path, bytes.buffer);
            return;
          }
        } catch (e) { /* tried again below */ }
      }
      ui.trouble(true);
    },
  };
};
