// The page around the game: checks for WebGL2, loads the WebAssembly build, shows progress and
// errors, wakes sound on the first touch, and offers the running game to tests as
// window.duelhall: query(), controls() (where a finger reaches each control on screen, CSS
// pixels), frameTimes(), audioStates(), ready (a promise of the first frame's time in ms).
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const canvas = document.getElementById('canvas');
  let failed = false;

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
  window.duelhall = {
    ready,
    query: () => askGame('duelhall_query'),
    controls: () => askGame('duelhall_controls') || {},
    frameTimes: () => askGame('duelhall_frame_times') || [],
    // The states of the game's audio contexts ("suspended" until the first touch, then "running").
    audioStates: () => audioContexts.map((ctx) => ctx.state),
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
  function wakeSound() {
    for (const ctx of audioContexts) if (ctx.state === 'suspended') ctx.resume();
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
    window.addEventListener(type, wakeSound, { capture: true, passive: true });

  // The address's options (?scene=Gameplay&seed=7&mute=1&bench-enemies=10) become the game's
  // arguments.
  const args = [];
  for (const [key, value] of new URLSearchParams(location.search))
    if (['scene', 'seed', 'mute', 'bench-enemies'].includes(key)) args.push('--' + key, value);

  // scripts/build-web stamps each build, so a phone that cached the last one fetches the new files.
  const build = '@BUILD@';
  const versioned = (file) => file + '?build=' + encodeURIComponent(build);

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
  // starting again, so the page reloads itself once; later the player decides.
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
    showError('The graphics context was lost. Reload the page to play on.');
  });

  const script = document.createElement('script');
  script.src = versioned('duelhall.js');
  script.onerror = () => showError('Cannot load duelhall.js from the server.');
  document.body.appendChild(script);
})();
