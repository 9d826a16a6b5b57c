// The page's side of the game: the loading bar, the claim on the data folder (one tab at a time),
// the game's command line from the address, messages over the game, the "turn your phone" sign,
// full screen at the first tap, sound unlocked by the first touch, and the game held while the
// page is hidden. The game itself (brambleguard.js, made by emscripten) is loaded once the page
// holds the data folder; pre.js inside it keeps that folder in the browser's storage.
'use strict';
(function () {
  var ANOTHER_TAB = 'the game is already open in another tab';
  var NO_WEBGL2 = 'this browser cannot draw the game: it has no WebGL 2';
  var OUT_OF_MEMORY = 'the game ran out of memory; close other tabs or apps and reload the page';
  var MISSING_FILE = 'a file of the game could not be loaded';
  var TOO_OLD = 'this browser is too old for the game: update it, or open the game in another one';
  var ENDED = 'the game has ended; reload the page to play again';

  var params = new URLSearchParams(location.search);
  var PAGE_ONLY = ['script', 'no-offline'];  // read by the page, not handed to the game
  var dataDir = params.get('data-dir') || '/data';
  var headless = params.has('headless');
  var canvas = document.getElementById('canvas');
  var fill = document.getElementById('loading-fill');
  var loadingText = document.getElementById('loading-text');
  var messageBox = document.getElementById('message');
  var messageText = document.getElementById('message-text');
  var started = false;
  var lastError = '';  // the game's last complaint on standard error, shown if it cannot start

  function log(text) { console.log('brambleguard: ' + text); }

  function setProgress(fraction, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text) loadingText.textContent = text;
  }

  // A message over the game: whole-screen when the game cannot go on, a banner when it can.
  function showMessage(text, banner) {
    console.error('brambleguard: ' + text);
    messageText.textContent = text;
    messageBox.className = banner ? 'shown banner' : 'shown';
    if (!banner) document.getElementById('loading').className = 'gone';
  }
  function clearBanner() {
    if (messageBox.className === 'shown banner') messageBox.className = '';
  }

  // The game is held while the page is hidden or a phone is held upright; its clock then stands still.
  var upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  var runMs = 0;
  var lastMs = performance.now();
  var held = false;
  function runningMs() {
    var now = performance.now();
    if (!held) runMs += now - lastMs;
    lastMs = now;
    return runMs;
  }
  function updateHold() {
    runningMs();
    held = document.hidden || upright.matches;
    document.body.classList.toggle('upright', upright.matches);
    if (window.Module && Module.page.setSoundRunning) Module.page.setSoundRunning(!held && soundUnlocked);
  }
  document.addEventListener('visibilitychange', function () {
    updateHold();
    log(document.hidden ? 'the page is hidden: the game holds' : 'the page is shown: the game resumes');
  });
  if (upright.addEventListener) upright.addEventListener('change', updateHold);
  window.addEventListener('resize', updateHold);

  // Browsers keep sound off until the player touches the page; the first touch turns it on, and
  // on a phone takes the page to full screen in landscape.
  var soundUnlocked = false;
  function onFirstGesture(event) {
    soundUnlocked = true;
    updateHold();
    var touch = event.pointerType === 'touch' || event.type === 'touchend';
    var root = document.documentElement;
    if (touch && !document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onFirstGesture, { capture: true, passive: true });
  });

  // The game's command line from the address: ?seed=7&script=tests/e2e/battle.script gives
  // --seed 7 --script <the script, fetched beside the page>; a name alone gives a flag (?headless).
  function commandLine(scriptPath) {
    var args = [];
    params.forEach(function (value, key) {
      if (PAGE_ONLY.indexOf(key) >= 0) return;
      args.push('--' + key);
      if (value !== '') args.push(value);
    });
    if (!params.has('data-dir')) args.push('--data-dir', dataDir);
    if (scriptPath) args.push('--script', scriptPath);
    return args;
  }

  var page = {
    dataDir: dataDir,
    holdsGame: function () { return held; },
    runningMs: runningMs,
    showMessage: function (text) { showMessage(text, started); },
    storageFailed: function (text) { showMessage(text, started); },
    storageSaved: clearBanner,
    firstFrameShown: function () {
      setProgress(1, '');
      document.getElementById('loading').className = 'gone';
      log('first frame drawn');
      window.brambleguardFirstFrame = performance.now();
    },
    runEnded: function (status) {
      window.brambleguardExitStatus = status;
      log('the run ended with status ' + status);
      if (status !== 0 && lastError) showMessage(lastError, false);
      else if (!params.has('script')) showMessage(ENDED, false);
    },
  };

  function fail(what) {
    var text = String(what && what.message ? what.message : what);
    if (/OOM|out of memory|Cannot enlarge memory|Aborted\(OOM\)/i.test(text)) showMessage(OUT_OF_MEMORY, false);
    else if (/CompileError|tail.call|invalid opcode/i.test(text)) showMessage(TOO_OLD + ' (' + text + ')', false);
    else if (/NetworkError|404|fetch|Not Found|failed to load/i.test(text)) showMessage(MISSING_FILE + ' (' + text + ')', false);
    else showMessage('the game stopped: ' + text, false);
  }
  window.addEventListener('error', function (event) { fail(event.error || event.message); });
  window.addEventListener('unhandledrejection', function (event) { fail(event.reason); });

  // The bar follows the two big downloads together: the game's code and its assets.
  var downloads = {};
  function downloaded(what, loaded, total) {
    downloads[what] = { loaded: loaded, total: total };
    var sum = 0;
    var all = 0;
    Object.keys(downloads).forEach(function (k) { sum += downloads[k].loaded; all += downloads[k].total; });
    if (all > 0) setProgress(0.02 + 0.86 * Math.min(1, sum / all), 'Loading the game');
  }
  function fetchCounted(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(MISSING_FILE + ' (' + url + ': ' + response.status + ')');
      var total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader || total === 0) return response.arrayBuffer();
      var reader = response.body.getReader();
      var parts = [];
      var loaded = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(loaded);
            var at = 0;
            parts.forEach(function (p) { bytes.set(p, at); at += p.length; });
            return bytes.buffer;
          }
          parts.push(step.value);
          loaded += step.value.length;
          downloaded('code', loaded, Math.max(total, loaded));
          return next();
        });
      }
      return next();
    });
  }

  function startGame(scriptPath, scriptText) {
    window.Module = {
      page: page,
      canvas: canvas,
      print: function (text) { console.log(text); },
      printErr: function (text) {
        console.warn(text);
        if (/^brambleguard: /.test(text)) lastError = text.replace(/^brambleguard: /, '');
      },
      setStatus: function (text) {
        var m = /\((\d+)\/(\d+)\)/.exec(text || '');
        if (m && Number(m[2]) > 0) downloaded('data', Number(m[1]), Number(m[2]));
        else if (/Running/.test(text || '')) setProgress(0.95, 'Starting');
      },
      instantiateWasm: function (imports, done) {
        fetchCounted('brambleguard.wasm').then(function (bytes) {
          setProgress(0.9, 'Starting');
          return WebAssembly.instantiate(bytes, imports);
        }).then(function (result) { done(result.instance, result.module); }).catch(fail);
        return {};
      },
      onAbort: fail,
      preRun: [function () {
        if (scriptText !== null) {
          FS.mkdirTree(scriptPath.substring(0, scriptPath.lastIndexOf('/')));
          FS.writeFile(scriptPath, scriptText);
        }
      }],
      onRuntimeInitialized: function () {
        started = true;
        setProgress(0.95, 'Starting');
        updateHold();
        var args = commandLine(scriptPath);
        log('starting with ' + args.join(' '));
        Module.callMain(args);
      },
    };
    var game = document.createElement('script');
    game.src = 'brambleguard.js';
    game.onerror = function () { showMessage(MISSING_FILE + ' (brambleguard.js)', false); };
    document.body.appendChild(game);
  }

  // The script named in the address is fetched beside the page and handed to the game as a file.
  function fetchScript() {
    var name = params.get('script');
    if (!name) return Promise.resolve([null, null]);
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error('the script \'' + name + '\' cannot be read (' + response.status + ')');
      return response.text();
    }).then(function (text) { return ['/scripts/' + name.replace(/^.*\//, ''), text]; });
  }

  function begin() {
    setProgress(0.02, 'Loading the game');
    fetchScript().then(function (s) { startGame(s[0], s[1]); }).catch(function (e) { showMessage(String(e.message || e), false); });
  }

  if (!headless && !canvas.getContext('webgl2')) {
    showMessage(NO_WEBGL2, false);
    return;
  }
  if ('serviceWorker' in navigator && !params.has('no-offline')) {
    navigator.serviceWorker.register('sw.js').catch(function (e) { log('no offline copy: ' + e); });
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  // One tab at a time on the data folder, as one copy of the game on a desktop's data folder: two
  // would each read the profile once and write their own totals over the other's.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('brambleguard ' + dataDir, { ifAvailable: true }, function (lock) {
      if (!lock) {
        showMessage(ANOTHER_TAB, false);
        window.brambleguardRefused = true;
        return undefined;
      }
      begin();
      return new Promise(function () {});  // held while the page lives
    });
  } else {
    log('this browser cannot tell whether another tab plays: the game starts anyway');
    begin();
  }
})();
