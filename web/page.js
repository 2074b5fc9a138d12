// The web page around the game: reads the build's manifest, makes sure one tab plays, sets
// the game's arguments to the screen, then loads the game's script (which runs shell.js
// first). It shows what the game cannot: loading, a download trouble, the game open in
// another tab, the game ended, a failure.
//
// What a test can wait on: `window.ringside` (kept up to date, never replaced):
//   state     'loading' | 'elsewhere' | 'playing' | 'ended' | 'failed'
//   frames    frames presented so far
//   scene     the scene on screen ('gui', 'levelselect', 'tutorial', 'poster', 'game', 'stats', 'dummy')
//   firstFrameMs  performance.now() when the first frame showing a screen was presented
//   fetchedBytes  bytes of asset files placed so far; fetchedBeforeFirstFrame: of them, before it
//   build     the manifest's build id
//   saves     {transactions, failures}: writes of the saved progress to IndexedDB so far
// and a console line "ringside: scene <name>" each time the scene changes.
(function () {
  'use strict';
  var state = (window.ringside = {
    state: 'loading', frames: 0, scene: '', firstFrameMs: null, fetchedBytes: 0,
    fetchedBeforeFirstFrame: null, build: null, marks: {},
  });
  function mark(name) { state.marks[name] = Math.round(performance.now()); }
  var statusBox = document.getElementById('status');
  var statusText = document.getElementById('status-text');
  var statusButton = document.getElementById('status-button');
  var troubleBar = document.getElementById('trouble');
  var savesTroubleLine = document.getElementById('saves-trouble');
  var canvas = document.getElementById('canvas');
  var documentsDir = '/ringside/documents';
  var files = null;    // files.js, once the manifest is read
  var offline = null;  // offline.js, once the manifest is read
  var saves = null;    // saves.js, once the manifest is read

  // The share of the first screen's bytes here, on the bar index.html draws from the start.
  var progressBar = document.getElementById('progress');
  var progressFill = document.getElementById('progress-fill');
  function showProgress(share) {
    var percent = Math.floor(Math.max(0, Math.min(1, share)) * 100);
    if (statusText.textContent !== 'Loading…') statusText.textContent = 'Loading…';
    if (progressFill) progressFill.style.transform = 'scaleX(' + percent / 100 + ')';
    if (progressBar) progressBar.setAttribute('aria-valuenow', String(percent));
  }

  function show(text, buttonLabel) {
    statusText.textContent = text;
    statusButton.hidden = !buttonLabel;
    if (progressBar) progressBar.hidden = state.state !== 'loading';
    if (buttonLabel) statusButton.textContent = buttonLabel;
    statusBox.hidden = false;
  }
  statusButton.addEventListener('click', function () { location.reload(); });

  // ---- One tab plays: a heartbeat in localStorage names the tab that does ----
  // The tab that last started the game is named under startedKey and stays named after it has
  // gone, so a tab frozen or left in the background that wakes after another took over stops
  // before it writes anything, whether or not that other tab is still open.
  var me = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var ownerKey = 'ringside-playing';
  var startedKey = 'ringside-started';
  var owns = false;
  var finishedHere = false;  // this tab's game ended by the player's quit
  var beat = null;
  function otherOwner() {
    try {
      var held = JSON.parse(localStorage.getItem(ownerKey) || 'null');
      return held && held.id !== me && Date.now() - held.at < 4000 ? held : null;
    } catch (e) {
      return null;
    }
  }
  function startedElsewhere() {
    try {
      var started = localStorage.getItem(startedKey);
      return started !== null && started !== me;
    } catch (e) {
      return false;
    }
  }
  function claim() {
    try {
      localStorage.setItem(ownerKey, JSON.stringify({ id: me, at: Date.now() }));
    } catch (e) { /* no storage: this tab plays */ }
  }
  function markStarted() {
    try {
      localStorage.setItem(startedKey, me);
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
  // A tab that was hidden, frozen or left and come back to long enough for another to take
  // the game stops before it writes again.
  function loseGame() {
    owns = false;
    clearInterval(beat);
    if (window.Module && Module.pauseMainLoop) Module.pauseMainLoop();
    state.state = 'elsewhere';
    show('Ringside is now open in another tab or window. Play there, or close it and reload this page.', 'Reload');
  }
  // Whether this tab still plays, asked afresh (before every write of the saves).
  function stillOwns() {
    if (!owns) return false;
    if (startedElsewhere() || otherOwner()) {
      loseGame();
      return false;
    }
    return true;
  }
  function heartbeat() {
    if (stillOwns()) claim();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') heartbeat();
  });
  window.addEventListener('pageshow', heartbeat);
  document.addEventListener('resume', heartbeat);

  // Calls then(savesRead) once this tab plays, savesRead being the saved progress as read
  // (saves.js). The store is read while the claim settles: reading never disturbs another tab,
  // and a read made before a claim that is lost is thrown away and made again.
  function waitForTheGame(then) {
    if (!otherOwner()) {
      claim();
      var read = saves.load(documentsDir);
      // Two tabs opened at once: the later claim stands, the other waits.
      setTimeout(function () {
        if (otherOwner()) return waitForTheGame(then);
        owns = true;
        markStarted();
        beat = setInterval(heartbeat, 1000);
        then(read);
      }, 150);
      return;
    }
    state.state = 'elsewhere';
    show('Ringside is already open in another tab or window. Play there, or close it: the game starts here once it is closed.');
    setTimeout(function () { waitForTheGame(then); }, 1000);
  }

  // The game's code, compiled while it streamed (files.js).
  function instantiateGame(code, imports, success) {
    var compiled = null;
    code.then(function (module) {
      compiled = module;
      return WebAssembly.instantiate(module, imports);
    }).then(function (instance) {
      mark('code');
      success(instance, compiled);
    }).catch(function (error) {
      ui.failed('the game could not be loaded (' + error.message + ')');
    });
    return {};
  }

  // ---- The hooks shell.js calls ----
  var ui = {
    // A tab that ended the game itself still finishes writing its saves, unless another has started since.
    ownsGame: function () { return finishedHere ? !startedElsewhere() : stillOwns(); },
    savesTrouble: function (on) { savesTroubleLine.hidden = !on; },
    shortOfSpace: function () { if (offline) offline.giveWay(); },
    mark: mark,
    fetched: function (bytes) {
      state.fetchedBytes += bytes;
      if (state.state === 'loading' && files) showProgress(files.bootShare());
    },
    trouble: function (on) { troubleBar.hidden = !on; },
    framePresented: function (frames, scene) {
      state.frames = frames;
      // The first frame is the first that shows a screen (the game may take a few turns to
      // enter its first one).
      if (state.firstFrameMs === null && scene) {
        state.firstFrameMs = performance.now();
        mark('firstFrame');
        state.fetchedBeforeFirstFrame = state.fetchedBytes;
        // The first screen's files of this build are kept: a revisit need not ask for them
        // as its markup is read (index.html).
        try { localStorage.setItem('ringside-kept', state.build); } catch (e) { /* asked for again */ }
        state.state = 'playing';
        statusBox.hidden = true;
        canvas.classList.remove('waiting');
        if (offline) offline.start();
      }
      if (scene !== state.scene) {
        state.scene = scene;
        console.info('ringside: scene ' + scene);
      }
    },
    ended: function () {
      state.state = 'ended';
      finishedHere = true;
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
    // The canvas gets the size the game's window will give it, now, while the page is laid out
    // anyway: the game's start then changes nothing the page must lay out again.
    var width = Math.max(1, Math.round(window.innerWidth));
    var height = Math.max(1, Math.round(window.innerHeight));
    canvas.width = Math.floor(width * ratio);
    canvas.height = Math.floor(height * ratio);
    return [
      '--width', String(width),
      '--height', String(height),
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

  // Settled once the page's first paint (the loading screen) is on show, which then waits for
  // none of the game's files (index.html's own script notes it, and settles it for a page in
  // the background all the same).
  var firstPaint = window.ringsideFirstPaint || Promise.resolve();

  firstPaint.then(function () { return fetchManifest(0); }).then(function (manifest) {
    mark('manifest');
    troubleBar.hidden = true;
    state.build = manifest.build;
    manifest.documentsDir = documentsDir;
    // The code, the game's script and the first screen's files come while this tab makes sure
    // it is the one playing; main waits for that and for the saved progress (shell.js).
    files = window.RingsideFiles(manifest, ui);
    offline = window.RingsideOffline(files);
    saves = window.RingsideSaves(ui);
    state.saves = saves.counts;
    var code = files.code();
    var savesLoaded = new Promise(function (resolve) {
      waitForTheGame(function (read) {
        mark('claimed');
        if (state.state === 'elsewhere') {
          state.state = 'loading';
          show('Loading…');
          showProgress(files.bootShare());
        }
        holdHistory();
        read.then(resolve);
      });
    });
    if (state.state === 'loading') showProgress(files.bootShare());
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      ringsideUi: ui,
      ringsideManifest: manifest,
      ringsideFiles: files,
      ringsideSaves: saves,
      ringsideSavesLoaded: savesLoaded,
      instantiateWasm: function (imports, success) { return instantiateGame(code, imports, success); },
      // The game's own log lines are information; its warnings and errors come by printErr.
      print: function (text) { console.info(text); },
      // SDL's and the libraries' own complaints are not the page's errors.
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { ui.failed(String(what)); },
      preRun: [function () { mark('start'); }],
    };
    loadScript(manifest.js.url, 0);
  });
})();
