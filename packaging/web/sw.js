// Keeps the page's files, so the game starts and plays without the network after the first
// visit. Each build names its own cache (the build's key below, filled in by scripts/web); an
// older build's cache goes once this one is active.
"use strict";
const cacheName = "veltoro-@BUILD_KEY@";
const files = ["./", "index.html", "veltoro.js", "veltoro.wasm", "veltoro.webmanifest",
  "icons/veltoro-48.png", "icons/veltoro-128.png", "icons/veltoro-256.png"];

self.addEventListener("install", function(event) {
  event.waitUntil(caches.open(cacheName).then(function(cache) { return cache.addAll(files); }));
});

self.addEventListener("activate", function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.startsWith("veltoro-") && name !== cacheName;
    }).map(function(name) { return caches.delete(name); }));
  }));
});

// The network first, so a new build shows at once; the kept copy when the network is not there.
self.addEventListener("fetch", function(event) {
  if (event.request.method !== "GET")
    return;
  event.respondWith(fetch(event.request).then(function(response) {
    if (response.ok) {
      const copy = response.clone();
      caches.open(cacheName).then(function(cache) { cache.put(event.request, copy); });
    }
    return response;
  }).catch(function() {
    return caches.match(event.request, {ignoreSearch: true});
  }));
});
