// What the game's C++ reaches in its page (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL2's Web Audio output resumes its context on the first tap and calls back
  // through dynCall: both must be linked in.
  trelvane_link_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  trelvane_link_sdl_needs: function() {},

  // The gravity vector from the browser's device orientation, in g, as the
  // steering layer reads a phone's accelerometer held in landscape. False while
  // the browser has reported none.
  trelvane_device_tilt: function(out) {
    var t = Module['trelvaneTilt'];
    if (!t) return 0;
    HEAPF32[out >> 2] = t.x;
    HEAPF32[(out >> 2) + 1] = t.y;
    HEAPF32[(out >> 2) + 2] = t.z;
    return 1;
  },

  // The first frame has been drawn: the page takes its loading cover away.
  trelvane_frame_shown: function() {
    if (Module['trelvaneShown']) return;
    Module['trelvaneShown'] = true;
    if (Module['firstFrame']) Module['firstFrame']();
  },

  // Copies the saved files to IndexedDB. One copy at a time: a write made while
  // one runs is copied by the next, which starts as soon as the first ends.
  trelvane_persist_storage__deps: ['$FS'],
  trelvane_persist_storage: function() {
    var state = Module['trelvaneSaving'] ||
        (Module['trelvaneSaving'] = {busy: false, again: false, failures: 0});
    if (state.busy) { state.again = true; return; }
    state.busy = true;
    FS.syncfs(false, function(err) {
      state.busy = false;
      // A copy fails when a file it listed (SQLite's journal) is gone before it is
      // read: the game goes on writing meanwhile. The next copy, made at once, finds
      // the folder as it is now; only one that keeps failing is given up.
      if (err && ++state.failures <= 3) state.again = true;
      else if (err) console.warn('trelvane: the saved settings could not be copied to IndexedDB: ' + err);
      if (!state.again) state.failures = 0;
      if (state.again) { state.again = false; _trelvane_persist_storage(); }
      else if (Module['storageSaved']) Module['storageSaved']();
    });
  },

  // A file's sync returns at once: the copy to IndexedDB that follows each of
  // SQLite's syncs is trelvane_persist_storage's (the library's own would wait
  // for a whole copy inside every commit).
  fd_sync: function(fd) {
    return 0;
  },

  // One line of the scripted driver's output, for the page to show.
  trelvane_script_line: function(text) {
    var line = UTF8ToString(text);
    if (Module['scriptLine']) Module['scriptLine'](line); else console.log(line);
  },
});
