// The page around the game: the loading bar, full screen and audio on the first
// tap, the device's tilt, the service worker, and the driver's ?script=.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var what = loading.querySelector('.what');
  var output = document.getElementById('script-output');
  var canvas = document.getElementById('canvas');

  function problem(text) {
    var p = document.getElementById('problem');
    p.textContent = text;
    p.style.display = 'flex';
    loading.style.display = 'none';
  }

  // --- the driver's output: each line in <pre id="script-output"> and the console
  var lines = window.trelvaneLines = [];  // [time on the page's clock, line]
  function scriptLine(line) {
    lines.push([performance.now(), line]);
    output.textContent += line + '\n';
    console.log(line);
  }

  // --- tilt: the browser's device orientation as the gravity vector, in g, across
  // and along the screen as it is turned now
  function onOrientation(e) {
    if (!window.Module || e.beta === null || e.gamma === null) return;
    var b = e.beta * Math.PI / 180, g = e.gamma * Math.PI / 180;
    var x = Math.cos(b) * Math.sin(g), y = -Math.sin(b), z = -Math.cos(b) * Math.cos(g);
    var angle = ((screen.orientation && screen.orientation.angle) || window.orientation || 0) * Math.PI / 180;
    var c = Math.cos(angle), s = Math.sin(angle);
    Module.trelvaneTilt = { x: x * c - y * s, y: x * s + y * c, z: z };
  }
  window.addEventListener('deviceorientation', onOrientation);

  // --- the first tap: full screen, landscape, sound and (where asked for) tilt
  var tapped = false;
  function firstTap() {
    if (tapped) return;
    tapped = true;
    var root = document.documentElement;
    if (!query.has('script') && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (window.DeviceOrientationEvent && DeviceOrientationEvent.requestPermission) {
      DeviceOrientationEvent.requestPermission().catch(function () {});
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, firstTap, { capture: true });
  });

  // --- the command line from the query
  var args = ['--data-dir', '/data', '--size',
              Math.max(160, innerWidth) + 'x' + Math.max(120, innerHeight)];
  if (query.has('fresh')) args.push('--fresh');
  if (query.has('fps')) args.push('--fps', query.get('fps'));
  if (query.has('config')) args.push('--config-url', query.get('config'));
  if (query.has('network')) args.push('--network', query.get('network'));
  if (query.has('devices')) args.push('--player-devices');

  var Module = window.Module = {
    canvas: canvas,
    arguments: args,
    trelvanePage: {},
    scriptLine: scriptLine,
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) progress.data = [+m[1], +m[2]], showProgress();
    },
    onRuntimeInitialized: function () { what.textContent = 'Starting…'; },
    firstFrame: function () {
      window.trelvaneFirstFrame = performance.now();
      loading.style.display = 'none';
    },
    gameFailed: function (text) { problem('The game could not start: ' + text); },
    gameEnded: function () { problem('Thanks for playing. Reload the page to play again.'); },
    onAbort: function (text) { problem('The game stopped: ' + text); },
  };

  var progress = { wasm: [0, 1], data: [0, 1] };
  function showProgress() {
    var done = progress.wasm[0] + progress.data[0], total = progress.wasm[1] + progress.data[1];
    fill.style.width = Math.min(100, 100 * done / Math.max(1, total)) + '%';
  }

  // The wasm, fetched here so that the bar can follow it, and compiled as it
  // arrives where the browser can (streaming), else once it is all here.
  function counted(r) {
    var total = +r.headers.get('Content-Length') || 5e6;
    progress.wasm = [0, total];
    var reader = r.body.getReader(), got = 0;
    return new ReadableStream({
      pull: function (out) {
        return reader.read().then(function (step) {
          if (step.done) return out.close();
          got += step.value.length;
          progress.wasm = [Math.min(got, total), total];
          showProgress();
          out.enqueue(step.value);
        });
      },
    });
  }
  Module.instantiateWasm = function (imports, receive) {
    fetch('trelvane.wasm').then(function (r) {
      if (!r.ok) throw new Error('trelvane.wasm: HTTP ' + r.status);
      if (!r.body || !r.body.getReader || !window.ReadableStream) {
        return r.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      }
      var body = new Response(counted(r), { headers: { 'Content-Type': 'application/wasm' } });
      if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(body, imports);
      return body.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }).then(function (result) {
      what.textContent = 'Starting…';
      receive(result.instance);
    }, function (e) { problem('The game could not load: ' + e.message); });
    return {};
  };

  // A driver script comes from this site only.
  function start() {
    var s = document.createElement('script');
    s.src = 'trelvane.js';
    document.body.appendChild(s);
  }
  if (query.has('script')) {
    var url = new URL(query.get('script'), location.href);
    if (url.origin !== location.origin) {
      scriptLine('trelvane: the script must come from this site, not ' + url.origin);
      scriptLine('exit = 1');
      return;
    }
    fetch(url).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.text();
    }).then(function (text) {
      Module.trelvanePage.script = text;
      args.push('--script', '/page/script');
      start();
    }, function (e) {
      scriptLine('trelvane: cannot read the script ' + url.pathname + ': ' + e.message);
      scriptLine('exit = 1');
    });
  } else {
    start();
  }

  // Once loaded, the game starts offline too.
  if ('serviceWorker' in navigator && !query.has('script')) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
})();
