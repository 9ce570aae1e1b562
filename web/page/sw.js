// Keeps the build in the browser's cache so that the game starts offline once it
// has loaded. The network comes first, so a new build is taken when there is one.
var CACHE = 'trelvane-v1';
var FILES = ['./', 'index.html', 'page.js', 'trelvane.js', 'trelvane.wasm', 'trelvane.data',
             'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(FILES); }));
  self.skipWaiting();
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== CACHE; })
                           .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (e) {
  var url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== location.origin) return;
  e.respondWith(fetch(e.request).then(function (answer) {
    if (answer.ok) {
      var copy = answer.clone();
      caches.open(CACHE).then(function (c) { c.put(e.request, copy); });
    }
    return answer;
  }).catch(function () {
    return caches.match(e.request, { ignoreSearch: true });
  }));
});
