// The page around the game: checks for WebGL2, takes the save lock (one tab plays, another says
// so and waits), loads the WebAssembly build, shows progress and errors, wakes sound on the first
// touch and on each return from the background, waits out a lost graphics context, registers the
// offline copy (duelhall-sw.js), and offers the running game to tests as window.duelhall: query(),
// controls() (where a finger reaches each control on screen, CSS pixels), frameTimes(),
// frameParts() (the same frames split into update and render), audioStates(), saveLock(),
// setRenderScale(x) (pixels per CSS pixel, saved; 0: automatic), build, ready (a promise of the
// first frame's time in ms).
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('notice');
  let failed = false;

  function showNotice(title, text) {
    document.getElementById('notice-title').textContent = title;
    document.getElementById('notice-text').textContent = text;
    notice.hidden = false;
  }

  function showError(text) {
    if (failed) return;
    failed = true;
    console.error('duelhall: ' + text);
    loading.hidden = true;
    document.getElementById('error-text').textContent = text;
    document.getElementById('error').hidden = false;
  }

  let resolveReady, rejectReady;
  const ready = new Promise((resolve, reject) => { resolveReady = resolve; rejectReady = reject; });
  ready.catch(() => {});  // a page that never asks is not an unhandled rejection

  function askGame(fn) {
    if (typeof Module === 'undefined' || !Module.calledRun) return null;
    return JSON.parse(Module.ccall(fn, 'string', [], []));
  }
  // scripts/build-web stamps each build, so a phone that cached the last one fetches the new files.
  const build = '@BUILD@';
  const versioned = (file) => file + '?build=' + encodeURIComponent(build);
  let saveLock = 'none';  // "held" by this tab, "waiting" for another tab, "none" without the API
  window.duelhall = {
    ready,
    build,
    query: () => askGame('duelhall_query'),
    controls: () => askGame('duelhall_controls') || {},
    frameTimes: () => askGame('duelhall_frame_times') || [],
    frameParts: () => askGame('duelhall_frame_parts') || { frame: [], update: [], render: [] },
    // The states of the game's audio contexts ("suspended" until the first touch, then "running").
    audioStates: () => audioContexts.map((ctx) => ctx.state),
    saveLock: () => saveLock,
    setRenderScale: (scale) => {
      if (typeof Module !== 'undefined' && Module.calledRun)
        Module.ccall('duelhall_set_render_scale', null, ['number'], [Math.round((Number(scale) || 0) * 100)]);
    },
  };

  window.addEventListener('error', (e) => showError(e.message || String(e.error)));
  window.addEventListener('unhandledrejection', (e) => showError(String(e.reason)));

  // Asked of the game's own canvas with the attributes the game's context uses, so the page makes
  // one context, not a second one to throw away (the game takes this one over).
  if (!canvas.getContext('webgl2', { alpha: false, depth: true, stencil: true, antialias: false })) {
    showError('This browser has no WebGL2, which the game draws with. Try a current Chrome, Safari or ' +
              'Firefox, and check that hardware acceleration is on.');
    rejectReady(new Error('no WebGL2'));
    return;
  }

  // Browsers start sound only after a touch, click or key: wake every audio context the game
  // made at the first one (emscripten's OpenAL makes its own context).
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const Tracked = function (...args) {
      const ctx = new NativeAudioContext(...args);
      audioContexts.push(ctx);
      return ctx;
    };
    Tracked.prototype = NativeAudioContext.prototype;
    window.AudioContext = Tracked;
    if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  }
  // Out of sight the game is silent (as a phone's own apps are; iOS interrupts the sound of a
  // page in the background anyway); back in sight the sound wakes without waiting for a touch
  // (which still works where the browser insists on one).
  function wakeSound() {
    if (document.visibilityState !== 'visible') return;
    for (const ctx of audioContexts)
      if (ctx.state === 'suspended' || ctx.state === 'interrupted') ctx.resume().catch(() => {});
  }
  function sleepSound() {
    for (const ctx of audioContexts) if (ctx.state === 'running') ctx.suspend().catch(() => {});
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
    window.addEventListener(type, wakeSound, { capture: true, passive: true });
  document.addEventListener('visibilitychange', () => (document.visibilityState === 'visible' ? wakeSound() : sleepSound()));
  window.addEventListener('pageshow', wakeSound);
  window.addEventListener('focus', wakeSound);

  // The address's options (?scene=Gameplay&seed=7&mute=1&bench-enemies=10&scale=1.5) become the
  // game's arguments.
  const args = [];
  for (const [key, value] of new URLSearchParams(location.search))
    if (['scene', 'seed', 'mute', 'bench-enemies', 'scale'].includes(key)) args.push('--' + key, value);

  window.Module = {
    canvas,
    locateFile: (file) => versioned(file),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (text) loadingText.textContent = text; },
    onAbort: (what) => { showError('The game stopped: ' + what); rejectReady(new Error(String(what))); },
    duelhallFirstFrame: (ms) => { loading.hidden = true; resolveReady(ms); },
    duelhallFatal: (text) => { showError(text); rejectReady(new Error(text)); },
  };
  // A busy or sleeping GPU may take the context away. Before the first frame nothing is lost by
  // starting again, so the page reloads itself once; later the game pauses, makes its GPU objects
  // again when the browser gives the context back, and goes on.
  let drawn = false;
  ready.then(() => { drawn = true; sessionStorage.removeItem('duelhall-reloaded'); }, () => {});
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    if (!drawn && !sessionStorage.getItem('duelhall-reloaded')) {
      sessionStorage.setItem('duelhall-reloaded', '1');
      console.warn('duelhall: the graphics context was lost while starting: reloading once');
      location.reload();
      return;
    }
    showNotice('Graphics paused', 'The browser took the graphics away for a moment. The game is paused and ' +
               'goes on when they come back; reload the page if they do not.');
  });
  canvas.addEventListener('webglcontextrestored', () => { notice.hidden = true; });

  function startGame() {
    const script = document.createElement('script');
    script.src = versioned('duelhall.js');
    script.onerror = () => showError('Cannot load duelhall.js from the server.');
    document.body.appendChild(script);
  }

  // Two tabs of the game would each write their own copy of the saves over the other's: the tab
  // that holds the lock plays, another says so and starts once the first one closes.
  function withSaveLock(start) {
    if (!navigator.locks) {
      console.warn('duelhall: this browser has no Web Locks: two tabs of the game could overwrite each other\'s saves');
      start();
      return;
    }
    const hold = () => {
      saveLock = 'held';
      notice.hidden = true;
      loading.hidden = false;
      start();
      return new Promise(() => {});  // held for the page's life
    };
    navigator.locks.request('duelhall-saves', { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      saveLock = 'waiting';
      loading.hidden = true;
      showNotice('Duelhall is open in another tab',
                 'Only one tab or window can play, so your progress is never overwritten. Close the other ' +
                 'one and the game starts here.');
      navigator.locks.request('duelhall-saves', hold);
      return undefined;
    });
  }
  withSaveLock(startGame);

  // The offline copy: registered once the game is on screen, so its download does not slow the
  // first start. Service workers need a secure address (https, or localhost).
  if ('serviceWorker' in navigator) {
    ready.then(() => navigator.serviceWorker.register('duelhall-sw.js', { updateViaCache: 'none' }))
      .catch((e) => console.warn('duelhall: no offline copy: ' + e));
  }
})();
