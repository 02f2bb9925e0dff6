// What a browser asks before it offers to install the game and run it offline: a manifest that
// parses with a name, icons it can fetch and a standalone display, and an active service worker
// whose cache holds every file of the build the page runs.
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const kCachePrefix = 'duelhall-';

// The service worker's cache names and, for the page's build, the files it holds.
export const cacheState = (page) =>
  page.evaluate(async () => {
    const names = await caches.keys();
    const mine = names.includes('duelhall-' + window.duelhall.build)
      ? (await (await caches.open('duelhall-' + window.duelhall.build)).keys()).map((r) => new URL(r.url).pathname.slice(1) || '/')
      : [];
    return { names, files: mine };
  });

// The build the active service worker serves ("none" without one).
export const workerBuild = (page) =>
  page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg?.active) return 'none';
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => resolve(e.data.build);
      reg.active.postMessage('build', [channel.port2]);
      setTimeout(() => resolve('no answer'), 5000);
    });
  });

// Waits for the worker to control the page and its cache to hold `files`; then asks Chromium
// whether the page can be installed. Throws through `t.check` on the first criterion missed.
export async function checkInstallable(t, cdp, files) {
  const { page, check } = t;
  const ok = await page
    .waitForFunction(() => navigator.serviceWorker?.controller !== null && navigator.serviceWorker?.controller !== undefined, null, { timeout: 20_000 })
    .then(() => true, () => false);
  check(ok, 'no service worker took control of the page within 20 s (duelhall-sw.js registered after the first frame?)');
  const build = await page.evaluate(() => window.duelhall.build);
  check((await workerBuild(page)) === build, `the active service worker does not serve the page's build ${build}`);
  let cache;
  for (const until = Date.now() + 10_000; Date.now() < until; await new Promise((r) => setTimeout(r, 200))) {
    cache = await cacheState(page);
    if (files.every((f) => cache.files.includes(f))) break;
  }
  const missing = files.filter((f) => !cache.files.includes(f));
  check(missing.length === 0, `the offline cache of build ${build} lacks ${missing.join(', ')} (it holds ${cache.files.join(', ')})`);
  check(cache.names.length === 1, `more than one cache of the game: ${cache.names.join(', ')}`);

  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.url && manifest.data, 'the page links no manifest Chromium could fetch');
  const errors = (manifest.errors ?? []).map((e) => e.message);
  check(errors.length === 0, `the manifest has errors: ${errors.join(' | ')}`);
  const parsed = JSON.parse(manifest.data);
  const sizes = new Set(parsed.icons.map((i) => i.sizes));
  check(parsed.name && parsed.short_name && sizes.has('192x192') && sizes.has('512x512') && ['fullscreen', 'standalone'].includes(parsed.display),
        `the manifest lacks a name, the 192 and 512 icons or a standalone display: ${manifest.data}`);
  // A test browser's profile is off the record, which Chromium names as the only reason left.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const blocking = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  check(blocking.length === 0, `Chromium would not offer to install: ${JSON.stringify(blocking)}`);
  return { build, cachedFiles: cache.files.length, installabilityNotes: installabilityErrors.map((e) => e.errorId) };
}

// A copy of the site as the next build would be: the same game under another stamp.
export function makeNextBuild(site, build, name = 'next') {
  const dir = mkdtempSync(join(tmpdir(), 'duelhall-next-'));
  cpSync(site, dir, { recursive: true });
  const next = `${name}${build.slice(name.length)}`;
  for (const f of ['index.html', 'duelhall-page.js', 'duelhall-sw.js', 'duelhall.webmanifest'])
    writeFileSync(join(dir, f), readFileSync(join(dir, f), 'utf8').replaceAll(build, next));
  return { dir, build: next };
}

// Asks the browser to look for a new worker now and waits until that try has settled: the new
// worker's last state ("activated", or "redundant" when its install failed), "none" when the
// server's worker is the one running.
export async function updateWorker(page) {
  // The browser may pass over an update check right after a failed install: ask again.
  let state;
  for (let i = 0; i < 3; ++i) {
    state = await updateOnce(page);
    if (!state.startsWith('none')) return state;
  }
  return state;
}

function updateOnce(page) {
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const found = new Promise((resolve) => reg.addEventListener('updatefound', () => resolve(reg.installing), { once: true }));
    let failure = '';
    await reg.update().catch((e) => { failure = ` (update: ${e})`; });
    const worker = await Promise.race([found, new Promise((resolve) => setTimeout(() => resolve(null), 5000))]);
    if (!worker) return 'none' + failure;
    const until = Date.now() + 30_000;
    while (!['activated', 'redundant'].includes(worker.state) && Date.now() < until) await new Promise((r) => setTimeout(r, 100));
    return worker.state;
  });
}
