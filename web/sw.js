// Keeps a copy of the game for playing offline. Every request goes to the network first (so a
// new build is picked up at once) and the copy is refreshed from the answer; without a network
// the copy answers. The whole build is copied when the worker is installed.
'use strict';
const CACHE = 'tiptoe';
const FILES = ['./', 'index.html', 'tiptoe.js', 'tiptoe.wasm', 'tiptoe.data', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((c) => c.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((hit) => hit || Response.error())),
  );
});
