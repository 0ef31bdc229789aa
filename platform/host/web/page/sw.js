// sw.js: keeps the page's files for play without a network. The cache is
// named after the build (a digest of every file), so a new build replaces
// the old files as a whole, never one by one.
'use strict';

const cacheName = '@CACHE@';
const files = @FILES@;
// Kept once the page first fetches them (the solver's worker and module).
const later = @LATER@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('@PREFIX@') && name !== cacheName;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's files from the cache (the URL's settings such as ?clock= do not
// matter), anything else from the network; a file of the later ones is kept
// as it comes.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (hit) {
      if (hit) return hit;
      return fetch(event.request).then(function (response) {
        const name = new URL(event.request.url).pathname.split('/').pop();
        if (response.ok && later.includes(name)) cache.put(event.request, response.clone());
        return response;
      });
    });
  }));
});
