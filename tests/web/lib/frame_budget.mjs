// Frame figures of a crowded battle on a slower phone: Chromium slows the page's own thread by a
// factor (the DevTools protocol's CPU throttling), where the game's update and the renderer's GL
// calls run; the software GPU process is not slowed. Each frame is split into update (input and
// the world's step) and render (the renderer's GL calls); the rest of a frame is the wait for the
// GPU and the display.
import { sleep } from './fingers.mjs';

export function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const at = (sorted.length - 1) * p;
  const lo = Math.floor(at), hi = Math.ceil(at);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - lo);
}

const round2 = (x) => Number(x.toFixed(2));

// The last `seconds` of frames, newest first, as frame/update/render lists of equal length.
function lastFrames(parts, seconds) {
  const out = { frame: [], update: [], render: [] };
  let sum = 0;
  for (let i = parts.frame.length - 1; i >= 0 && sum < seconds * 1000; --i) {
    sum += parts.frame[i];
    for (const k of Object.keys(out)) out[k].push(parts[k][i]);
  }
  return out;
}

// Opens `address` (a battle), throttled by `rate`, and measures `seconds` after `settleSeconds`
// (long enough, for the automatic render scale, to have found its level).
export async function measureBattle(t, cdp, address, rate, seconds, settleSeconds = 1) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  try {
    await t.openGame(address);
    await t.waitForState('the bench battle never started', (s) => s.battle?.active, 20_000);
    await sleep((settleSeconds + seconds) * 1000);
    const parts = lastFrames(await t.page.evaluate(() => window.duelhall.frameParts()), seconds);
    const state = await t.query();
    t.check(parts.frame.length > 0, 'duelhall.frameParts() returned no frames');
    const figure = (values) => ({ median: round2(percentile(values, 0.5)), p95: round2(percentile(values, 0.95)) });
    return {
      rate,
      frames: parts.frame.length,
      enemies: state.battle?.enemiesAlive ?? null,
      scale: state.renderScale.scale,
      scaleSource: state.renderScale.source,
      frameMs: figure(parts.frame),
      updateMs: figure(parts.update),
      renderMs: figure(parts.render),
    };
  } finally {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  }
}

// The render scale's sources in order of weight: the address, then the saved setting, then the
// automatic choice; each gives the canvas that many device pixels per CSS pixel.
export async function checkRenderScaleSources(t, url) {
  const { check } = t;
  const expectScale = (s, scale, source) => {
    const [cw, ch] = s.renderScale.canvasCss, [fw, fh] = s.renderScale.framebuffer;
    check(s.renderScale.source === source && Math.abs(s.renderScale.scale - scale) < 1e-6 &&
            Math.abs(fw - cw * scale) <= 1 && Math.abs(fh - ch * scale) <= 1,
          `expected ${scale} pixels per CSS pixel from the ${source}, the page says ${JSON.stringify(s.renderScale)}`);
  };
  await t.openGame(`${url}?scene=Menu&scale=1`);
  expectScale(await t.query(), 1, 'address');
  await t.page.evaluate(() => window.duelhall.setRenderScale(1.5));
  await sleep(200);
  const s = await t.query();
  expectScale(s, 1, 'address');
  check(s.prefs.RenderScale === 150, `setRenderScale(1.5) saved RenderScale=${s.prefs.RenderScale}, not 150`);
  await sleep(1000); // saves reach the browser's storage
  await t.openGame(`${url}?scene=Menu`);
  expectScale(await t.query(), 1.5, 'setting');
  await t.page.evaluate(() => window.duelhall.setRenderScale(0));
  await sleep(200);
  const auto = await t.query();
  check(auto.renderScale.source === 'automatic' && auto.prefs.RenderScale === undefined,
        `setRenderScale(0) did not go back to the automatic scale: ${JSON.stringify(auto.renderScale)}, RenderScale=${auto.prefs.RenderScale}`);
  await sleep(1000);
}
