// The game's side of the page, run inside the game's own script before main (linked with
// --pre-js). It fills the in-memory file system the game reads: the saved progress folder
// from IndexedDB before main (saves.js reads it while the code comes), and the asset files
// as files.js brings them (the game asks for them in src/engine/sdl/web/AssetArrival.cpp).
// page.js has put the build's manifest, the files, the saves and the page's own hooks on
// Module before this script was loaded.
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

  // ---- Saved progress in IndexedDB (web/saves.js) ----
  // After every batch of the save writer the folder holds that batch whole: its files, as they
  // stand then, go to the store together. (The log files stay out: the player cannot reach them.)
  var documents = manifest.documentsDir;
  var saves = Module.ringsideSaves;
  var storeOpen = false;
  function folderSnapshot() {
    var files = {};
    (function walk(dir, prefix) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        var mode = FS.stat(path).mode;
        if (FS.isDir(mode)) walk(path, prefix + name + '/');
        else if (FS.isFile(mode) && !/\.log$/.test(name)) files[prefix + name] = FS.readFile(path);
      });
    })(documents, '');
    return files;
  }
  function keepSaves() {
    if (!storeOpen || !ui.ownsGame()) return;
    try {
      saves.keep(folderSnapshot());
    } catch (e) {
      console.warn('ringside: the saved files could not be read from the game (' + e + '); they are kept with the next save');
    }
  }
  // A hidden page is a phone's app in the background: its frames stop (the browser calls no
  // more), and so does its sound, which would otherwise play on from SDL's audio callback.
  function gameSound() { return Module.SDL2 && Module.SDL2.audioContext; }
  document.addEventListener('visibilitychange', function () {
    var sound = gameSound();
    if (document.visibilityState === 'hidden') {
      // (The game flushes its saves and keeps them here itself: BrowserLoop.cpp.)
      if (sound && sound.state === 'running') sound.suspend();
    } else if (sound && sound.state === 'suspended') {
      sound.resume().catch(function () { /* resumed at the next touch */ });
    }
  });

  var firstShown = false;
  Module.ringsidePage = {
    ready: assets.startArrived,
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
  var foldersMade = Object.create(null);
  function mkdirs(path) {
    var parts = path.split('/').slice(0, -1);
    var at = '';
    for (var i = 1; i < parts.length; ++i) {
      at += '/' + parts[i];
      if (foldersMade[at]) continue;
      foldersMade[at] = true;
      try { FS.mkdir(at); } catch (e) { /* already there */ }
    }
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('ringside-saves');
    // A thousand files and more: each is made in its folder at once, without looking up its
    // whole path or opening it.
    var folders = Object.create(null);
    var regularFile = 33206;  // S_IFREG | 0666, as FS.create makes them
    Object.keys(manifest.files).forEach(function (path) {
      mkdirs(path);
      var slash = path.lastIndexOf('/');
      var folderPath = path.slice(0, slash) || '/';
      var folder = folders[folderPath] || (folders[folderPath] = FS.lookupPath(folderPath).node);
      var head = standIn(manifest.files[path]);
      var node = folder.node_ops.mknod(folder, path.slice(slash + 1), regularFile, 0);
      if (head.length > 0) {
        node.contents = head;
        node.usedBytes = head.length;
      }
    });
    assets.placeInto(function (path, bytes) { FS.writeFile(path, new Uint8Array(bytes)); },
                     function (path) { return FS.readFile(path); });
    mkdirs(documents + '/x');
    // main waits only for the saved progress; the first files keep coming meanwhile, and the
    // game starts on the first frame that finds them here (Module.ringsidePage.ready()).
    Module.ringsideSavesLoaded.then(function (files) {
      // A store that cannot be read is taken as empty, as a missing folder is on the desktop;
      // but it is never written over, as writing would drop whatever it still holds.
      storeOpen = files !== null;
      Object.keys(files || {}).forEach(function (name) {
        mkdirs(documents + '/' + name);
        FS.writeFile(documents + '/' + name, files[name]);
      });
      removeRunDependency('ringside-saves');
    });
  });
})();
