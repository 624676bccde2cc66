// The browser side of the game's web backends: drawing on the page's canvas, the browser's
// text, localStorage, Web Audio and the publisher's host object. The C++ backends call these
// by name (src/platform/*/Web*.cpp); nothing here knows the game.

mergeInto(LibraryManager.library, {
  $SY: {
    canvas: null,
    context: null,
    mainCanvas: null,
    mainContext: null,
    layerCanvas: null,       // the frame's unchanged start, painted once and copied from
    layerContext: null,
    // Made on first use: the library's values are written out as text when the page is built.
    picturesById: null,      // id -> {image, tinted: Map(0xRRGGBB -> canvas)}
    fillKey: -1,             // the fill colour set last (0xRRGGBBAA), so a steady frame
                             // makes no colour strings
    textDecoder: null,
    textEncoder: null,
    storagePrefix: 'spinyard:',
    audio: null,             // {context, node, handle}
    audioHandle: 0,
    audioSuspended: false,
    audioPulls: 0,           // buffers the page's sound has played, and the loudest sample
    audioPeak: 0,            // of the last one (the page's spinyard.sound() reports them)
    audioChunk: 2048,        // frames mixed at a time (46 ms at 44.1 kHz)
    // Mixes `frames` frames on the page's thread: the address of the interleaved samples in
    // HEAPF32 (a float index), or 0 for silence.
    audioMix: function(frames) {
      if (!SY.audioHandle || SY.audioSuspended) return 0;
      const pointer = Module['_spinyard_audio_pull'](SY.audioHandle, frames) >> 2;
      let peak = 0;
      for (let i = 0; i < frames * 2; ++i) peak = Math.max(peak, Math.abs(HEAPF32[pointer + i]));
      SY.audioPulls++;
      SY.audioPeak = peak;
      return pointer;
    },
    // The audio thread's side: plays the chunks the page sends, asking for the next one while
    // it still has `low` frames to play (93 ms: a busy frame on the page's thread is no gap).
    workletSource: [
      'class SpinyardFeed extends AudioWorkletProcessor {',
      '  constructor(options) {',
      '    super();',
      '    this.channels = options.processorOptions.channels;',
      '    this.low = options.processorOptions.low;',
      '    this.chunks = [];',
      '    this.at = 0;',
      '    this.queued = 0;',
      '    this.asked = 3;',
      '    this.port.onmessage = (event) => {',
      '      this.chunks.push(event.data);',
      '      this.queued += event.data.length / this.channels;',
      '      this.asked = Math.max(0, this.asked - 1);',
      '    };',
      '    for (let i = 0; i < this.asked; ++i) this.port.postMessage(0);',
      '  }',
      '  process(inputs, outputs) {',
      '    const out = outputs[0], frames = out[0].length, channels = this.channels;',
      '    for (let i = 0; i < frames; ++i) {',
      '      const chunk = this.chunks[0];',
      '      for (let ch = 0; ch < out.length; ++ch) out[ch][i] = chunk ? chunk[this.at + Math.min(ch, channels - 1)] : 0;',
      '      if (!chunk) continue;',
      '      this.at += channels;',
      '      if (this.at >= chunk.length) { this.chunks.shift(); this.at = 0; }',
      '    }',
      '    this.queued = Math.max(0, this.queued - frames);',
      '    if (this.asked === 0 && this.queued < this.low) { this.asked = 1; this.port.postMessage(this.queued); }',
      '    return true;',
      '  }',
      '}',
      "registerProcessor('spinyard-feed', SpinyardFeed);",
    ].join('\n'),
    measureContext: null,

    pictures: function() {
      if (!SY.picturesById) SY.picturesById = new Map();
      return SY.picturesById;
    },
    text: function(pointer, length) {
      if (!SY.textDecoder) SY.textDecoder = new TextDecoder();
      return SY.textDecoder.decode(HEAPU8.subarray(pointer, pointer + length));
    },
    utf8: function(text) {
      if (!SY.textEncoder) SY.textEncoder = new TextEncoder();
      return SY.textEncoder.encode(text);
    },
    bytes: function(color) {
      return Math.max(0, Math.min(255, Math.round(color * 255)));
    },
    fill: function(c, r, g, b, a) {
      const key = ((SY.bytes(r) << 24) | (SY.bytes(g) << 16) | (SY.bytes(b) << 8) | SY.bytes(a)) >>> 0;
      if (key === SY.fillKey) return;
      SY.fillKey = key;
      c.fillStyle = 'rgba(' + SY.bytes(r) + ',' + SY.bytes(g) + ',' + SY.bytes(b) + ',' + SY.bytes(a) / 255 + ')';
    },
    // A CJK font stack that starts with the desktop's font, so line breaks and sizes match.
    font: function(pixelSize, bold) {
      return (bold ? 'bold ' : '') + pixelSize + 'px "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", ' +
        '"PingFang SC", "Hiragino Sans GB", "Microsoft YaHei", sans-serif';
    },
    // The context drawn on: the page's canvas, or while a layer is painted, the layer's.
    draw: function() {
      if (!SY.mainContext) {
        SY.mainCanvas = Module['canvas'];
        SY.mainContext = SY.mainCanvas.getContext('2d', {alpha: false});
        SY.mainContext.save();
        SY.canvas = SY.mainCanvas;
        SY.context = SY.mainContext;
      }
      return SY.context;
    },
    // Whole pixels of the canvas the frame paints now (null: no limit); every clip stays inside.
    area: null,
    // Turns the context by `degrees` (clockwise on the page) about (x, y). A transform, not
    // save/restore: restoring copies the clip, which costs far more than the drawing.
    turn: function(c, x, y, degrees) {
      const radians = degrees * Math.PI / 180, cos = Math.cos(radians), sin = Math.sin(radians);
      c.setTransform(cos, sin, -sin, cos, x, y);
    },
    // A picture multiplied by a colour, as a texture's colour mod does; kept for reuse.
    tinted: function(picture, r, g, b) {
      const key = (SY.bytes(r) << 16) | (SY.bytes(g) << 8) | SY.bytes(b);
      let canvas = picture.tinted.get(key);
      if (canvas) return canvas;
      if (picture.tinted.size >= 16) picture.tinted.delete(picture.tinted.keys().next().value);
      canvas = document.createElement('canvas');
      canvas.width = picture.image.width;
      canvas.height = picture.image.height;
      const c = canvas.getContext('2d');
      c.drawImage(picture.image, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + SY.bytes(r) + ',' + SY.bytes(g) + ',' + SY.bytes(b) + ')';
      c.fillRect(0, 0, canvas.width, canvas.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(picture.image, 0, 0);
      picture.tinted.set(key, canvas);
      return canvas;
    },
  },

  // ---- drawing ----

  spinyard_canvas_size__deps: ['$SY'],
  spinyard_canvas_size: function(widthOut, heightOut) {
    SY.draw();
    HEAP32[widthOut >> 2] = SY.mainCanvas.width;
    HEAP32[heightOut >> 2] = SY.mainCanvas.height;
  },

  // Paints go to the layer canvas (as large as the page's) until spinyard_layer_end.
  spinyard_layer_begin__deps: ['$SY'],
  spinyard_layer_begin: function(width, height) {
    SY.draw();
    if (!SY.layerCanvas) {
      SY.layerCanvas = document.createElement('canvas');
      SY.layerContext = SY.layerCanvas.getContext('2d', {alpha: false});
    }
    if (SY.layerCanvas.width !== width || SY.layerCanvas.height !== height) {
      SY.layerCanvas.width = width;
      SY.layerCanvas.height = height;
    }
    SY.canvas = SY.layerCanvas;
    SY.context = SY.layerContext;
    SY.fillKey = -1;
  },

  spinyard_layer_end__deps: ['$SY'],
  spinyard_layer_end: function() {
    SY.canvas = SY.mainCanvas;
    SY.context = SY.mainContext;
    SY.fillKey = -1;
  },

  spinyard_layer_copy__deps: ['$SY'],
  spinyard_layer_copy: function(x, y, width, height) {
    const c = SY.draw();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.drawImage(SY.layerCanvas, x, y, width, height, x, y, width, height);
  },

  // The frame paints only this part of the canvas until spinyard_area_end.
  spinyard_area_begin__deps: ['$SY'],
  spinyard_area_begin: function(x, y, width, height) {
    const c = SY.draw();
    c.restore();
    c.save();
    SY.fillKey = -1;   // restoring took the fill colour back too
    c.beginPath();
    c.rect(x, y, width, height);
    c.clip();
    SY.area = {x: x, y: y, width: width, height: height};
  },

  spinyard_area_end__deps: ['$SY'],
  spinyard_area_end: function() {
    SY.area = null;
  },

  // Clears what the frame paints (the whole canvas, or the area it paints now) to a colour.
  spinyard_draw_begin__deps: ['$SY'],
  spinyard_draw_begin: function(r, g, b) {
    const c = SY.draw();
    c.restore();
    c.save();
    SY.fillKey = -1;   // restoring took the fill colour back too
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    SY.fill(c, r, g, b, 1);
    const area = SY.context === SY.mainContext ? SY.area : null;
    if (!area) {
      c.fillRect(0, 0, SY.canvas.width, SY.canvas.height);
      return;
    }
    c.beginPath();
    c.rect(area.x, area.y, area.width, area.height);
    c.clip();
    c.fillRect(area.x, area.y, area.width, area.height);
  },

  spinyard_fill_rect__deps: ['$SY'],
  spinyard_fill_rect: function(x, y, width, height, r, g, b, a) {
    const c = SY.context;
    c.globalAlpha = 1;
    SY.fill(c, r, g, b, a);
    c.fillRect(x, y, width, height);
  },

  // A rectangle turned by `degrees` (clockwise on the page) about (centreX, centreY); left,
  // top, width and height are relative to that centre.
  spinyard_fill_turned_rect__deps: ['$SY'],
  spinyard_fill_turned_rect: function(centreX, centreY, left, top, width, height, degrees, r, g, b, a) {
    const c = SY.context;
    c.globalAlpha = 1;
    SY.fill(c, r, g, b, a);
    SY.turn(c, centreX, centreY, degrees);
    c.fillRect(left, top, width, height);
    c.setTransform(1, 0, 0, 1, 0, 0);
  },

  spinyard_clip__deps: ['$SY'],
  spinyard_clip: function(x, y, width, height) {
    const c = SY.context;
    c.restore();
    c.save();
    SY.fillKey = -1;   // restoring took the fill colour back too
    const area = SY.context === SY.mainContext ? SY.area : null;
    if (area) {
      const x1 = Math.min(x + width, area.x + area.width), y1 = Math.min(y + height, area.y + area.height);
      x = Math.max(x, area.x);
      y = Math.max(y, area.y);
      width = Math.max(0, x1 - x);
      height = Math.max(0, y1 - y);
    }
    c.beginPath();
    c.rect(x, y, width, height);
    c.clip();
  },

  spinyard_picture_upload__deps: ['$SY'],
  spinyard_picture_upload: function(id, pixels, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = Math.max(1, width);
    canvas.height = Math.max(1, height);
    if (width > 0 && height > 0) {
      const data = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4)), width, height);
      canvas.getContext('2d').putImageData(data, 0, 0);
    }
    SY.pictures().set(id, {image: canvas, tinted: new Map()});
  },

  spinyard_picture_free__deps: ['$SY'],
  spinyard_picture_free: function(id) {
    SY.pictures().delete(id);
  },

  spinyard_picture_draw__deps: ['$SY'],
  spinyard_picture_draw: function(id, sx, sy, sw, sh, dx, dy, dw, dh, degrees, pivotX, pivotY, r, g, b, a) {
    const picture = SY.pictures().get(id);
    if (!picture) return;
    const c = SY.context;
    const plain = r >= 0.998 && g >= 0.998 && b >= 0.998;
    const image = plain ? picture.image : SY.tinted(picture, r, g, b);
    c.globalAlpha = Math.max(0, Math.min(1, a));
    if (degrees === 0) {
      c.drawImage(image, sx, sy, sw, sh, dx, dy, dw, dh);
      return;
    }
    SY.turn(c, dx + pivotX, dy + pivotY, degrees);
    c.drawImage(image, sx, sy, sw, sh, -pivotX, -pivotY, dw, dh);
    c.setTransform(1, 0, 0, 1, 0, 0);
  },

  // ---- text ----

  spinyard_text_width__deps: ['$SY'],
  spinyard_text_width: function(text, length, pixelSize, bold) {
    if (!SY.measureContext) SY.measureContext = document.createElement('canvas').getContext('2d');
    const c = SY.measureContext;
    c.font = SY.font(pixelSize, bold);
    return Math.round(c.measureText(SY.text(text, length)).width);
  },

  // Renders already broken lines, white glyphs over a black outline, as picture `id`;
  // writes its width and height to sizeOut[0..1].
  spinyard_text_make__deps: ['$SY'],
  spinyard_text_make: function(id, text, length, pixelSize, bold, outline, align, sizeOut) {
    const lines = SY.text(text, length).split('\n');
    if (!SY.measureContext) SY.measureContext = document.createElement('canvas').getContext('2d');
    const m = SY.measureContext;
    m.font = SY.font(pixelSize, bold);
    const metrics = m.measureText('国Hg');
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixelSize * 0.88);
    const descent = Math.ceil(metrics.fontBoundingBoxDescent || pixelSize * 0.24);
    const lineHeight = ascent + descent;
    const widths = lines.map((line) => Math.ceil(m.measureText(line).width));
    const width = Math.max(1, Math.max.apply(null, widths) + 2 * outline);
    const height = lineHeight * lines.length + 2 * outline;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const c = canvas.getContext('2d');
    c.font = m.font;
    c.textBaseline = 'alphabetic';
    c.lineJoin = 'round';
    lines.forEach((line, i) => {
      const x = align === 0 ? outline : align === 2 ? width - outline - widths[i] : Math.round((width - widths[i]) / 2);
      const y = outline + i * lineHeight + ascent;
      if (outline > 0) {
        c.strokeStyle = '#000';
        c.lineWidth = 2 * outline;
        c.strokeText(line, x, y);
      }
      c.fillStyle = '#fff';
      c.fillText(line, x, y);
    });
    SY.pictures().set(id, {image: canvas, tinted: new Map()});
    HEAP32[sizeOut >> 2] = width;
    HEAP32[(sizeOut >> 2) + 1] = height;
  },

  // ---- the page ----

  spinyard_page_started: function(app) {
    if (Module['onStarted']) Module['onStarted'](app);
  },

  spinyard_page_failed: function() {
    if (Module['onFailed']) Module['onFailed']();
  },

  spinyard_first_frame: function() {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },

  // ---- stored settings (localStorage) ----

  // Every key of ours and its text as JSON in memory the caller frees; 0 without storage.
  spinyard_storage_load__deps: ['$SY', 'malloc'],
  spinyard_storage_load: function() {
    let entries = {};
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key.startsWith(SY.storagePrefix)) entries[key.substring(SY.storagePrefix.length)] = localStorage.getItem(key);
      }
    } catch (e) {
      return 0;
    }
    const bytes = SY.utf8(JSON.stringify(entries));
    const pointer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  },

  spinyard_storage_write__deps: ['$SY'],
  spinyard_storage_write: function(key, keyLength, text, textLength) {
    try {
      localStorage.setItem(SY.storagePrefix + SY.text(key, keyLength), SY.text(text, textLength));
      return 1;
    } catch (e) {
      return 0;   // full, or storage denied
    }
  },

  spinyard_storage_erase__deps: ['$SY'],
  spinyard_storage_erase: function(key, keyLength) {
    try {
      localStorage.removeItem(SY.storagePrefix + SY.text(key, keyLength));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  spinyard_storage_erase_all__deps: ['$SY'],
  spinyard_storage_erase_all: function() {
    try {
      const ours = [];
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key.startsWith(SY.storagePrefix)) ours.push(key);
      }
      ours.forEach((key) => localStorage.removeItem(key));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // ---- sound (Web Audio) ----

  // Browsers start sound only from a user's gesture: the context is made at the first touch,
  // click or key, and from then on pulls the mix from `handle` through spinyard_audio_pull.
  spinyard_audio_open__deps: ['$SY'],
  spinyard_audio_open: function(handle, sampleRate, channels) {
    SY.audioHandle = handle;
    const start = () => {
      // A context the browser suspended on its own (iOS does, after a call or a while in
      // the background) comes back at the player's next touch.
      if (SY.audio) {
        if (SY.audio.context.state !== 'running' && SY.audio.context.state !== 'closed' && !SY.audioSuspended)
          SY.audio.context.resume();
        return;
      }
      if (!SY.audioHandle) return;
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      let context;
      try {
        context = new AudioContext({sampleRate: sampleRate});
      } catch (e) {
        context = new AudioContext();   // a rate the device refuses: the browser resamples less well
      }
      SY.audio = {context: context, node: null};
      // The audio thread plays what the page's thread mixed: an AudioWorklet asks for the next
      // stretch while it still has some to play; browsers without one use a ScriptProcessor.
      const useScriptProcessor = () => {
        const node = context.createScriptProcessor(SY.audioChunk, 0, channels);
        node.onaudioprocess = (event) => {
          const out = event.outputBuffer;
          const pointer = SY.audioMix(out.length);
          for (let ch = 0; ch < out.numberOfChannels; ++ch) {
            const data = out.getChannelData(ch);
            if (pointer === 0) {
              data.fill(0);
              continue;
            }
            for (let i = 0; i < out.length; ++i) data[i] = HEAPF32[pointer + i * channels + ch];
          }
        };
        node.connect(context.destination);
        SY.audio.node = node;
      };
      if (context.audioWorklet && typeof AudioWorkletNode === 'function') {
        const code = new Blob([SY.workletSource], {type: 'application/javascript'});
        const url = URL.createObjectURL(code);
        context.audioWorklet.addModule(url).then(() => {
          URL.revokeObjectURL(url);
          if (!SY.audio || SY.audio.context !== context) return;   // closed meanwhile
          const node = new AudioWorkletNode(context, 'spinyard-feed', {
            numberOfInputs: 0, outputChannelCount: [channels],
            processorOptions: {channels: channels, low: 2 * SY.audioChunk},
          });
          node.port.onmessage = () => {
            const frames = SY.audioChunk;
            const chunk = new Float32Array(frames * channels);
            const pointer = SY.audioMix(frames);
            if (pointer !== 0) chunk.set(HEAPF32.subarray(pointer, pointer + frames * channels));
            node.port.postMessage(chunk, [chunk.buffer]);
          };
          node.connect(context.destination);
          SY.audio.node = node;
        }, () => {
          URL.revokeObjectURL(url);
          if (SY.audio && SY.audio.context === context) useScriptProcessor();
        });
      } else {
        useScriptProcessor();
      }
      if (SY.audioSuspended) context.suspend();
      else context.resume();
    };
    ['pointerdown', 'touchend', 'keydown'].forEach((type) => window.addEventListener(type, start, {capture: true}));
    Module['soundState'] = () => ({
      state: SY.audio ? SY.audio.context.state : 'not started',
      // How the mix reaches the speakers: 'worklet' (an AudioWorklet), 'script processor'.
      through: !SY.audio || !SY.audio.node ? null : SY.audio.node.port ? 'worklet' : 'script processor',
      pulls: SY.audioPulls,
      peak: SY.audioPeak,
    });
  },

  spinyard_audio_running__deps: ['$SY'],
  spinyard_audio_running: function() {
    return SY.audio && SY.audio.context.state === 'running' && !SY.audioSuspended ? 1 : 0;
  },

  spinyard_audio_suspend__deps: ['$SY'],
  spinyard_audio_suspend: function(suspended) {
    SY.audioSuspended = !!suspended;
    if (!SY.audio) return;
    if (suspended) SY.audio.context.suspend();
    else SY.audio.context.resume();
  },

  spinyard_audio_close__deps: ['$SY'],
  spinyard_audio_close: function() {
    SY.audioHandle = 0;
    if (SY.audio) {
      if (SY.audio.node) SY.audio.node.disconnect();
      SY.audio.context.close();
      SY.audio = null;
    }
  },

  // ---- the publisher's host object ----

  spinyard_host_present: function() {
    return typeof window['spinyardHost'] === 'object' && window['spinyardHost'] !== null ? 1 : 0;
  },

  // 1: the host took the call; 0: it has no such method; -1: the method threw.
  spinyard_host_call__deps: ['$SY'],
  spinyard_host_call: function(method, methodLength, count, a0, l0, a1, l1, a2, l2) {
    const host = window['spinyardHost'];
    const name = SY.text(method, methodLength);
    if (!host || typeof host[name] !== 'function') return 0;
    const args = [[a0, l0], [a1, l1], [a2, l2]].slice(0, count).map((p) => SY.text(p[0], p[1]));
    try {
      host[name].apply(host, args);
      return 1;
    } catch (e) {
      console.error('host method ' + name + ' threw: ' + e);
      return -1;
    }
  },
});
