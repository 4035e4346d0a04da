// Keeps the site's files so that the game starts without a network. The
// build writes the site's files and a version made from their contents in
// place of the two markers below, so each build keeps its files in a cache
// of its own, and the caches of earlier builds go once it takes over.
// Files come from the network while there is one, so a changed site is
// played at once; from the cache only when the network fails.
const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'vantrelle-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('vantrelle-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).catch(() => caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || Response.error())));
});
