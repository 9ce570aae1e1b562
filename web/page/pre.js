// Runs in the page before the game starts: the saved settings' storage is
// mounted and read back from IndexedDB, and the page's query becomes the
// command line (index.html fills Module.trelvanePage first).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var page = Module['trelvanePage'] || {};
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saved-settings');
  FS.syncfs(true, function (err) {
    if (err) console.warn('trelvane: the saved settings could not be read back: ' + err);
    removeRunDependency('saved-settings');
  });
  if (page.script !== undefined) {
    FS.mkdir('/page');
    FS.writeFile('/page/script', page.script);
  }
});
