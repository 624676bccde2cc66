// The page's service worker: it keeps this deploy's files for play without a network and
// lets the next visit pick up a new deploy. scripts/web-site.mjs fills in the deploy's name
// and its files; every file but index.html has its content's hash in its name, so a cached
// copy is never stale, and a new deploy never mixes its files with an old one's.
const deploy = '__SPINYARD_DEPLOY__';
const files = __SPINYARD_FILES__;
const cacheName = 'spinyard-' + deploy;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(['./', ...files])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('spinyard-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page itself from the network when there is one (a new deploy shows on the next visit),
// from the cache when not; the hashed files from the cache first.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith((async () => {
      try {
        const fresh = await fetch(request, { cache: 'no-store' });
        if (fresh.ok) {
          (await caches.open(cacheName)).put('./', fresh.clone());
          return fresh;
        }
        return (await caches.match('./')) || fresh;
      } catch {
        return (await caches.match('./')) || Response.error();
      }
    })());
    return;
  }
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request)));
});
