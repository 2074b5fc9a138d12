// The game's side of the page, run inside the game's own script before main (linked with
// --pre-js). It fills the in-memory file system the game reads: the saved progress folder
// from IndexedDB before main, and the asset files as files.js brings them (the game asks for
// them in src/engine/sdl/web/AssetArrival.cpp). page.js has put the build's manifest, the
// files and the page's own hooks on Module before this script was loaded.
//
// Every asset file of the manifest exists from the start, a stand-in until its bytes arrive
// (an image's size header, else empty), so the game finds the high-resolution variants
// where it looks for them and sizes an image still on its way.
(function () {
  'use strict';
  var ui = Module.ringsideUi;
  var manifest = Module.ringsideManifest;
  var assets = Module.ringsideFiles;

  Module.ringsideAssets = {
    want: assets.want,
    arrived: assets.arrived,
    soon: assets.soon,
    failing: assets.failing,
    peekPixels: assets.peekPixels,
    takePixels: assets.takePixels,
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
  // A hidden page is a phone's app in the background: its frames stop (the browser calls no
  // more), and so does its sound, which would otherwise play on from SDL's audio callback.
  function gameSound() { return Module.SDL2 && Module.SDL2.audioContext; }
  document.addEventListener('visibilitychange', function () {
    var sound = gameSound();
    if (document.visibilityState === 'hidden') {
      keepSaves();
      if (sound && sound.state === 'running') sound.suspend();
    } else if (sound && sound.state === 'suspended') {
      sound.resume().catch(function () { /* resumed at the next touch */ });
    }
  });
  window.addEventListener('pagehide', keepSaves);

  var firstShown = false;
  Module.ringsidePage = {
    ready: assets.bootArrived,
    framePresented: function (frames, scene) {
      if (scene && !firstShown) {
        firstShown = true;
        setTimeout(assets.openBackground, 0);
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

  // ---- Before main: folders, placeholders, saved progress in ----
  // What stands in a file's place until it arrives: an image's leading bytes that give its
  // size (the game lays it out and draws it once it is here), else nothing.
  function standIn(entry) {
    if (!entry.head) return new Uint8Array(0);
    var text = atob(entry.head);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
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
    addRunDependency('ringside-saves');
    Object.keys(manifest.files).forEach(function (path) {
      mkdirs(path);
      FS.writeFile(path, standIn(manifest.files[path]));
    });
    assets.placeInto(function (path, bytes) { FS.writeFile(path, new Uint8Array(bytes)); },
                     function (path) { return FS.readFile(path); });
    mkdirs(documents + '/x');
    try {
      FS.mount(IDBFS, {}, documents);
      storeOpen = true;
    } catch (e) {
      console.warn('ringside: no IndexedDB for the saved progress (' + e + '); it lasts as long as the page');
    }
    // main waits only for the saved progress; the first files keep coming meanwhile, and the
    // game starts on the first frame that finds them here (Module.ringsidePage.ready()).
    if (!storeOpen) {
      removeRunDependency('ringside-saves');
      return;
    }
    FS.syncfs(true, function (error) {
      // A store that cannot be read is taken as empty, as a missing folder is on the desktop;
      // but it is never written over, as writing would drop whatever it still holds.
      if (error) {
        storeOpen = false;
        console.warn('ringside: the saved progress could not be read from the browser (' + error +
                     '); this visit plays without it, and what it saves lasts as long as the page');
      }
      removeRunDependency('ringside-saves');
    });
  });
})();
