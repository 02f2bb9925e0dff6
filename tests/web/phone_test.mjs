// The phone build in a real browser: Chromium with a 390×844 touch screen plays a first run by
// touch (privacy panel, menu, a battle with the stick and the attack button held by two fingers at
// once), checks that saves survive a reload and that damaged stored saves are kept aside
// (save_records.mjs), and measures the first frame, the frame time of a
// crowded battle and the download size. Where to touch and where the enemy is come from the page
// itself: duelhall.controls() and duelhall.query().battle.
// As an installed app: the browser would install it (manifest, active service worker, the build
// in its cache), a reload with the network gone plays a battle and keeps the saves, a new build
// replaces the cache only once it has all of it; mid-battle the graphics context is lost and
// comes back, the page goes to the background and back, the phone turns; a second tab waits
// for the save lock; and the battle's frame figures are taken on slower phones too (CPU
// throttled 4 and 6 times).
//
//   node phone_test.mjs [--site DIR] [--out DIR] [--chromium PATH]
//
// Prints one JSON line with the figures on stdout; progress, warnings and failures go to stderr.
// Exit status 0 only when every functional check passes.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';

import { findControl, listControls } from './lib/control_layout.mjs';
import { Fingers, sleep } from './lib/fingers.mjs';
import { checkRenderScaleSources, measureBattle } from './lib/frame_budget.mjs';
import { cacheState, checkInstallable, makeNextBuild, updateWorker, workerBuild } from './lib/installable.mjs';
import { backgroundAndBack, loseContextMidBattle, scaleWaitsForFingers, secondTab, turnThePhone } from './lib/robust_page.mjs';
import { gzipSizes } from './lib/gzip_sizes.mjs';
import { colourStats, decodePng } from './lib/png_colours.mjs';
import { serveStatic } from './lib/static_server.mjs';
import { checkDamagedSaveRecords } from './save_records.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const { values: opts } = parseArgs({
  options: {
    site: { type: 'string', default: join(repo, 'build/web/site') },
    out: { type: 'string', default: join(repo, 'build/web/screenshots') },
    chromium: { type: 'string' },
  },
});

const kViewport = { width: 390, height: 844 };
const kScale = 2;
const kFirstFrameLimitMs = 5000;
const kGzipBudget = 1.5 * 1024 * 1024;
const kBenchEnemies = 10;
const kBenchSeconds = 5;
const kWholeTestMinutes = 10;
const kSiteFiles = ['duelhall.wasm', 'duelhall.js', 'duelhall.data'];
// CPU throttling rates of the slower phones the battle is measured on (1: this machine).
const kThrottleRates = [1, 4, 6];
// Time for the automatic render scale to step down (a window of frames per step) before measuring.
const kAutoScaleSettleSeconds = 8;
// What the offline copy must hold besides the page ("/"), by name without the build's stamp.
const kOfflineFiles = ['duelhall-page.js', 'duelhall.css', 'duelhall.js', 'duelhall.wasm', 'duelhall.data',
                       'duelhall.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

const log = (text) => process.stderr.write(`phone test: ${text}\n`);
const consoleLines = [];
let step = 'start';
let page;

class CheckFailed extends Error {}
function check(ok, message) {
  if (!ok) throw new CheckFailed(message);
}

function chromiumPath() {
  if (opts.chromium) return opts.chromium;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    return '/usr/bin/chromium';
  }
}

