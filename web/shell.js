// The game's side of the page, run inside the game's own script before main (linked with
// --pre-js). It fills the in-memory file system the game reads: the saved progress folder
// from IndexedDB, and the asset files as they arrive, the ones the game asks for first
// (src/engine/sdl/web/AssetArrival.cpp). page.js has put the build's manifest and the page's
// own hooks on Module before this script was loaded.
//
// Asset files: every file of the manifest exists from the start (empty until its bytes
// arrive), so the game finds the high-resolution variants where it looks for them. Fetched
// bytes are kept in IndexedDB by content hash (Module.ringsideCache): a revisit reads them
// from there, and a new build's files, having new hashes, replace the stale ones.

var ringsideShell = (function () {
  'use strict';
  var ui = Module.ringsideUi;
  var manifest = Module.ringsideManifest;
  var files = manifest.files;        // path in the file system -> {url, hash, size}
  var arrived = Object.create(null); // path -> true
  var inFlight = Object.create(null);
  var wanted = [];                   // what the game asks for next, in order
  var backgroundOpen = false;        // the rest is fetched once the first menu shows
  var backgroundOrder = Object.keys(files).sort(function (a, b) {
    // Sounds first (a match loads its sounds whole), then the rest as named.
    var sa = /\.mp3$/.test(a) ? 0 : 1;
    var sb = /\.mp3$/.test(b) ? 0 : 1;
    return sa - sb || (a < b ? -1 : a > b ? 1 : 0);
  });
  var maxFetches = 4;
  var running = 0;
  var failures = 0;
  var boot = manifest.boot.filter(function (p) { return files[p]; });  // the font, the music...
  var cacheOpened = false;

  // The kept copies of fetched files (page.js: IndexedDB, by content hash).
  var cache = Module.ringsideCache;

  // ---- Arrival ----
  function place(path, bytes) {
    var data = new Uint8Array(bytes);
    FS.writeFile(path, data);
    arrived[path] = true;
    ui.fetched(data.length);
  }

  function fetchOne(path) {
    var entry = files[path];
    inFlight[path] = true;
    running++;
    cache.get(entry.hash, function (bytes) {
      if (bytes) {
        finish(path, bytes);
        return;
      }
      fetch(entry.url).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (body) {
        if (entry.size !== undefined && body.byteLength !== entry.size) {
          throw new Error('got ' + body.byteLength + ' bytes of ' + entry.size);
        }
        cache.put(entry.hash, body);
        if (failures > 0) ui.trouble(false);
        failures = 0;
        finish(path, body);
      }).catch(function (error) {
        // Tried again after a pause that grows to 8 s; the page says so from the second failure.
        failures++;
        if (failures >= 2) ui.trouble(true);
        console.warn('ringside: fetching ' + entry.url + ' failed (' + error.message + '), trying again');
        setTimeout(function () {
          delete inFlight[path];
          running--;
          pump();
        }, Math.min(8000, 250 * Math.pow(2, Math.min(failures, 5))));
      });
    });
  }
  function finish(path, bytes) {
    delete inFlight[path];
    running--;
    if (!arrived[path]) place(path, bytes);
    pump();
  }

  function nextToFetch() {
    var i;
    for (i = 0; i < boot.length; ++i) {
      if (!arrived[boot[i]] && !inFlight[boot[i]]) return boot[i];
    }
    for (i = 0; i < wanted.length; ++i) {
      if (files[wanted[i]] && !arrived[wanted[i]] && !inFlight[wanted[i]]) return wanted[i];
    }
    if (!backgroundOpen) return null;
    for (i = 0; i < backgroundOrder.length; ++i) {
      var p = backgroundOrder[i];
      if (!arrived[p] && !inFlight[p]) return p;
    }
    return null;
  }
  function pump() {
    if (!cacheOpened) return;
    while (running < maxFetches) {
      var next = nextToFetch();
      if (!next) return;
      fetchOne(next);
    }
  }

  // A file needed before it arrived: fetched there and then (a synchronous request, as the
  // game's reading cannot wait; the read-ahead lists make this rare).
  function bringNow(path) {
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
          cache.put(entry.hash, bytes.buffer);
          place(path, bytes.buffer);
          return;
        }
      } catch (e) { /* tried again below */ }
    }
    ui.trouble(true);
  }

  Module.ringsideAssets = {
    want: function (paths) {
      wanted = paths;
      pump();
    },
    arrived: function (path) { return !!arrived[path] || !files[path]; },
    bringNow: bringNow,
  };

  // ---- Saved progress in IndexedDB ----
  var documents = manifest.documentsDir;
  var syncing = false;
  var syncAgain = false;
  var storeOpen = false;
  function keepSaves() {
    if (!storeOpen || !ui.ownsGame()) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('ringside: the saved progress could not be kept in the browser (' + error + ')');
      if (syncAgain) {
        syncAgain = false;
        keepSaves();
      }
    });
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') keepSaves();
  });
  window.addEventListener('pagehide', keepSaves);

  Module.ringsidePage = {
    ready: function () { return boot.every(function (p) { return arrived[p]; }); },
    framePresented: function (frames, scene) {
      if (!backgroundOpen) {
        backgroundOpen = true;
        setTimeout(function () {
          pump();
          var current = Object.keys(files).map(function (p) { return files[p].hash; });
          cache.keepOnly(current.concat([manifest.wasm.hash]));
        }, 0);
      }
      ui.framePresented(frames, scene);
    },
    keepSaves: keepSaves,
    ended: function () {
      keepSaves();
      ui.ended();
    },
    failed: function (reason) {
      keepSaves();
      ui.failed(reason);
    },
  };

  // ---- Before main: folders, placeholders, saved progress in, first files ----
  function mkdirs(path) {
    var parts = path.split('/').slice(0, -1);
    var at = '';
    for (var i = 1; i < parts.length; ++i) {
      at += '/' + parts[i];
      try { FS.mkdir(at); } catch (e) { /* already there */ }
    }
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('ringside-start');
    Object.keys(files).forEach(function (path) {
      mkdirs(path);
      FS.writeFile(path, new Uint8Array(0));
    });
    mkdirs(documents + '/x');
    try {
      FS.mount(IDBFS, {}, documents);
      storeOpen = true;
    } catch (e) {
      console.warn('ringside: no IndexedDB for the saved progress (' + e + '); it lasts as long as the page');
    }
    // main waits only for the saved progress; the first files are fetched meanwhile, and the
    // game starts on the first frame that finds them here (Module.ringsidePage.ready()).
    if (storeOpen) {
      FS.syncfs(true, function (error) {
        // A store that cannot be read is taken as empty, as a missing folder is on the desktop.
        if (error) console.warn('ringside: the saved progress could not be read from the browser (' + error + ')');
        removeRunDependency('ringside-start');
      });
    } else {
      removeRunDependency('ringside-start');
    }
    cache.open(function () {
      cacheOpened = true;
      pump();
    });
  });
  return { keepSaves: keepSaves };
})();
