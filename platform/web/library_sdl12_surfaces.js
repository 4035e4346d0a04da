// Surfaces that share their pixels until one is drawn on. Emscripten's SDL
// 1.2 emulation gives every surface a canvas of its own and copies pixels
// with the canvas on every step; a game of many sprites cut from a few
// pictures (each sprite a copy of its sheet, each frame a copy of a part
// of it, each keyed) then makes hundreds of canvases and reads most of them
// back, where a handful of pictures would do. Linked into the browser build
// only (with --js-library), after library_sdl12.js.
//
// Every surface but the screen starts as a look: pixels it shares with every
// surface of the same look, kept in the page's memory (or none, for a blank
// surface), which never change. A picture loaded from a file takes the file's
// look; a copy of a surface (SDL_ConvertSurface) takes its look; a blit of a
// whole surface's size into a blank one takes the look of that part; colour
// keying gives the look keyed. Looks are made once and kept by what they were
// made from, so equal sprites share them. Parts and keys are cut and keyed in
// the pixels, and a look is put on a canvas only when a drawing needs it: on
// canvases each of those steps was a drawing and a read back, for every
// picture, frame and key of the page's start. A surface gets a canvas of its
// own, with its look's pixels in it, as soon as anything else reads or writes
// its canvas (drawing on it, filling it, locking it): to any caller each
// surface is its own, with its own pixels.
//
// Surface data: `look` while the surface shares, else `own` and `ownCtx`,
// with `version` counting the times its canvas was handed out (each may
// have changed it), so a look of it taken earlier is known to be stale.
mergeInto(LibraryManager.library, {
  $sdl12Surfaces__deps: ['$SDL', '$sdl12'],
  $sdl12Surfaces__postset: 'sdl12Surfaces.install();',
  $sdl12Surfaces: {
    looks: {},
    lookCount: 0,
    making: false,
    freeing: false,
    // What the emulation gets for a canvas while a surface is made: nothing to draw on.
    standIns: {
      length: 1,
      pop: function() { return { getContext: function() { return null; } }; },
    },

    install: function() {
      sdl12Surfaces.blank = sdl12Surfaces.newLook(0, 0, null, false, false);
      var make = SDL.makeSurface;
      SDL.makeSurface = function(width, height, flags, usePageCanvas) {
        if (usePageCanvas) return make.apply(SDL, arguments);
        var pool = SDL.canvasPool;
        SDL.canvasPool = sdl12Surfaces.standIns;
        try {
          var surf = make.apply(SDL, arguments);
        } finally {
          SDL.canvasPool = pool;
        }
        sdl12Surfaces.share(SDL.surfaces[surf], sdl12Surfaces.blank);
        return surf;
      };
      var free = SDL.freeSurface;
      SDL.freeSurface = function(surf) {
        sdl12Surfaces.freeing = true;
        try {
          free(surf);
        } finally {
          sdl12Surfaces.freeing = false;
        }
      };
      var blit = sdl12Surfaces.drawnOnly(SDL.blitSurface);
      SDL.blitSurface = function(src, srcrect, dst, dstrect, scale) {
        return sdl12Surfaces.blit(blit, src, srcrect, dst, dstrect, scale);
      };
    },

    // The emulation's blit, drawing on the destination's canvas only. After
    // a blit onto any surface but the screen, the emulation would copy the
    // destination's canvas into the game's memory at once (and warn that it
    // does), as if the game read pixels it has not locked; a lock copies
    // them afresh anyway, and the game reads none unlocked. Told that the
    // destination is the screen for the call, it leaves the copy to the lock.
    drawnOnly: function(blit) {
      return function(src, srcrect, dst, dstrect, scale) {
        var screen = SDL.screen;
        SDL.screen = dst;
        try {
          return blit(src, srcrect, dst, dstrect, scale);
        } finally {
          SDL.screen = screen;
        }
      };
    },

    // A look of `width` by `height` pixels (a pixel's bytes red, green,
    // blue, alpha: a little-endian word), or of none: `wholePixels` where
    // each pixel is opaque or keyed out (0), `opaque` where each is opaque.
    newLook: function(width, height, pixels, wholePixels, opaque) {
      return { id: ++sdl12Surfaces.lookCount, width: width, height: height, pixels: pixels, canvas: null,
               wholePixels: wholePixels, opaque: opaque, whole: null, place: null };
    },

    // A look of a canvas's pixels as they are now.
    lookOfCanvas: function(canvas, width, height) {
      var pixels = new Uint32Array(canvas.getContext('2d').getImageData(0, 0, width, height).data.buffer);
      var kinds = sdl12.withPixelsInProgram(pixels, function(at) { return _page_alpha_kinds(at, pixels.length); });
      return sdl12Surfaces.newLook(width, height, pixels, (kinds & 1) !== 0, (kinds & 2) !== 0);
    },

    // The look's pixels as ImageData, sharing them.
    imageOf: function(look) {
      var bytes = new Uint8ClampedArray(look.pixels.buffer, look.pixels.byteOffset, look.pixels.byteLength);
      return new ImageData(bytes, look.width, look.height);
    },

    // Something the canvas draws the look's pixels from, made the first time
    // (null for a blank look): where the browser can, an ImageBitmap, which
    // it draws from without taking a snapshot first.
    canvasOf: function(look) {
      if (!look.canvas && look.pixels) {
        var canvas = sdl12Surfaces.newCanvas(look.width, look.height);
        canvas.getContext('2d').putImageData(sdl12Surfaces.imageOf(look), 0, 0);
        look.canvas = canvas.transferToImageBitmap ? canvas.transferToImageBitmap() : canvas;
      }
      return look.canvas;
    },

    // The look kept under `name`, made by `make` the first time.
    kept: function(name, make) {
      var looks = sdl12Surfaces.looks;
      if (!looks[name]) looks[name] = make();
      return looks[name];
    },

    newCanvas: function(width, height) {
      var canvas = SDL.canvasPool.length ? SDL.canvasPool.pop() : document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      return canvas;
    },

    share: function(data, look) {
      data.look = look;
      data.own = null;
      data.ownCtx = null;
      data.version = 0;
      Object.defineProperty(data, 'canvas', sdl12Surfaces.sharedCanvas);
      Object.defineProperty(data, 'ctx', sdl12Surfaces.sharedCtx);
    },
    // What a sharing surface answers for its canvas and its context (made
    // once: there is a surface for every frame of every sprite).
    sharedCanvas: {
      configurable: true,
      get: function() { return sdl12Surfaces.freeing ? this.own : sdl12Surfaces.handedOut(this).own; },
    },
    sharedCtx: {
      configurable: true,
      get: function() { return sdl12Surfaces.handedOut(this).ownCtx; },
    },

    // A surface whose canvas is asked for gets its own, with its pixels.
    handedOut: function(data) {
      if (data.look) {
        data.own = sdl12Surfaces.newCanvas(data.width, data.height);
        // Handed out to be drawn on or locked, which reads it back whole.
        data.ownCtx = data.own.getContext('2d', { willReadFrequently: true });
        if (data.look.pixels) data.ownCtx.putImageData(sdl12Surfaces.imageOf(data.look), 0, 0);
        data.look = null;
      }
      data.version++;
      return data;
    },

    // Whether a surface is one of these: not the screen (library_sdl12_screen.js).
    shares: function(data) {
      return 'look' in data;
    },

    // The canvas the surface's pixels are in now, read without handing it out.
    pixelsOf: function(data) {
      if (!sdl12Surfaces.shares(data)) return data.canvas;
      return data.look ? sdl12Surfaces.canvasOf(data.look) : data.own;
    },

    // The surface's pixels as they are now, as a look: its own, or one read
    // from its canvas, kept until that canvas is handed out again (the
    // screen's, which changes unseen, is never kept).
    lookOf: function(data) {
      if (data.look) return data.look;
      var kept = sdl12Surfaces.shares(data) && data.snapshot && data.snapshotVersion === data.version;
      if (!kept) {
        data.snapshot = sdl12Surfaces.lookOfCanvas(sdl12Surfaces.pixelsOf(data), data.width, data.height);
        data.snapshotVersion = data.version;
      }
      return data.snapshot;
    },

    // The part of a look at (x, y), of the given size, inside it. A part
    // knows what it was cut from, so that keying it cuts it from the whole
    // keyed instead: a sheet and its frames are keyed once.
    partOf: function(look, x, y, width, height) {
      if (!look.pixels) return look;
      if (x === 0 && y === 0 && width === look.width && height === look.height) return look;
      return sdl12Surfaces.kept(look.id + '@' + x + ',' + y + ',' + width + ',' + height, function() {
        var pixels = new Uint32Array(width * height);
        for (var row = 0; row < height; row++) {
          var from = (y + row) * look.width + x;
          pixels.set(look.pixels.subarray(from, from + width), row * width);
        }
        var part = sdl12Surfaces.newLook(width, height, pixels, look.wholePixels, look.opaque);
        part.whole = look;
        part.place = [x, y, width, height];
        return part;
      });
    },

    // The look with the key's pixels keyed out by `keyOut` (pixels, key).
    keyedLook: function(look, key, keyOut) {
      if (!look.pixels) return look;
      if (look.whole) {
        var whole = sdl12Surfaces.keyedLook(look.whole, key, keyOut);
        return sdl12Surfaces.partOf(whole, look.place[0], look.place[1], look.place[2], look.place[3]);
      }
      return sdl12Surfaces.kept(look.id + '#' + key, function() {
        var pixels = look.pixels.slice();
        keyOut(pixels, key);
        return sdl12Surfaces.newLook(look.width, look.height, pixels, look.wholePixels, false);
      });
    },

    // A look of the pixels of an uncompressed 24-bit BMP file's bytes, or
    // null for any other file.
    bmpLook: function(bytes) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      if (bytes.length < 54 || view.getUint16(0) !== 0x424d || view.getUint16(28, true) !== 24 ||
          view.getUint32(30, true) !== 0) return null;
      var start = view.getUint32(10, true);
      var width = view.getInt32(18, true);
      var rows = view.getInt32(22, true);
      var height = Math.abs(rows);
      var stride = (width * 3 + 3) & ~3;
      if (width <= 0 || height === 0 || start + stride * height > bytes.length) return null;
      // Rows are stored bottom up unless the height is negative.
      var rowBytes = stride * height, count = width * height;
      var pixels = sdl12.inProgram(rowBytes + 4 * count + 3, function(at) {
        var out = (at + rowBytes + 3) & ~3;
        HEAPU8.set(bytes.subarray(start, start + rowBytes), at);
        _page_bmp_pixels(at, stride, width, height, rows > 0, out);
        return HEAPU32.slice(out >> 2, (out >> 2) + count);
      });
      return sdl12Surfaces.newLook(width, height, pixels, true, true);
    },

    // A blit of a whole opaque surface's size, from inside the source, to
    // the corner of a blank surface without a clip rectangle makes it that
    // part of the source: it takes the part's look. Any other blit is the
    // emulation's, from the source's pixels as they are, read without
    // handing out its canvas.
    blit: function(blit, src, srcrect, dst, dstrect, scale) {
      var srcData = SDL.surfaces[src];
      var dstData = SDL.surfaces[dst];
      if (src === dst) return blit(src, srcrect, dst, dstrect, scale);
      var sr = srcrect ? SDL.loadRect(srcrect) : { x: 0, y: 0, w: srcData.width, h: srcData.height };
      var dr = dstrect ? SDL.loadRect(dstrect) : { x: 0, y: 0 };
      if (dstData.look === sdl12Surfaces.blank && !scale && !dstData.clipRect && srcData.alpha === 255 &&
          dr.x === 0 && dr.y === 0 && sr.w === dstData.width && sr.h === dstData.height &&
          sr.x >= 0 && sr.y >= 0 && sr.x + sr.w <= srcData.width && sr.y + sr.h <= srcData.height) {
        dstData.look = sdl12Surfaces.partOf(sdl12Surfaces.lookOf(srcData), sr.x, sr.y, sr.w, sr.h);
        return 0;
      }
      var pixels = sdl12Surfaces.pixelsOf(srcData);
      if (!pixels) return 0;
      SDL.surfaces[src] = { width: srcData.width, height: srcData.height, alpha: srcData.alpha, canvas: pixels };
      try {
        return blit(src, srcrect, dst, dstrect, scale);
      } finally {
        SDL.surfaces[src] = srcData;
      }
    },
  },

  // A picture file read as SDL 1.2 reads it, into a look of its own (made
  // once for each file): the emulation would have the browser decode every
  // picture while the page loads, which holds the start up, and copy each
  // one's pixels out at once, which the game never reads before locking.
  // The game's pictures are uncompressed 24-bit BMPs.
  SDL_LoadBMP_RW__deps: ['$sdl12Surfaces', '$sdl12', 'SDL_FreeRW', '$FS'],
  SDL_LoadBMP_RW: function(stream, freesrc) {
    var file = SDL.rwops[stream];
    try {
      if (!file) return 0;
      var name = 'file:' + file.filename;
      if (!sdl12Surfaces.looks[name]) {
        var read = sdl12Surfaces.bmpLook(FS.readFile(file.filename));
        if (!read) {
          sdl12.setError('Unsupported BMP format');
          return 0;
        }
        sdl12Surfaces.looks[name] = read;
      }
      var look = sdl12Surfaces.looks[name];
      var surf = SDL.makeSurface(look.width, look.height, 0, false, 'load:' + file.filename);
      SDL.surfaces[surf].look = look;
      return surf;
    } finally {
      if (file && freesrc) _SDL_FreeRW(stream);
    }
  },

  SDL_ConvertSurface__deps: ['$sdl12Surfaces'],
  SDL_ConvertSurface: function(surf, format, flags) {
    if (format) SDL.checkPixelFormat(format);
    var data = SDL.surfaces[surf];
    var copy = SDL.makeSurface(data.width, data.height, data.flags, false, 'copy:' + data.source);
    SDL.surfaces[copy].look = sdl12Surfaces.lookOf(data);
    return copy;
  },
});
