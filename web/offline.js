// The page's side of playing offline: registers the service worker (service-worker.js) once
// the first menu shows, so it never competes with the first screen's files, and tells it
// which files arrived without it (before it looked after the page), as they arrive. A service worker needs a secure
// context (https, or localhost): elsewhere (plain http from a network address) the game
// plays as it does without one, from the network and the browser's HTTP cache.
//
// giveWay(): the saves ran short of space; every kept copy of the site's files goes, so the
// saves have the room (the service worker keeps new copies only while room is left).
window.RingsideOffline = function (files) {
  'use strict';
  var supported = window.isSecureContext && 'serviceWorker' in navigator;
  var started = false;

  // The copies the page kept in IndexedDB before the service worker took them over.
  function dropOldCopies() {
    try {
      indexedDB.deleteDatabase('ringside-assets');
    } catch (e) { /* none here */ }
  }

  function start() {
    if (started) return;
    started = true;
    dropOldCopies();
    if (!supported) {
      console.info('ringside: no service worker here (' + (window.isSecureContext ? 'not supported' : 'not a secure context') +
                   '): the game plays online only');
      return;
    }
    navigator.serviceWorker.register('service-worker.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function () {
      // Once it looks after the page, it keeps what comes; what came before, it is told.
      return navigator.serviceWorker.controller ? null : new Promise(function (resolve) {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      });
    }).then(function () {
      files.listenOutsideWorker(function (urls) {
        var worker = navigator.serviceWorker.controller;
        if (worker) worker.postMessage({ keep: urls });
      });
    }).catch(function (error) {
      console.warn('ringside: the service worker could not start (' + error.message + '); the game plays online only');
    });
  }

  function giveWay() {
    if (!window.caches) return;
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (n) { return n.indexOf('ringside-') === 0; }).map(function (n) {
        return caches.delete(n);
      }));
    }).then(function () {
      console.info('ringside: the kept copies of the game\'s files are dropped to make room for the saves');
    }).catch(function () { /* nothing kept */ });
  }

  return { start: start, giveWay: giveWay, supported: supported };
};
