// Runs inside the game's module before main(): keeps the data folder (the settings store and the
// village's db.json) in the browser's persistent storage. The folder is a memory file system
// mounted over IndexedDB; it is read back before the game starts, and every change the game
// makes to it (a store commit at the end of a frame, a save file moved into place) is copied to
// IndexedDB as soon as the frame is over, without ever making a frame wait. A copy that fails
// (the storage is full or refused) says so on screen and in the log, and is tried again at the
// next change. Under Node there is no page and nothing of this runs.
if (typeof window !== 'undefined' && Module.page) {
  (function () {
    var page = Module.page;
    var dir = page.dataDir;
    var syncing = false;
    var again = false;
    var timer = null;
    var failed = false;
    var failuresInARow = 0;
    var saves = 0;

    function describe(err) {
      var name = err && (err.name || (err.target && err.target.error && err.target.error.name));
      if (name === 'QuotaExceededError') return 'the browser\'s storage for this game is full';
      if (err && err.stack) console.warn(err.stack);
      return 'the browser refused to store it' + (name ? ' (' + name + ')' : err ? ' (' + err + ')' : '');
    }

    function sync() {
      timer = null;
      if (syncing) {
        again = true;
        return;
      }
      syncing = true;
      FS.syncfs(false, function (err) {
        syncing = false;
        if (err) {
          // A file the game removed while the copy was under way fails it once; the copy is made
          // again at once, and only a second failure in a row is the storage's.
          ++failuresInARow;
          if (failuresInARow === 1) again = true;
          else {
            failed = true;
            page.storageFailed('the game could not be saved: ' + describe(err) + '; it tries again at the next change');
          }
        } else {
          ++saves;
          if (failed) console.log('brambleguard: the game is saved again');
          failed = false;
          failuresInARow = 0;
          page.storageSaved();
        }
        if (again) {
          again = false;
          scheduleSync();
        }
      });
    }

    // After the frame that made the change: all of that frame's writes go in one copy.
    function scheduleSync() {
      if (timer === null) timer = setTimeout(sync, 0);
    }

    // Every change to the folder passes through one of these calls of the file system.
    function watch() {
      var prefix = dir + '/';
      function touched(path) {
        if (typeof path === 'string' && (path === dir || path.indexOf(prefix) === 0)) scheduleSync();
      }
      function wrap(name, pathOf) {
        var original = FS[name];
        FS[name] = function () {
          var result = original.apply(this, arguments);
          touched(pathOf.apply(null, arguments));
          return result;
        };
      }
      var firstArgument = function (path) { return path; };
      var streamPath = function (stream) { return stream && stream.path; };
      wrap('write', streamPath);
      wrap('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; });
      wrap('truncate', function (path) { return typeof path === 'string' ? path : path && path.path; });
      ['mkdir', 'rmdir', 'unlink', 'symlink'].forEach(function (name) { wrap(name, firstArgument); });
      wrap('rename', function (from, to) { touched(from); return to; });
    }

    // For tests and the page: true while a change waits to be copied to the storage.
    page.savePending = function () { return syncing || again || timer !== null; };
    page.savesDone = function () { return saves; };
    page.saveFailed = function () { return failed; };

    // Sound follows the page: held while it is hidden, on once the player has touched it.
    page.setSoundRunning = function (on) {
      if (typeof AL === 'undefined' || !AL.contexts) return;
      for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (!context || !context.audioCtx) continue;
        if (on && context.audioCtx.state !== 'running') context.audioCtx.resume();
        if (!on && context.audioCtx.state === 'running') context.audioCtx.suspend();
      }
    };

    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
      addRunDependency('saved-game');
      FS.syncfs(true, function (err) {
        if (err) {
          // Playing on without the storage would lose what the player earns: the game does not start.
          page.storageFailed('the saved game cannot be read: ' + describe(err));
          return;
        }
        watch();
        removeRunDependency('saved-game');
      });
    });
  })();
}
