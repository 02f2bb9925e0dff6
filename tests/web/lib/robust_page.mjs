// What a phone does to a page mid-battle: takes its graphics context away and gives it back,
// sends it to the background and back, turns it sideways; and what a player does: opens the game
// in a second tab. `t` carries the test's page and helpers (see phone_test.mjs).
import { sleep } from './fingers.mjs';

// The context is lost mid-battle (WEBGL_lose_context, as a GPU reset does it): the battle pauses,
// the game makes its GPU objects again once the context is back, draws, and plays on when resumed.
export async function loseContextMidBattle(t) {
  const { page, check, log } = t;
  await t.waitForState('no running battle to lose the context in', (s) => s.battle?.active && !s.battle.paused, 10_000);
  const had = await page.evaluate(() => {
    window.duelhallLoseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    if (!window.duelhallLoseContext) return false;
    window.duelhallLoseContext.loseContext();
    return true;
  });
  check(had, 'this browser cannot lose a WebGL context on purpose (no WEBGL_lose_context)');
  const lost = await t.waitForState('the game never noticed the lost context', (s) => s.graphics?.lost, 5000);
  check(lost.battle?.paused, `the battle did not pause when the context went: ${JSON.stringify(lost.battle)}`);
  await sleep(500);
  await page.evaluate(() => window.duelhallLoseContext.restoreContext());
  const back = await t.waitForState('the game never drew again after the context came back',
                                    (s) => !s.graphics.lost && s.graphics.restores === 1 && s.frame > lost.frame + 30, 10_000);
  check(back.battle?.paused, 'the battle went on by itself after the context came back (it should wait for the player)');
  const shot = await t.screenshot('battle-after-context-loss.png');
  const resume = await t.findShown('resume', 5000);
  await t.fingers.tap(1, resume.x, resume.y);
  await t.waitForState('"resume" did not take the battle on after the restored context', (s) => s.battle?.active && !s.battle.paused, 5000);
  log('context lost mid-battle: paused, restored, drawn, resumed');
  return shot;
}

