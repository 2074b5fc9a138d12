// The saved progress in the browser: the documents folder's files kept in IndexedDB
// (database "ringside-saves", store "files", one record per file: its name in the folder ->
// its bytes).
//
//   load()           before main: every kept file, or null when the store cannot be read (the
//                    visit then plays without it and never writes over it)
//   keep(snapshot)   after each batch of the save writer: the folder as the batch left it
//                    ({name: Uint8Array}). What differs from the store goes in one transaction,
//                    so the store holds whole batches only.
//
// A write that fails is logged, said once on the page (ui.savesTrouble), and tried again after
// a pause that grows to 30 s; each try writes the newest snapshot, so nothing waits on an
// earlier failure. When space runs short the asset copies give way first (ui.shortOfSpace). A
// tab that no longer owns the game (ui.ownsGame) never writes.
window.RingsideSaves = function (ui) {
  'use strict';
  var dbName = 'ringside-saves';
  var storeName = 'files';
  var db = null;
  var stored = Object.create(null);   // name -> bytes the store holds, as far as this tab knows
  var newest = null;                  // the latest snapshot handed over
  var writing = false;
  var retryTimer = null;
  var failures = 0;
  var troubleShown = false;
  var usable = false;                 // the store was read: writes may go to it
  var counts = { transactions: 0, failures: 0 };

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }
  function open(version) {
    if (db) return Promise.resolve(db);
    return new Promise(function (resolve, reject) {
      var r = version ? indexedDB.open(dbName, version) : indexedDB.open(dbName);
      r.onupgradeneeded = function () {
        if (!r.result.objectStoreNames.contains(storeName)) r.result.createObjectStore(storeName);
      };
      r.onsuccess = function () {
        var opened = r.result;
        // A database of the name without the store (made by someone else): the store is added.
        if (!opened.objectStoreNames.contains(storeName)) {
          var next = opened.version + 1;
          opened.close();
          return open(next).then(resolve, reject);
        }
        db = opened;
        // Another tab upgrading or deleting the store: this connection goes, the next write opens one anew.
        db.onversionchange = function () { db.close(); db = null; };
        db.onclose = function () { db = null; };
        resolve(db);
      };
      r.onerror = function () { reject(r.error); };
      r.onblocked = function () { reject(new Error('the store is held by another tab')); };
    });
  }
  function sameBytes(a, b) {
    if (!a || !b || a.byteLength !== b.byteLength) return false;
    for (var i = 0; i < a.byteLength; ++i) if (a[i] !== b[i]) return false;
    return true;
  }
  function bytesOf(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (typeof value === 'string') return new TextEncoder().encode(value);
    return null;
  }

  // The saves of the build before this one were kept by emscripten's IDBFS, in a database
  // named after the folder, one record per path ({contents}). Read once, when this store is
  // empty, so a returning player keeps them.
  function earlierSaves(folder) {
    if (!indexedDB.databases) return Promise.resolve({});
    return indexedDB.databases().then(function (all) {
      if (!all.some(function (d) { return d.name === folder; })) return {};
      return new Promise(function (resolve) {
        var r = indexedDB.open(folder);
        r.onerror = function () { resolve({}); };
        r.onsuccess = function () {
          var old = r.result;
          var found = {};
          try {
            var store = old.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
            Promise.all([request(store.getAllKeys()), request(store.getAll())]).then(function (kv) {
              kv[0].forEach(function (key, i) {
                var path = String(key);
                var value = kv[1][i];
                var bytes = value && bytesOf(value.contents);
                if (bytes && path.indexOf(folder + '/') === 0) found[path.slice(folder.length + 1)] = bytes;
              });
            }).catch(function () { /* nothing usable */ }).then(function () {
              old.close();
              resolve(found);
            });
          } catch (e) {
            old.close();
            resolve({});
          }
        };
      });
    }).catch(function () { return {}; });
  }

  function load(folder) {
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        console.info('ringside: the browser ' + (granted ? 'keeps' : 'may clear') + ' this site\'s storage when space runs short');
      }).catch(function () { /* asked only */ });
    }
    var files = Object.create(null);
    stored = Object.create(null);
    return open().then(function (opened) {
      var store = opened.transaction(storeName, 'readonly').objectStore(storeName);
      return Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    }).then(function (kv) {
      kv[0].forEach(function (key, i) {
        var bytes = bytesOf(kv[1][i]);
        if (bytes) files[String(key)] = stored[String(key)] = bytes;
      });
      usable = true;
      if (kv[0].length > 0) return files;
      return earlierSaves(folder).then(function (found) {
        var names = Object.keys(found);
        if (names.length > 0) console.info('ringside: the saved progress of an earlier version, ' + names.length + ' files, is read in');
        names.forEach(function (name) { files[name] = found[name]; });
        // Not in `stored`: the first write puts them in this store.
        return files;
      });
    }).catch(function (error) {
      console.warn('ringside: the saved progress could not be read from the browser (' + describe(error) +
                   '); this visit plays without it, and what it saves lasts as long as the page');
      return null;
    });
  }

  function describe(error) {
    if (!error) return 'no reason given';
    return (error.name ? error.name + ': ' : '') + (error.message || String(error));
  }

  function keep(snapshot) {
    if (!usable) return;
    newest = snapshot;
    if (!retryTimer) write();
  }

  function write() {
    if (writing || !newest) return;
    if (!ui.ownsGame()) return;
    var target = newest;
    var puts = [];
    var deletes = [];
    Object.keys(target).forEach(function (name) { if (!sameBytes(stored[name], target[name])) puts.push(name); });
    Object.keys(stored).forEach(function (name) { if (!(name in target)) deletes.push(name); });
    if (puts.length === 0 && deletes.length === 0) return;
    writing = true;
    open().then(function (opened) {
      return new Promise(function (resolve, reject) {
        var tx = opened.transaction(storeName, 'readwrite', { durability: 'strict' });
        var store = tx.objectStore(storeName);
        puts.forEach(function (name) { store.put(target[name].slice(), name); });
        deletes.forEach(function (name) { store.delete(name); });
        tx.oncomplete = resolve;
        tx.onabort = function () { reject(tx.error || new Error('the write was cut short')); };
      });
    }).then(function () {
      writing = false;
      counts.transactions++;
      puts.forEach(function (name) { stored[name] = target[name]; });
      deletes.forEach(function (name) { delete stored[name]; });
      if (failures > 0) {
        console.info('ringside: saving in the browser works again; it holds the latest save');
        failures = 0;
        if (troubleShown) ui.savesTrouble(false);
        troubleShown = false;
      }
      if (newest !== target) write();
    }, function (error) {
      writing = false;
      counts.failures++;
      failures++;
      var quota = error && error.name === 'QuotaExceededError';
      var wait = Math.min(30000, 1000 * Math.pow(2, failures - 1));
      console.warn('ringside: the saved progress could not be kept in the browser (' + describe(error) +
                   '); the game goes on and tries again in ' + Math.round(wait / 1000) + ' s');
      if (!troubleShown) {
        troubleShown = true;
        ui.savesTrouble(true);
      }
      if (quota) ui.shortOfSpace();
      retryTimer = setTimeout(function () {
        retryTimer = null;
        write();
      }, wait);
    });
  }

  return { load: load, keep: keep, counts: counts };
};
