// Runs inside the game's module, before main. The save folder /save lives on the page's lasting
// storage (IndexedDB through emscripten's IDBFS): it is read in before the game starts, and the
// game copies it back after each write (Module.tiptoeSaveChanged, called by the engine).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/save';  // the game's default save file becomes /save/tiptoe/save.db
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('tiptoe-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('tiptoe: the saved game could not be read from browser storage: ' + err);
    removeRunDependency('tiptoe-save');
  });
});

// One copy at a time; writes during a copy ask for one more after it.
Module.tiptoeSaveCopies = 0;
Module.tiptoeSaveChanged = (function () {
  var running = false, again = false;
  function copy() {
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('tiptoe: the saved game could not be written to browser storage: ' + err);
      else Module.tiptoeSaveCopies++;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    if (running) again = true;
    else copy();
  };
})();

// The engine counts the frames it has shown; the page takes its first one as "ready".
Module.tiptoeFrames = 0;
Module.tiptoeFrameShown = function () {
  if (++Module.tiptoeFrames === 1 && Module.onFirstFrame) Module.onFirstFrame();
};
