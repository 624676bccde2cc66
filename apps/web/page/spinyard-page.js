// The page around the game: sizes the canvas to the screen (at most 2 canvas pixels to a CSS
// pixel: a phone's 3x screen shows no more of the game's art, and painting 2.25 times the
// pixels costs the battery; ?dpr=N sets the ratio),
// turns touches and the mouse into one pointer, pauses the game while the page is hidden,
// closes it when the page goes, and shows a loading indicator until the first frame (or a
// clear message when the browser cannot run the game).
//
// window.spinyard is the page's side of the game for the publisher's page and for tests:
//   spinyard.message(object, method, value)   a host answer, delivered on the next frame
//   spinyard.started                           a promise, resolved when the game runs
//   spinyard.firstFrameAt                      performance.now() of the first drawn frame
//   spinyard.dump(path), spinyard.pointOf(path) an object's subtree, its centre on the page
//   spinyard.sound()                           the sound's state, its way out, buffers played, last peak
//   spinyard.setPaused(bool)                   the publisher's pause: game time and sound stop
//   spinyard.setMuted(bool)                    the publisher's mute: the game is not heard
//   spinyard.saveRecording()                   with ?record=1: the session so far as a script for
//                                              `spinyard script`, which replays it (else "")
(function () {
  'use strict';
  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const message = document.getElementById('message');
  let app = 0;
  let resolveStarted;
  let recordingAtClose = '';   // what the recording held when the page went

  function fail(text, detail) {
    loading.style.display = 'none';
    message.style.display = 'flex';
    message.textContent = text;
    if (detail) {
      const small = document.createElement('small');
      small.textContent = detail;
      message.appendChild(small);
    }
    window.spinyard.failed = text;
  }

  function storageWorks() {
    try {
      const probe = 'spinyard-probe';
      localStorage.setItem(probe, '1');
      localStorage.removeItem(probe);
      return true;
    } catch (e) {
      return false;
    }
  }

  const kMostPixelRatio = 2;
  function pixelRatio() {
    const asked = Number(new URLSearchParams(location.search).get('dpr'));
    if (asked > 0 && asked <= 8) return asked;
    return Math.min(window.devicePixelRatio || 1, kMostPixelRatio);
  }

  // The canvas has as many pixels as the screen shows for it, up to the ratio above; the
  // game keeps clear of the screen's safe-area insets, and a phone held sideways waits under
  // the card that asks to turn it upright.
  function fitCanvas() {
    const ratio = pixelRatio();
    const rect = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(rect.width * ratio));
    const height = Math.max(1, Math.round(rect.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (!app) return;
    const safe = getComputedStyle(document.getElementById('safe-area'));
    const inset = (side) => (parseFloat(safe['padding' + side]) || 0) * canvas.width / Math.max(1, rect.width);
    Module._spinyard_set_insets(app, inset('Top'), inset('Right'), inset('Bottom'), inset('Left'));
    const sideways = phoneSideways();
    document.getElementById('turn').style.display = sideways ? 'flex' : 'none';
    Module._spinyard_set_sideways(app, sideways ? 1 : 0);
  }

  // A phone, not a tablet or a desktop window: a touch screen too low for the game held so.
  function phoneSideways() {
    const touch = navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
    return touch && window.innerWidth > window.innerHeight && window.innerHeight < 500;
  }

  function canvasPixels(event) {
    const rect = canvas.getBoundingClientRect();
    return [(event.clientX - rect.left) * canvas.width / rect.width, (event.clientY - rect.top) * canvas.height / rect.height];
  }

  let activePointer = null;
  function pointer(type, event) {
    if (!app) return;
    const [x, y] = canvasPixels(event);
    Module._spinyard_pointer(app, type, x, y);
  }

  function listen() {
    canvas.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (activePointer !== null || !event.isPrimary) return;   // one finger plays
      activePointer = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      pointer(0, event);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (event.pointerId === activePointer) pointer(1, event);
    });
    const release = (event) => {
      if (event.pointerId !== activePointer) return;
      activePointer = null;
      pointer(2, event);
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    // No scrolling, zooming, long-press menus or double-tap zoom while playing.
    const block = (event) => event.preventDefault();
    ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu'].forEach((type) =>
      document.addEventListener(type, block, {passive: false}));
    document.addEventListener('wheel', block, {passive: false});

    window.addEventListener('resize', fitCanvas);
    window.addEventListener('orientationchange', fitCanvas);
    document.addEventListener('visibilitychange', () => {
      if (app) Module._spinyard_set_hidden(app, document.visibilityState === 'hidden' ? 1 : 0);
    });
    // Leaving the page closes the game as a quit does (owners save). A page brought back
    // from the browser's cache starts afresh.
    window.addEventListener('pagehide', () => {
      if (app) {
        Module._spinyard_close(app);
        recordingAtClose = Module.ccall('spinyard_recording', 'string', ['number'], [app]);
      }
      app = 0;
    });
    window.addEventListener('pageshow', (event) => {
      if (event.persisted) location.reload();
    });
  }

  function argumentsFromAddress() {
    const query = new URLSearchParams(location.search);
    const args = [];
    ['scene', 'seed'].forEach((name) => {
      if (query.has(name)) args.push('--' + name, query.get(name));
    });
    if (query.get('record') === '1') args.push('--record');
    return args;
  }

  window.spinyard = {
    app: () => app,   // the game's address for Module's functions (benchmarks)
    firstFrameAt: null,
    failed: null,
    started: new Promise((resolve) => { resolveStarted = resolve; }),
    message(object, method, value) {
      if (!app) return false;
      Module.ccall('spinyard_host_message', null, ['number', 'string', 'string', 'string'],
                   [app, String(object), String(method), String(value === undefined ? '' : value)]);
      return true;
    },
    dump(path) {
      if (!app) return null;
      return JSON.parse(Module.ccall('spinyard_dump', 'string', ['number', 'string'], [app, path]));
    },
    setPaused(paused) {
      if (app) Module._spinyard_set_paused(app, paused ? 1 : 0);
    },
    setMuted(muted) {
      if (app) Module._spinyard_set_muted(app, muted ? 1 : 0);
    },
    saveRecording() {
      if (!app) return recordingAtClose;
      return Module.ccall('spinyard_recording', 'string', ['number'], [app]);
    },
    sound() {
      return Module.soundState ? Module.soundState() : { state: 'not started', pulls: 0, peak: 0 };
    },
    // The object's centre in the page's CSS pixels (where a finger would touch it).
    pointOf(path) {
      if (!app) return null;
      const point = JSON.parse(Module.ccall('spinyard_canvas_point', 'string', ['number', 'string'], [app, path]));
      if (!point) return null;
      const rect = canvas.getBoundingClientRect();
      return {x: rect.left + point[0] * rect.width / canvas.width, y: rect.top + point[1] * rect.height / canvas.height};
    },
  };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('此浏览器不支持 WebAssembly，无法运行游戏。', 'This browser cannot run WebAssembly, so the game cannot start.');
    return;
  }
  if (!storageWorks()) {
    fail('此浏览器不允许本页保存数据，游戏进度无法保存。', 'This browser gives the page no storage, so the game cannot keep your progress.');
    return;
  }

  fitCanvas();
  listen();
  window.Module = {
    canvas: canvas,
    arguments: argumentsFromAddress(),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onStarted: (address) => {
      app = address;
      fitCanvas();   // the insets and the sideways card, now that the game is there
      // Opened in a background tab: paused from the start, until the page is shown.
      if (document.visibilityState === 'hidden') Module._spinyard_set_hidden(app, 1);
      resolveStarted();
    },
    onFirstFrame: () => {
      window.spinyard.firstFrameAt = performance.now();
      loading.style.display = 'none';
    },
    onFailed: () => fail('游戏无法启动。', 'The game could not start; the console says why.'),
    onAbort: (what) => fail('游戏出错，已停止。', String(what)),
  };
  // Whatever escapes the game (an error the program did not catch) ends it with a message,
  // not a silent page.
  window.addEventListener('error', (event) => {
    if (!window.spinyard.failed) fail('游戏出错，已停止。', String(event.message || event.error));
  });
  const program = document.createElement('script');
  program.src = 'spinyard.js';
  program.onerror = () => fail('游戏文件无法加载。', 'spinyard.js could not be loaded.');
  document.body.appendChild(program);
})();
