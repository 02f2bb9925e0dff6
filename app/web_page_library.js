// The page-side half of app/web_page.cpp and app/web_input.cpp, linked with --js-library: what
// the host needs of the page that C cannot reach (storage, visibility, the canvas's place).
mergeInto(LibraryManager.library, {
  duelhall_js_canvas_left: function () {
    return Module.canvas.getBoundingClientRect().left;
  },
  duelhall_js_canvas_top: function () {
    return Module.canvas.getBoundingClientRect().top;
  },
  // Asked every frame: the query is made once and follows its changes (a tablet's keyboard
  // dock, a touch screen plugged in).
  duelhall_js_coarse_pointer: function () {
    if (Module.duelhallCoarsePointer === undefined) {
      var query = window.matchMedia ? window.matchMedia('(pointer: coarse)') : null;
      Module.duelhallCoarsePointer = query && query.matches ? 1 : 0;
      if (query && query.addEventListener)
        query.addEventListener('change', function (e) { Module.duelhallCoarsePointer = e.matches ? 1 : 0; });
    }
    return Module.duelhallCoarsePointer;
  },
  duelhall_js_first_frame: function (ms) {
    if (Module.duelhallFirstFrame) Module.duelhallFirstFrame(ms);
  },
  duelhall_js_fatal: function (text) {
    if (Module.duelhallFatal) Module.duelhallFatal(UTF8ToString(text));
  },
  duelhall_js_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // Saves: an IndexedDB-backed folder, filled before the game starts and written back on request.
  duelhall_js_mount_saves__deps: ['$FS', '$IDBFS'],
  duelhall_js_mount_saves: function (folder) {
    var path = UTF8ToString(folder);
    try {
      FS.mkdir(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      console.warn('duelhall: saves: cannot mount ' + path + ': ' + e);
    }
    FS.syncfs(true, function (err) {
      if (err) console.warn('duelhall: saves: cannot load from browser storage: ' + err);
      Module._duelhall_saves_mounted();
    });
  },
  duelhall_js_sync_saves__deps: ['$FS'],
  duelhall_js_sync_saves: function () {
    FS.syncfs(false, function (err) {
      if (err) console.warn('duelhall: saves: cannot write to browser storage: ' + err);
      Module._duelhall_saves_synced(err ? 0 : 1);
    });
  },

  // In sight: visible, focused and not left (pagehide). Reports each change.
  duelhall_js_watch_page: function () {
    var focused = true, gone = false, seen = null;
    function report() {
      var shown = document.visibilityState === 'visible' && focused && !gone;
      if (shown === seen) return;
      seen = shown;
      Module._duelhall_page_shown(shown ? 1 : 0);
    }
    document.addEventListener('visibilitychange', report);
    window.addEventListener('blur', function () { focused = false; report(); });
    window.addEventListener('focus', function () { focused = true; report(); });
    window.addEventListener('pagehide', function () { gone = true; report(); });
    window.addEventListener('pageshow', function () { gone = false; report(); });
    report();
  },
});
