// The game offline: this worker keeps the page, its manifest.json, the code, the app manifest
// and icons in Cache Storage when it installs, and every content-named file (code/, files/)
// as the page fetches it, so that a revisit with no network starts and plays whatever has
// been kept.
//
// One build at a time: make-site.mjs writes the build's id into this file, so a new build is
// a new worker. It installs only with the manifest.json of its own build, keeps the page
// and manifest.json of that build together, and once active drops every copy the build does
// not name. The page and manifest.json come from the network first (a new build shows at
// once) and from the copies when there is no network.
//
// The saves come first (web/saves.js): once a copy finds the origin's storage full, the
// copies kept last give way until a megabyte is free, and no more are kept while this worker
// runs; the page drops every copy when a save runs short.
'use strict';

var build = '__RINGSIDE_BUILD__';
var shellCache = 'ringside-shell-' + build;
var filesCache = 'ringside-files';
var shell = ['./', 'manifest.json', 'ringside.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
var reserveBytes = 1024 * 1024;  // at least this much of the quota stays free for the saves

function fetchFresh(url) {
  return fetch(url, { cache: 'no-cache' }).then(function (response) {
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    return response;
  });
}

var keeping = true;  // until the origin's storage first runs short

// Whether `bytes` more fit and leave the saves their room, as far as the browser tells.
function roomFor(bytes) {
  if (!keeping) return Promise.resolve(false);
  if (!self.navigator.storage || !self.navigator.storage.estimate) return Promise.resolve(true);
  return self.navigator.storage.estimate().then(function (e) {
    var reserve = Math.max(reserveBytes, e.quota * 0.1);
    return e.quota - e.usage - bytes >= reserve;
  }, function () { return true; });
}

// The storage ran short: the copies kept last go until the saves' room is free again, and no
// more are kept while this worker runs.
function giveWay() {
  keeping = false;
  return caches.open(filesCache).then(function (cache) {
    return cache.keys().then(function (requests) {
      var freed = 0;
      var order = requests.slice().reverse();
      return order.reduce(function (chain, request) {
        return chain.then(function () {
          if (freed >= reserveBytes) return;
          return cache.match(request).then(function (r) {
            freed += r ? Number(r.headers.get('Content-Length')) || 64 * 1024 : 0;
            return cache.delete(request);
          });
        });
      }, Promise.resolve());
    });
  }).catch(function () { /* nothing kept */ });
}

function keepCopy(cacheName, request, response) {
  var size = Number(response.headers.get('Content-Length')) || 0;
  return roomFor(size).then(function (room) {
    if (!room) return;
    return caches.open(cacheName).then(function (cache) { return cache.put(request, response); });
  }).catch(function (error) {
    // The network serves it next time.
    if (error && error.name === 'QuotaExceededError') return giveWay();
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(fetchFresh('manifest.json').then(function (response) {
    return response.clone().json().then(function (manifest) {
      if (manifest.build !== build) throw new Error('the site holds build ' + manifest.build + ', not ' + build);
      var code = [manifest.js.url, manifest.wasm.url].concat(manifest.page || [], manifest.decoder ? [manifest.decoder.url] : []);
      return caches.open(shellCache).then(function (cache) {
        return cache.put('manifest.json', response).then(function () {
          // The page and the code first; a copy that finds no room is left to the network.
          return shell.slice(0).filter(function (u) { return u !== 'manifest.json'; }).concat(code)
            .reduce(function (chain, url) {
              return chain.then(function () {
                return fetchFresh(url).then(function (r) { return keepCopy(shellCache, url, r); }).catch(function () {});
              });
            }, Promise.resolve());
        });
      });
    });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('ringside-shell-') === 0 && n !== shellCache; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () {
    return caches.open(shellCache).then(function (cache) { return cache.match('manifest.json'); });
  }).then(function (response) {
    return response ? response.json() : null;
  }).then(function (manifest) {
    if (!manifest) return;
    var named = Object.create(null);
    Object.keys(manifest.files).forEach(function (p) { named[new URL(manifest.files[p].url, self.registration.scope).href] = true; });
    return caches.open(filesCache).then(function (cache) {
      return cache.keys().then(function (requests) {
        return Promise.all(requests.filter(function (r) { return !named[r.url]; }).map(function (r) { return cache.delete(r); }));
      });
    });
  }).catch(function () { /* tidied next time */ }).then(function () { return self.clients.claim(); }));
});

// The page says which files it had before this worker looked after it: they are kept too.
self.addEventListener('message', function (event) {
  var data = event.data || {};
  if (!Array.isArray(data.keep)) return;
  event.waitUntil(data.keep.reduce(function (chain, url) {
    return chain.then(function () {
      return caches.match(url).then(function (hit) {
        if (hit) return;
        return fetch(url).then(function (r) { if (r.ok) return keepCopy(filesCache, url, r); }).catch(function () {});
      });
    });
  }, Promise.resolve()));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var path = url.pathname.slice(scope.pathname.length);
  if (/^(code|files)\//.test(path)) {
    // Named by content: a copy is always right.
    event.respondWith(caches.match(request, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      return fetch(request).then(function (response) {
        if (response.ok && response.status === 200) event.waitUntil(keepCopy(filesCache, request, response.clone()));
        return response;
      });
    }));
    return;
  }
  var shellName = request.mode === 'navigate' || path === '' || path === 'index.html' ? './' :
    shell.indexOf(path) >= 0 ? path : null;
  if (!shellName) return;
  event.respondWith(fetch(request).catch(function (error) {
    return caches.open(shellCache).then(function (cache) { return cache.match(shellName); }).then(function (hit) {
      if (hit) return hit;
      throw error;
    });
  }));
});
