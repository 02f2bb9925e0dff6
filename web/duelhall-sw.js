// The offline copy of the game: on install, every file of this build (the page, its script and
// styles, duelhall.js/.wasm/.data, the manifest and icons) is fetched, and only a complete set
// goes into this build's cache, named by its stamp; the previous build's cache goes when this
// one takes over. A download that fails half way leaves the running build and its cache as they
// were, and a new build's cache is never read by the old build's page: every file is asked for
// with its build's stamp. (A page started from the old cache that is still fetching its files at
// the moment a new build takes over gets them from the network: the one gap left, seconds wide
// at a start, against a whole build's download for the new one to be ready.)
// The page is asked of the network first (a newer build shows as soon as the server has it) and
// comes from the cache when the network fails or is slow; the build's files, asked for with their
// stamp (?build=...), come from the cache first.
'use strict';

const kBuild = '@BUILD@';
const kPrefix = 'duelhall-';
const kCache = kPrefix + kBuild;
const kPage = './';
const kFiles = [
  'duelhall-page.js', 'duelhall.css', 'duelhall.js', 'duelhall.wasm', 'duelhall.data',
  'duelhall.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
  'apple-touch-icon.png', 'favicon-32.png',
].map((file) => `${file}?build=${kBuild}`);
// Texts that name their build: one of another build means the server changed under us.
const kStampedTexts = new Set([kPage, `duelhall-page.js?build=${kBuild}`, `duelhall.webmanifest?build=${kBuild}`]);
const kPageWaitMs = 3000;

async function fetchWhole(url) {
  const response = await fetch(url, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
  // Read to the end here, so a cut-off download fails now, before anything is cached.
  const body = await response.arrayBuffer();
  if (kStampedTexts.has(url) && !new TextDecoder().decode(body).includes(kBuild))
    throw new Error(`${url} is another build's (the server changed during the download)`);
  return new Response(body, { status: response.status, statusText: response.statusText, headers: response.headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const urls = [kPage, ...kFiles];
    const responses = await Promise.all(urls.map(fetchWhole));
    const cache = await caches.open(kCache);
    try {
      for (let i = 0; i < urls.length; ++i) await cache.put(urls[i], responses[i]);
    } catch (e) {
      await caches.delete(kCache);  // no half cache left for a later look-up to find
      throw e;
    }
    // A page already running keeps the files it loaded; the next one opens this build.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

function within(ms, promise) {
  return Promise.race([promise, new Promise((_, reject) => setTimeout(() => reject(new Error('slow network')), ms))]);
}

async function page(request) {
  const cached = await caches.match(kPage, { cacheName: kCache });
  if (!cached) return fetch(request);
  try {
    const response = await within(kPageWaitMs, fetch(request, { cache: 'no-cache' }));
    if (response.ok) return response;
  } catch {
    // offline or too slow: this build's copy
  }
  return cached;
}

async function buildFile(request) {
  const cached = await caches.match(request);
  return cached || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') event.respondWith(page(request));
  else if (url.searchParams.has('build')) event.respondWith(buildFile(request));
});

// The page asks which build this worker serves.
self.addEventListener('message', (event) => {
  if (event.data === 'build') (event.ports[0] ?? event.source).postMessage({ build: kBuild });
});