function chromiumArgs() {
  const args = [
    '--use-gl=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
  ];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

const query = () => page.evaluate(() => window.duelhall.query());

// Polls the page's state until `predicate` holds; throws `what` with the last state after `ms`.
async function waitForState(what, predicate, ms) {
  const until = Date.now() + ms;
  let last = null;
  for (;;) {
    last = await query();
    if (last && predicate(last)) return last;
    if (Date.now() > until) throw new CheckFailed(`${what} (not within ${ms / 1000} s; last state ${JSON.stringify(last)})`);
    await sleep(100);
  }
}

async function waitForScene(scene, ms) {
  return waitForState(`scene "${scene}" never came`, (s) => s.scene === scene, ms);
}

// Waits for the first drawn frame of a page that is loading; returns the first-frame time in ms.
async function firstFrame() {
  await page.waitForFunction(() => window.duelhall && window.duelhall.ready, null, { timeout: 30_000 });
  await page.evaluate(() => window.duelhall.ready.then(() => true));
  const state = await query();
  const printed = consoleLines.map((l) => /duelhall: first frame ([\d.]+) ms/.exec(l)).findLast(Boolean);
  const ms = state?.firstFrameMs ?? (printed ? Number(printed[1]) : NaN);
  check(Number.isFinite(ms), 'the page reported no first-frame time (query().firstFrameMs or the console line)');
  return ms;
}

async function openGame(url) {
  consoleLines.push(`--- open ${url}`);
  await page.goto(url, { waitUntil: 'load' });
  return firstFrame();
}

// Where to touch `control`, once the page lists it (it lists only those on screen and reachable).
async function findShown(control, ms) {
  const until = Date.now() + ms;
  for (;;) {
    try {
      return await findControl(page, control);
    } catch (e) {
      if (Date.now() > until) throw new CheckFailed(`${e.message} (waited ${ms / 1000} s)`);
      await sleep(250);
    }
  }
}

// Taps a control until the page shows the scene it should lead to.
async function tapUntilScene(fingers, control, scene, ms) {
  const until = Date.now() + ms;
  for (;;) {
    const at = await findShown(control, Math.max(0, until - Date.now()));
    await fingers.tap(1, at.x, at.y);
    const deadline = Math.min(until, Date.now() + 5000);
    while (Date.now() < deadline) {
      if ((await query())?.scene === scene) return at;
      await sleep(100);
    }
    if (Date.now() >= until)
      throw new CheckFailed(`tapping "${control}" at (${at.x.toFixed(0)}, ${at.y.toFixed(0)}) CSS px never led to "${scene}"; last state ${JSON.stringify(await query())}`);
    log(`"${control}" tapped, still no "${scene}": tapping again`);
  }
}

async function screenshot(name, options = {}) {
  const png = await page.screenshot(options);
  const path = join(opts.out, name);
  writeFileSync(path, png);
  const stats = colourStats(decodePng(png));
  // A blank or single-colour screen has a handful of colours; a drawn 3D scene or menu has many.
  check(stats.colours >= 64 && stats.commonestShare < 0.9,
        `${path} does not show a drawn scene: ${stats.colours} colours, the commonest covers ${(stats.commonestShare * 100).toFixed(1)}%`);
  log(`${path}: ${stats.colours} colours`);
  return path;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const battleMoved = (before, now) =>
  now.hitsDealt > before.hitsDealt || now.kills > before.kills || now.enemiesAlive < before.enemiesAlive;

// Every battle control a player touches: listed by the page, each reachable, once the battle runs.
const kBattleControls = ['joystick', 'attack', 'kick', 'defence', 'pause'];
// Gaps between the fighters' centres in metres, played as the simulator's bot plays them: walk
// until 1.5 m, walk again past 1.8 m (no stop-and-go at one edge), swing within the sword's 1.9 m.
const kWalkUntil = 1.5;
const kWalkFrom = 1.8;
const kSwordReach = 1.9;
const kAimMs = 100;
const kSwingGapMs = 400;

async function waitForControls(names, ms) {
  const until = Date.now() + ms;
  for (;;) {
    const listed = await listControls(page);
    const missing = names.filter((n) => !listed?.[n]);
    if (missing.length === 0) return listed;
    if (Date.now() > until)
      throw new CheckFailed(`duelhall.controls() never listed ${missing.join(', ')} in the battle (it lists: ${Object.keys(listed ?? {}).join(', ')})`);
    await sleep(250);
  }
}

// One thumb holds the stick and pushes it towards the nearest enemy, re-aimed every kAimMs from
// the page's own account of the battle (query().battle.towardsNearestEnemy), and holds it still
// once the enemy is within a sword's reach, while another finger taps attack; until the battle
// shows blows landed.
async function fight(fingers, shots, shotName = 'battle.png') {
  const state = await waitForState('the battle never started', (s) => s.battle && s.battle.active, 20_000);
  const before = state.battle;
  await waitForControls(kBattleControls, 10_000);
  const stick = await findShown('joystick', 10_000);
  const attack = await findShown('attack', 10_000);
  const reach = Math.min(70, 0.4 * Math.min(stick.rect.width, stick.rect.height));
  log(`joystick at (${stick.x.toFixed(0)}, ${stick.y.toFixed(0)}), attack at (${attack.x.toFixed(0)}, ${attack.y.toFixed(0)}) CSS px`);
  const start = Date.now();
  let now = before, shot = null, aims = 0, swings = 0, walking = false, nextSwingAt = 0, closest = Infinity;
  await fingers.press(1, stick.x, stick.y);
  try {
    while (Date.now() - start < 60_000) {
      now = (await query())?.battle ?? now;
      const toward = now.towardsNearestEnemy;
      const gap = now.nearestEnemy?.distance ?? Infinity;
      closest = Math.min(closest, gap);
      walking = Boolean(toward) && gap > (walking ? kWalkUntil : kWalkFrom);
      if (walking) {
        await fingers.move(1, stick.x + reach * toward.x, stick.y - reach * toward.y); // y up the stick is up the page
        ++aims;
      } else {
        await fingers.move(1, stick.x, stick.y);
      }
      if (gap <= kSwordReach && Date.now() >= nextSwingAt) {
        await fingers.tap(2, attack.x, attack.y, 50); // with the stick finger still down
        ++swings;
        nextSwingAt = Date.now() + kSwingGapMs;
      }
      if (!shot && Date.now() - start > 2500) shot = await screenshot(shotName);
      if (shot && battleMoved(before, now)) break;
      await sleep(kAimMs);
    }
  } finally {
    await fingers.releaseAll();
  }
  now = (await query())?.battle ?? now;
  const spent = `${((Date.now() - start) / 1000).toFixed(1)} s (${aims} stick aims at the enemy, ${swings} attack taps, closest ${closest.toFixed(2)} m)`;
  check(battleMoved(before, now),
        `${spent} of walking and attacking changed nothing in the battle: before ${JSON.stringify(before)}, after ${JSON.stringify(now)}`);
  log(`battle after ${spent}: ${JSON.stringify(pick(before))} -> ${JSON.stringify(pick(now))}`);
  shots.push(shot);
  return now;
}

const pick = (b) => ({ enemiesAlive: b.enemiesAlive, kills: b.kills, hitsDealt: b.hitsDealt, hitsTaken: b.hitsTaken, playerHealth: b.playerHealth });

// Taps "resume" until the paused battle runs again.
async function tapUntilPlaying(fingers) {
  const until = Date.now() + 15_000;
  for (;;) {
    const state = await query();
    if (state?.battle?.active && !state.battle.paused) return;
    if (Date.now() > until) throw new CheckFailed(`the battle never ran again after "resume"; last state ${JSON.stringify(state)}`);
    const at = await findShown('resume', 5000);
    await fingers.tap(1, at.x, at.y);
    await sleep(500);
  }
}

// The helpers the checks in lib/ work with.
const helpers = (fingers) => ({
  get page() { return page; },
  query, waitForState, findShown, screenshot, check, log, waitForControls, openGame, fingers, kBattleControls,
  outDir: opts.out,
});

// Plays from the menu into a battle and lands blows, with the network gone: the offline copy.
async function playOffline(t, url, shots) {
  const saved = (await query()).prefs;
  const firstFrameMs = await openGame(url);
  const menu = await waitForScene('Menu', 30_000);
  const lost = Object.entries(saved).filter(([key, value]) => menu.prefs?.[key] !== value);
  check(lost.length === 0, `saves lost offline: ${lost.map(([k, v]) => `${k}=${v} became ${menu.prefs?.[k]}`).join(', ')}`);
  await sleep(1500);
  shots.push(await screenshot('offline-menu.png'));
  await tapUntilScene(t.fingers, 'play', 'Gameplay', 30_000);
  await fight(t.fingers, shots, 'offline-battle.png');
  // The same page on a 1280x720 screen, still offline.
  await page.setViewportSize({ width: 1280, height: 720 });
  await waitForState('the canvas never took the 1280x720 page', (s) => s.renderScale?.canvasCss?.[0] === 1280, 5000);
  await sleep(800);
  shots.push(await screenshot('offline-battle-1280x720.png', { scale: 'css' }));
  await page.setViewportSize(kViewport);
  // What the offline battle saved is there after another offline start.
  await sleep(1500);
  const played = (await query()).prefs;
  await page.reload({ waitUntil: 'load' });
  await firstFrame();
  const again = await waitForScene('Menu', 30_000);
  const dropped = Object.entries(played).filter(([key, value]) => again.prefs?.[key] !== value);
  check(dropped.length === 0, `saves made offline were lost: ${dropped.map(([k, v]) => `${k}=${v} became ${again.prefs?.[k]}`).join(', ')}`);
  log(`offline: first frame after ${firstFrameMs.toFixed(0)} ms, a battle played, ${Object.keys(played).length} saved settings kept`);
  return firstFrameMs;
}

// A new build on the server: a download of it that breaks half way leaves the running build and
// its cache whole; a complete one replaces the cache, and the next start runs the new build.
async function replaceBuild(server, build, url) {
  const cut = makeNextBuild(opts.site, build, 'cut');
  const next = makeNextBuild(opts.site, build);
  try {
    server.setRoot(cut.dir);
    server.setCutOff(/^\/duelhall\.data$/);
    const broken = await updateWorker(page);
    let cache = await cacheState(page);
    check(broken === 'redundant', `a new build whose download broke was not thrown away (its worker is "${broken}")`);
    check(cache.names.length === 1 && cache.names[0] === `duelhall-${build}` && (await workerBuild(page)) === build,
          `a broken download of build ${cut.build} touched the running build's cache: ${cache.names.join(', ')}`);
    server.setCutOff(null);
    server.setRoot(next.dir);
    const whole = await updateWorker(page);
    check(whole === 'activated', `a complete new build did not take over (its worker is "${whole}")`);
    cache = await page.evaluate(() => caches.keys());
    check(cache.length === 1 && cache[0] === `duelhall-${next.build}`, `the new build's cache did not replace the old one: ${cache.join(', ')}`);
    await openGame(url);
    const running = await page.evaluate(() => window.duelhall.build);
    check(running === next.build, `after the update the page runs build ${running}, not ${next.build}`);
    log(`update: a cut-off download of build ${next.build} left build ${build} alone; the whole one replaced it`);
  } finally {
    server.setRoot(opts.site);
    server.setCutOff(null);
  }
  const back = await updateWorker(page);
  for (const b of [cut, next]) rmSync(b.dir, { recursive: true, force: true });
  check(back === 'activated', `going back to the first build did not take over (its worker is "${back}")`);
}

async function main() {
  const missing = kSiteFiles.concat('index.html').filter((f) => !existsSync(join(opts.site, f)));
  check(missing.length === 0, `the site in ${opts.site} lacks ${missing.join(', ')} (build it with scripts/build-web)`);
  mkdirSync(opts.out, { recursive: true });
  const server = await serveStatic(opts.site);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs() });
  const pageErrors = [];
  try {
    // A new context is a fresh profile: no saves, so this is a first run.
    const context = await browser.newContext({ viewport: kViewport, deviceScaleFactor: kScale, isMobile: true, hasTouch: true });
    page = await context.newPage();
    page.on('console', (m) => consoleLines.push(`[${m.type()}] ${m.text()}`));
    page.on('pageerror', (e) => {
      pageErrors.push(String(e));
      consoleLines.push(`[pageerror] ${e}`);
    });
    const fingers = await Fingers.on(page);
    const cdp = await context.newCDPSession(page);
    const t = helpers(fingers);
    const shots = [];

    step = 'first frame';
    const firstFrameMs = await openGame(server.url);
    log(`first frame after ${firstFrameMs.toFixed(0)} ms`);

    step = 'installable (manifest, service worker, offline cache)';
    const install = await checkInstallable(t, cdp, ['/', ...kOfflineFiles]);
    log(`installable: build ${install.build}, ${install.cachedFiles} files cached${install.installabilityNotes.length ? ` (Chromium notes: ${install.installabilityNotes.join(', ')})` : ''}`);

    step = 'privacy panel';
    await waitForScene('QX_SplashScreen', 10_000);
    await sleep(500); // the first-run panel comes up a moment after the splash opens
    await tapUntilScene(fingers, 'consent-accept', 'Menu', 30_000);

    step = 'menu';
    await sleep(1500); // the menu's buttons settle
    shots.push(await screenshot('menu.png'));
    await tapUntilScene(fingers, 'play', 'Gameplay', 30_000);

    step = 'battle (stick and attack with two fingers)';
    await fight(fingers, shots);

    step = 'the phone turned mid-battle';
    await turnThePhone(t, kViewport);

    step = 'a new render scale mid-battle';
    await scaleWaitsForFingers(t);

    step = 'background and back mid-battle';
    await backgroundAndBack(t);
    await tapUntilPlaying(fingers);

    step = 'graphics context lost mid-battle';
    shots.push(await loseContextMidBattle(t));

    step = 'saves across a reload';
    await sleep(1500); // saves reach the browser's storage within a frame or two
    const saved = (await query())?.prefs;
    check(saved && Object.keys(saved).length > 0, 'query().prefs is empty after a played battle');
    consoleLines.push('--- reload');
    await page.reload({ waitUntil: 'load' });
    const reloadFirstFrameMs = await firstFrame();
    // A known player: no first-run panel this time, the splash goes on to the menu by itself.
    const reloaded = await waitForScene('Menu', 30_000);
    const lost = Object.entries(saved).filter(([key, value]) => reloaded.prefs?.[key] !== value);
    check(lost.length === 0,
          `saves lost in the reload: ${lost.map(([k, v]) => `${k}=${v} became ${reloaded.prefs?.[k]}`).join(', ')}`);
    log(`${Object.keys(saved).length} saved settings survived the reload: ${Object.entries(saved).map(([k, v]) => `${k}=${v}`).join(' ')}`);

    step = 'a second tab';
    await secondTab(t, context, server.url);
    await openGame(server.url);

    step = 'offline';
    server.setOffline(true);
    await context.setOffline(true);
    let offlineFirstFrameMs;
    try {
      offlineFirstFrameMs = await playOffline(t, server.url, shots);
    } finally {
      server.setOffline(false);
      await context.setOffline(false);
    }

    step = 'a new build replaces the offline copy';
    await replaceBuild(server, install.build, server.url);

    step = 'render scale: address, saved setting, automatic';
    await checkRenderScaleSources(t, server.url);

    step = 'damaged save records';
    await checkDamagedSaveRecords({
      open: async () => {
        const ctx = await browser.newContext({ viewport: kViewport, deviceScaleFactor: kScale, isMobile: true, hasTouch: true });
        const p = await ctx.newPage();
        p.on('console', (m) => consoleLines.push(`[${m.type()}] ${m.text()}`));
        p.on('pageerror', (e) => consoleLines.push(`[pageerror, damaged saves] ${e}`));
        return p;
      },
      url: server.url,
      check,
      log,
    });

    step = `frame time in a battle with ${kBenchEnemies} enemies`;
    const battle = `${server.url}?scene=Gameplay&bench-enemies=${kBenchEnemies}`;
    const throttled = [];
    for (const rate of kThrottleRates) {
      const m = await measureBattle(t, cdp, `${battle}&scale=${kScale}`, rate, kBenchSeconds);
      log(`CPU x${rate}: frame median ${m.frameMs.median} ms, p95 ${m.frameMs.p95} ms; update ${m.updateMs.median}/${m.updateMs.p95}, render ${m.renderMs.median}/${m.renderMs.p95} ms (median/p95), ${m.frames} frames, ${m.enemies} enemies`);
      if (m.enemies !== null && m.enemies < kBenchEnemies)
        log(`WARNING: the measured battle had ${m.enemies} enemies, not ${kBenchEnemies} (does the page read ?bench-enemies=?)`);
      throttled.push(m);
    }
    const bench = throttled[0];
    // The slowest phone with the scale left to the game.
    const slowest = kThrottleRates[kThrottleRates.length - 1];
    const auto = await measureBattle(t, cdp, battle, slowest, kBenchSeconds, kAutoScaleSettleSeconds);
    log(`CPU x${slowest}, automatic render scale: ${auto.scale} px per CSS px, frame median ${auto.frameMs.median} ms, p95 ${auto.frameMs.p95} ms`);

    step = 'page errors';
    check(pageErrors.length === 0, `the page threw: ${pageErrors.join(' | ')}`);

    const sizes = gzipSizes(opts.site, kSiteFiles);
    const site = gzipSizes(opts.site, readdirSync(opts.site));
    const figures = {
      viewport: `${kViewport.width}x${kViewport.height}@${kScale}`,
      firstFrameMs: Math.round(firstFrameMs),
      reloadFirstFrameMs: Math.round(reloadFirstFrameMs),
      offlineFirstFrameMs: Math.round(offlineFirstFrameMs),
      medianFrameMs: bench.frameMs.median,
      benchFrames: bench.frames,
      benchEnemies: bench.enemies,
      // Per CPU throttling rate: frame, update and render times (median and p95, ms).
      throttled: Object.fromEntries(throttled.map((m) => [`x${m.rate}`, { frameMs: m.frameMs, updateMs: m.updateMs, renderMs: m.renderMs, frames: m.frames }])),
      autoScaleAtSlowest: { rate: slowest, scale: auto.scale, frameMs: auto.frameMs },
      gzip: Object.fromEntries(Object.entries(sizes.files).map(([f, s]) => [f, s.gzip])),
      gzipTotal: sizes.gzipTotal,
      siteGzipTotal: site.gzipTotal,
      screenshots: shots,
    };
    process.stdout.write(JSON.stringify(figures) + '\n');

    if (site.gzipTotal > kGzipBudget) {
      const mb = (site.gzipTotal / 1024 / 1024).toFixed(2);
      process.stderr.write(`\n${'!'.repeat(72)}\nphone test: WARNING: the download is ${mb} MB gzip-compressed (${site.gzipTotal} bytes), over the 1.5 MB budget\n${'!'.repeat(72)}\n\n`);
    }
    step = 'first-frame limit';
    check(firstFrameMs <= kFirstFrameLimitMs, `the first frame took ${firstFrameMs.toFixed(0)} ms (limit ${kFirstFrameLimitMs} ms, goal 1000 ms)`);
    log('passed');
  } catch (e) {
    // What the screen showed when it went wrong, beside the console log.
    const path = join(opts.out, 'failure.png');
    if (page && (await page.screenshot({ path, timeout: 10_000 }).then(() => true, () => false)))
      consoleLines.push(`--- the screen at the failure: ${path}`);
    throw e;
  } finally {
    await browser.close();
    await server.close();
  }
}

function fail(message) {
  process.stderr.write(`\nphone test FAILED at step "${step}": ${message}\n`);
  process.stderr.write(`--- page console (${consoleLines.length} lines, last 200) ---\n${consoleLines.slice(-200).join('\n')}\n---\n`);
  process.exit(1);
}

// Every wait above has its own limit; this one catches a browser that stops answering.
setTimeout(() => fail(`the whole test took over ${kWholeTestMinutes} minutes`), kWholeTestMinutes * 60_000).unref();
try {
  await main();
} catch (e) {
  fail(e instanceof CheckFailed ? e.message : e.stack ?? String(e));
}
