// The web page around the game: reads the build's manifest, makes sure one tab plays, sets
// the game's arguments to the screen, then loads the game's script (which runs shell.js
// first). It shows what the game cannot: loading, a download trouble, the game open in
// another tab, the game ended, a failure.
//
// What a test can wait on: `window.ringside` (kept up to date, never replaced):
//   state     'loading' | 'elsewhere' | 'playing' | 'ended' | 'failed'
//   frames    frames presented so far
//   scene     the scene on screen ('gui', 'levelselect', 'tutorial', 'poster', 'game', 'stats', 'dummy')
//   firstFrameMs  performance.now() when the first frame was presented
//   fetchedBytes  bytes of asset files placed so far; fetchedBeforeFirstFrame: of them, before it
//   build     the manifest's build id
// and a console line "ringside: scene <name>" each time the scene changes.
(function () {
  'use strict';
  var state = (window.ringside = {
    state: 'loading', frames: 0, scene: '', firstFrameMs: null, fetchedBytes: 0,
    fetchedBeforeFirstFrame: null, build: null,
  });
  var statusBox = document.getElementById('status');
  var statusText = document.getElementById('status-text');
  var statusButton = document.getElementById('status-button');
  var troubleBar = document.getElementById('trouble');
  var canvas = document.getElementById('canvas');
  var documentsDir = '/ringside/documents';

  function show(text, buttonLabel) {
    statusText.textContent = text;
    statusButton.hidden = !buttonLabel;
    if (buttonLabel) statusButton.textContent = buttonLabel;
    statusBox.hidden = false;
  }
  statusButton.addEventListener('click', function () { location.reload(); });

  // ---- One tab plays: a heartbeat in localStorage names the tab that does ----
  var me = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var ownerKey = 'ringside-playing';
  var owns = false;
  var beat = null;
  function otherOwner() {
    try {
      var held = JSON.parse(localStorage.getItem(ownerKey) || 'null');
      return held && held.id !== me && Date.now() - held.at < 4000 ? held : null;
    } catch (e) {
      return null;
    }
  }
  function claim() {
    try {
      localStorage.setItem(ownerKey, JSON.stringify({ id: me, at: Date.now() }));
    } catch (e) { /* no storage: this tab plays */ }
  }
  function release() {
    if (!owns) return;
    try {
      var held = JSON.parse(localStorage.getItem(ownerKey) || 'null');
      if (held && held.id === me) localStorage.removeItem(ownerKey);
    } catch (e) { /* nothing to release */ }
  }
  window.addEventListener('pagehide', release);
  // A tab that was hidden long enough for another to take the game stops before it writes again.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState !== 'visible' || !owns || state.state !== 'playing') return;
    if (otherOwner()) {
      owns = false;
      clearInterval(beat);
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      state.state = 'elsewhere';
      show('Ringside is now open in another tab or window. Play there, or close it and reload this page.', 'Reload');
    } else {
      claim();
    }
  });

  function waitForTheGame(then) {
    if (!otherOwner()) {
      claim();
      // Two tabs opened at once: the later claim stands, the other waits.
      setTimeout(function () {
        if (otherOwner()) return waitForTheGame(then);
        owns = true;
        beat = setInterval(claim, 1000);
        then();
      }, 150);
      return;
    }
    state.state = 'elsewhere';
    show('Ringside is already open in another tab or window. Play there, or close it: the game starts here once it is closed.');
    setTimeout(function () { waitForTheGame(then); }, 1000);
  }

  // ---- Fetched files kept in IndexedDB by content hash: a revisit reads them from there ----
  var cache = (function () {
    var db = null;
    var opening = null;
    function open(done) {
      if (!opening) {
        opening = new Promise(function (resolve) {
          var request;
          try {
            request = indexedDB.open('ringside-assets', 1);
          } catch (e) {
            resolve();
            return;
          }
          request.onupgradeneeded = function () { request.result.createObjectStore('files'); };
          request.onsuccess = function () { db = request.result; resolve(); };
          request.onerror = function () { console.warn('ringside: no kept copies of the files (' + request.error + ')'); resolve(); };
          request.onblocked = function () { resolve(); };
        });
      }
      opening.then(done);
    }
    function get(hash, done) {
      open(function () {
        if (!db) return done(null);
        try {
          var read = db.transaction('files', 'readonly').objectStore('files').get(hash);
          read.onsuccess = function () { done(read.result || null); };
          read.onerror = function () { done(null); };
        } catch (e) {
          done(null);
        }
      });
    }
    function put(hash, bytes) {
      open(function () {
        try {
          if (db) db.transaction('files', 'readwrite').objectStore('files').put(bytes, hash);
        } catch (e) { /* a full store: the network serves it next time */ }
      });
    }
    // Copies of files no longer in this build go.
    function keepOnly(hashes) {
      open(function () {
        if (!db) return;
        var current = Object.create(null);
        hashes.forEach(function (h) { current[h] = true; });
        try {
          var store = db.transaction('files', 'readwrite').objectStore('files');
          var keys = store.getAllKeys();
          keys.onsuccess = function () {
            keys.result.forEach(function (k) { if (!current[k]) store.delete(k); });
          };
        } catch (e) { /* nothing to tidy */ }
      });
    }
    return { open: open, get: get, put: put, keepOnly: keepOnly };
  })();

  function fetchBytes(url, attempt) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).catch(function (error) {
      troubleBar.hidden = attempt < 1;
      console.warn('ringside: fetching ' + url + ' failed (' + error.message + '), trying again');
      return new Promise(function (resolve) { setTimeout(resolve, Math.min(8000, 500 * Math.pow(2, attempt))); })
        .then(function () { return fetchBytes(url, attempt + 1); });
    });
  }

  // The game's code, from the kept copy when there is one.
  function instantiateGame(manifest, imports, success) {
    var code = manifest.wasm;
    new Promise(function (resolve) { cache.get(code.hash, resolve); }).then(function (kept) {
      if (kept) return kept;
      return fetchBytes(code.url, 0).then(function (bytes) {
        troubleBar.hidden = true;
        cache.put(code.hash, bytes);
        return bytes;
      });
    }).then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      success(result.instance, result.module);
    }).catch(function (error) {
      ui.failed('the game could not be loaded (' + error.message + ')');
    });
    return {};
  }

  // ---- The hooks shell.js calls ----
  var ui = {
    ownsGame: function () { return owns; },
    fetched: function (bytes) { state.fetchedBytes += bytes; },
    trouble: function (on) { troubleBar.hidden = !on; },
    framePresented: function (frames, scene) {
      state.frames = frames;
      if (state.firstFrameMs === null) {
        state.firstFrameMs = performance.now();
        state.fetchedBeforeFirstFrame = state.fetchedBytes;
        state.state = 'playing';
        statusBox.hidden = true;
      }
      if (scene !== state.scene) {
        state.scene = scene;
        console.log('ringside: scene ' + scene);
      }
    },
    ended: function () {
      state.state = 'ended';
      clearInterval(beat);
      release();
      owns = false;
      leaveHistory();
      show('The game has ended. Your progress is saved. To play again, reload this page.', 'Play again');
    },
    failed: function (reason) {
      state.state = 'failed';
      console.error('ringside: ' + reason);
      show('The game stopped: ' + reason + '. Reload this page to start it again.', 'Reload');
    },
  };

  // ---- The browser's back is the game's back key ----
  var historyHeld = false;
  function holdHistory() {
    history.pushState({ ringside: true }, '');
    historyHeld = true;
  }
  function leaveHistory() { historyHeld = false; }
  window.addEventListener('popstate', function () {
    if (!historyHeld || state.state !== 'playing') return;
    Module._ringside_back_key();
    holdHistory();
  });

  // ---- The game's arguments: the window is the page, the art follows the pixel ratio ----
  function gameArguments() {
    var ratio = window.devicePixelRatio || 1;
    return [
      '--width', String(Math.max(1, Math.round(window.innerWidth))),
      '--height', String(Math.max(1, Math.round(window.innerHeight))),
      '--scale', ratio >= 1.5 ? '2' : '1',
      '--assets', '/assets',
      '--documents', documentsDir,
    ];
  }

  function fetchManifest(attempt) {
    return fetch('manifest.json', { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.json();
    }).catch(function (error) {
      troubleBar.hidden = attempt < 1;
      console.warn('ringside: the manifest could not be fetched (' + error.message + '), trying again');
      return new Promise(function (resolve) { setTimeout(resolve, Math.min(8000, 500 * Math.pow(2, attempt))); })
        .then(function () { return fetchManifest(attempt + 1); });
    });
  }

  function loadScript(url, attempt) {
    var script = document.createElement('script');
    script.src = url;
    script.async = true;
    script.onerror = function () {
      script.remove();
      troubleBar.hidden = false;
      setTimeout(function () { loadScript(url, attempt + 1); }, Math.min(8000, 500 * Math.pow(2, attempt)));
    };
    document.body.appendChild(script);
  }

  fetchManifest(0).then(function (manifest) {
    troubleBar.hidden = true;
    state.build = manifest.build;
    manifest.documentsDir = documentsDir;
    waitForTheGame(function () {
      show('Loading…');
      window.Module = {
        canvas: canvas,
        arguments: gameArguments(),
        ringsideUi: ui,
        ringsideManifest: manifest,
        ringsideCache: cache,
        instantiateWasm: function (imports, success) { return instantiateGame(manifest, imports, success); },
        print: function (text) { console.log(text); },
        // SDL's and the libraries' own complaints are not the page's errors.
        printErr: function (text) { console.warn(text); },
        onAbort: function (what) { ui.failed(String(what)); },
      };
      holdHistory();
      loadScript(manifest.js.url, 0);
    });
  });
})();
