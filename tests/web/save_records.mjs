// Saves in the browser that storage holds in a shape the game never writes: a record that is a
// string, a record with a folder's mode where the settings file goes. Each is kept as
// "settings.json.damaged-1" with its text, the game starts afresh, and it saves again (a reload
// skips the first-run panel). Also: an address asking for more benchmark enemies than the game
// allows is refused on the page, naming the limit.
import { findControl } from './lib/control_layout.mjs';
import { Fingers, sleep } from './lib/fingers.mjs';

const kFolder = '/save';
const kSettings = '/save/settings.json';

// The stored record of `key` as the page sees it: {kind, text, mode} or null.
function readRecord(page, key) {
  return page.evaluate(([folder, key]) => new Promise((resolve, reject) => {
    const open = indexedDB.open(folder);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get(key);
      get.onsuccess = () => {
        const v = get.result;
        open.result.close();
        if (v === undefined) return resolve(null);
        if (typeof v === 'string') return resolve({ kind: 'string', text: v });
        resolve({ kind: 'record', mode: v.mode, text: v.contents ? new TextDecoder().decode(v.contents) : null });
      };
    };
  }), [kFolder, key]);
}

// Stores `value` as the settings file's record: 'string:TEXT', or 'folder' for a folder's mode.
function spoilRecord(page, value) {
  return page.evaluate(([folder, key, value]) => new Promise((resolve, reject) => {
    const open = indexedDB.open(folder);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
      const record = value.startsWith('string:') ? value.slice(7) : { timestamp: new Date(), mode: 16895 };
      tx.objectStore('FILE_DATA').put(record, key);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), [kFolder, kSettings, value]);
}

async function waitFor(page, what, predicate, ms, fail) {
  const until = Date.now() + ms;
  let state = null;
  while (Date.now() < until) {
    state = await page.evaluate(() => window.duelhall && window.duelhall.query());
    if (state && predicate(state)) return state;
    await sleep(100);
  }
  fail(`${what}; last state ${JSON.stringify(state)}`);
}

async function ready(page) {
  await page.waitForFunction(() => window.duelhall && window.duelhall.ready, null, { timeout: 30_000 });
  await page.evaluate(() => window.duelhall.ready.then(() => true));
}

// Accepts the first-run privacy panel, then waits for the menu and for the saves to reach storage.
async function acceptFirstRun(page, fingers, fail) {
  const until = Date.now() + 30_000;
  while (Date.now() < until) {
    const state = await page.evaluate(() => window.duelhall.query());
    if (state?.scene === 'Menu') break;
    try {
      const at = await findControl(page, 'consent-accept');
      await fingers.tap(1, at.x, at.y);
    } catch {
      // not on screen yet
    }
    await sleep(500);
  }
  await waitFor(page, 'the first-run panel never led to the menu', (s) => s.scene === 'Menu', 1000, fail);
  await sleep(1500);
}

// `open(url)` gives a page in a fresh browser profile; `check(ok, message)` fails the test.
export async function checkDamagedSaveRecords({ open, url, check, log }) {
  const fail = (message) => check(false, message);
  const cases = [
    { name: 'a string record', value: 'string:{"Coins": 500, "CurrentLevel": 3}', kept: '{"Coins": 500, "CurrentLevel": 3}' },
    { name: "a folder's mode", value: 'folder', kept: '"mode":16895' },
  ];
  for (const c of cases) {
    const page = await open();
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    const fingers = await Fingers.on(page);
    await page.goto(url, { waitUntil: 'load' });
    await ready(page);
    await acceptFirstRun(page, fingers, fail);
    check((await readRecord(page, kSettings))?.kind === 'record', `${c.name}: no settings record after the first run`);

    await spoilRecord(page, c.value);
    await page.reload({ waitUntil: 'load' });
    await ready(page);
    const aside = await readRecord(page, `${kSettings}.damaged-1`);
    check(aside && aside.text?.includes(c.kept),
          `${c.name}: no copy kept as settings.json.damaged-1 (found ${JSON.stringify(aside)})`);
    check(warnings.some((w) => w.includes('settings.json.damaged-1')), `${c.name}: the page did not say it set the record aside`);
    // Afresh: the first-run panel again, and then the saves are written and read back.
    await acceptFirstRun(page, fingers, fail);
    await page.reload({ waitUntil: 'load' });
    await ready(page);
    await waitFor(page, `${c.name}: after the reload the saves were not read back (first-run panel again)`,
                  (s) => s.scene === 'Menu', 30_000, fail);
    const settings = await readRecord(page, kSettings);
    check(settings?.kind === 'record' && settings.text?.startsWith('{'), `${c.name}: the settings record is ${JSON.stringify(settings)}`);
    log(`${c.name} in storage: kept as settings.json.damaged-1, and the game saves again`);
    await page.context().close();
  }

  const page = await open();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(`${url}?scene=Gameplay&bench-enemies=100000`, { waitUntil: 'load' });
  const until = Date.now() + 20_000;
  while (Date.now() < until && !errors.some((e) => e.includes('bench-enemies'))) await sleep(100);
  check(errors.some((e) => e.includes('bench-enemies needs a whole number from 1 to 500')),
        `?bench-enemies=100000 was not refused on the page (console errors: ${errors.join(' | ')})`);
  log('?bench-enemies=100000 is refused, naming the limit');
  await page.context().close();
}
