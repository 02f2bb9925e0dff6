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
  duelhall_js_vibrate: function (ms) {
    // Phones without a vibrator, and browsers without the call, do nothing.
    if (navigator.vibrate) navigator.vibrate(ms);
  },
  duelhall_js_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // Saves: an IndexedDB-backed folder, filled before the game starts and written back on request.
  // Before it is filled, every stored record is checked: one that is not a file the game could
  // have written (a string, a record without a time, a folder inside the save folder) would be
  // skipped or made a folder, so the saves would quietly start again or never be written. Such a
  // record is kept as a file "<name>.damaged-N" holding its text, and its place is freed.
  $duelhallSetAsideBadSaveRecords: function (folder, done) {
    var kFile = 32768 | 438;  // a regular file, rw for all (what IDBFS stores for the game's files)
    var request;
    try {
      request = indexedDB.open(folder);
    } catch (e) {
      return done();
    }
    request.onerror = function () { done(); };
    request.onupgradeneeded = function (e) { e.target.transaction.abort(); };  // no storage yet
    request.onsuccess = function () {
      var db = request.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return done(); }
      var tx = db.transaction(['FILE_DATA'], 'readwrite');
      var store = tx.objectStore('FILE_DATA');
      var keys = [], bad = [];
      store.openCursor().onsuccess = function (e) {
        var cursor = e.target.result;
        if (cursor) {
          var key = String(cursor.key), v = cursor.value;
          keys.push(key);
          var isRecord = v && typeof v === 'object' && v.timestamp instanceof Date && typeof v.mode === 'number';
          var isDir = isRecord && (v.mode & 61440) === 16384;
          var isFile = isRecord && (v.mode & 61440) === 32768 && ArrayBuffer.isView(v.contents);
          if (!(isFile || (isDir && key === folder))) bad.push({ key: key, value: v });
          cursor.continue();
          return;
        }
        bad.forEach(function (b) {
          var n = 1;
          while (keys.indexOf(b.key + '.damaged-' + n) >= 0) ++n;
          var aside = b.key + '.damaged-' + n;
          keys.push(aside);
          var text;
          if (typeof b.value === 'string') text = b.value;
          else if (b.value && ArrayBuffer.isView(b.value.contents)) text = new TextDecoder().decode(b.value.contents);
          else { try { text = JSON.stringify(b.value); } catch (err) { text = String(b.value); } }
          store.put({ timestamp: new Date(), mode: kFile, contents: new TextEncoder().encode(String(text)) }, aside);
          store.delete(b.key);
          console.warn('duelhall: saves: the stored record ' + b.key + ' is not a saved file (' +
                       (typeof b.value === 'string' ? 'a string' : 'mode ' + (b.value && b.value.mode)) +
                       '); it is kept as ' + aside + ' and the game saves afresh');
        });
      };
      tx.oncomplete = function () { db.close(); done(); };
      tx.onerror = function () { db.close(); done(); };
    };
  },
  duelhall_js_mount_saves__deps: ['$FS', '$IDBFS', '$duelhallSetAsideBadSaveRecords'],
  duelhall_js_mount_saves: function (folder) {
    var path = UTF8ToString(folder);
    try {
      FS.mkdir(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      console.warn('duelhall: saves: cannot mount ' + path + ': ' + e);
    }
    duelhallSetAsideBadSaveRecords(path, function () {
      FS.syncfs(true, function (err) {
        if (err) console.warn('duelhall: saves: cannot load from browser storage: ' + err);
        Module._duelhall_saves_mounted();
      });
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