// Out of sight and back, as the phone's home button does it (the page is told it is hidden): the
// battle pauses and the sound stops; back in sight the sound runs again without a touch.
export async function backgroundAndBack(t) {
  const { page, check, log } = t;
  const setVisible = (visible) =>
    page.evaluate((v) => {
      Object.defineProperty(document, 'visibilityState', { value: v ? 'visible' : 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: !v, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, visible);
  const states = () => page.evaluate(() => window.duelhall.audioStates());
  const waitForSound = async (want, ms) => {
    const until = Date.now() + ms;
    let now = await states();
    while (!(now.length > 0 && now.every((s) => s === want)) && Date.now() < until) {
      await sleep(100);
      now = await states();
    }
    return now;
  };
  const before = await waitForSound('running', 5000);
  check(before.length > 0 && before.every((s) => s === 'running'), `the game's sound is not running before the background: ${JSON.stringify(before)}`);
  await setVisible(false);
  const away = await waitForSound('suspended', 5000);
  check(away.every((s) => s === 'suspended'), `the sound kept running in the background: ${JSON.stringify(away)}`);
  const paused = await t.waitForState('the battle did not pause in the background', (s) => s.battle?.paused, 5000);
  await setVisible(true);
  const back = await waitForSound('running', 5000);
  check(back.every((s) => s === 'running'), `the sound did not come back with the page: ${JSON.stringify(back)}`);
  log(`background and back: battle paused (${paused.battle.paused}), sound ${away.join(',')} -> ${back.join(',')}`);
}

// Every battle control is listed and lies wholly on screen, upright and sideways.
export async function turnThePhone(t, upright) {
  const { page, check, log } = t;
  const sideways = { width: upright.height, height: upright.width };
  for (const size of [sideways, upright]) {
    await page.setViewportSize(size);
    await t.waitForState(`the canvas never took the ${size.width}x${size.height} screen`,
                         (s) => s.renderScale?.canvasCss?.[0] === size.width && s.renderScale.canvasCss[1] === size.height, 5000);
    await sleep(500);
    const listed = await t.waitForControls(t.kBattleControls, 5000);
    const off = t.kBattleControls.filter((n) => {
      const r = listed[n];
      return r.x < 0 || r.y < 0 || r.x + r.width > size.width + 0.5 || r.y + r.height > size.height + 0.5;
    });
    check(off.length === 0, `at ${size.width}x${size.height} these controls leave the screen: ${off.map((n) => `${n} ${JSON.stringify(listed[n])}`).join(', ')}`);
    log(`${size.width}x${size.height}: ${t.kBattleControls.length} battle controls on screen`);
  }
}

// A second tab of the game waits with a notice and runs nothing; once the first tab goes, the
// second one takes the saves over with everything the first one saved.
export async function secondTab(t, context, url) {
  const { page, check, log } = t;
  const saved = (await t.query()).prefs;
  const other = await context.newPage();
  try {
    await other.goto(url, { waitUntil: 'load' });
    const waiting = await other.waitForFunction(() => window.duelhall?.saveLock() === 'waiting', null, { timeout: 10_000 }).then(() => true, () => false);
    check(waiting, `a second tab did not wait for the save lock (it says ${await other.evaluate(() => window.duelhall?.saveLock())})`);
    const notice = await other.evaluate(() => !document.getElementById('notice').hidden && document.getElementById('notice').textContent);
    check(notice && /another tab/.test(notice), `the second tab does not say the game is open in another tab: ${JSON.stringify(notice)}`);
    if (t.outDir) await other.screenshot({ path: `${t.outDir}/second-tab.png` });
    check((await other.evaluate(() => window.duelhall.query())) === null, 'the second tab runs a game of its own while the first one plays');
    const frame = (await t.query()).frame;
    await sleep(500);
    check((await t.query()).frame > frame, 'the first tab stopped playing when the second one opened');

    await page.goto('about:blank');  // the first tab goes: its lock with it
    const started = await other.waitForFunction(() => window.duelhall.saveLock() === 'held', null, { timeout: 10_000 }).then(() => true, () => false);
    check(started, 'the second tab never took the save lock after the first one went');
    await other.evaluate(() => window.duelhall.ready);
    const prefs = (await other.evaluate(() => window.duelhall.query())).prefs;
    const lost = Object.entries(saved).filter(([k, v]) => prefs[k] !== v);
    check(lost.length === 0, `the second tab does not have the first one's saves: ${lost.map(([k, v]) => `${k}=${v} became ${prefs[k]}`).join(', ')}`);
    log(`second tab: waited with a notice, then took over ${Object.keys(saved).length} saved settings`);
  } finally {
    await other.close();
  }
}

// A new render scale waits while a finger is down: the stick's base and the finger on it are
// measured in the same pixels, or the player walks off the wrong way.
export async function scaleWaitsForFingers(t) {
  const { page, check, log } = t;
  const before = (await t.query()).renderScale.scale;
  const wanted = before === 1.5 ? 1.25 : 1.5;
  const stick = await t.findShown('joystick', 5000);
  await t.fingers.press(1, stick.x, stick.y);
  try {
    await page.evaluate((x) => window.duelhall.setRenderScale(x), wanted);
    await sleep(500);
    const held = (await t.query()).renderScale;
    check(held.scale === before, `the render scale changed to ${held.scale} under a held finger`);
  } finally {
    await t.fingers.releaseAll();
  }
  const after = await t.waitForState('the new render scale never came once the finger lifted', (s) => s.renderScale.scale === wanted, 3000);
  await page.evaluate(() => window.duelhall.setRenderScale(0));
  await t.waitForState('the automatic render scale did not come back', (s) => s.renderScale.source === 'automatic' && s.renderScale.scale !== wanted, 3000);
  log(`render scale: ${before} kept under a held finger, ${after.renderScale.scale} once it lifted`);
}
