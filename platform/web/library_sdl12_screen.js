// The screen kept as pixels in the page's memory and shown by a worker of its
// own. Drawing every sprite on the page's canvas costs the page's main thread
// a canvas call for each, and showing a changed canvas costs it the page's
// whole frame: a phone's page would spend more time drawing than playing.
// Here a blit of a picture onto the screen copies its pixels, SDL_Flip hands
// the screen's pixels to the worker, which owns the page's canvas
// (transferControlToOffscreen) and puts them there, and the worker's display
// frames are the game's frames: the main thread runs only the game. Where a
// browser cannot give a canvas to a worker, the page shows the pixels itself,
// in frames of its own. Linked into the browser build only (with
// --js-library), after library_sdl12_surfaces.js.
//
// The emulation's screen surface is a canvas off the page (its stand-in):
// whatever else reads or writes it (a fill, a lock, a scaled blit) gets the
// stand-in with the screen's pixels in it, and the screen's pixels are read
// back from it before they are drawn on or shown again.
mergeInto(LibraryManager.library, {
  $sdl12Screen__deps: ['$SDL', '$sdl12Surfaces'],
  $sdl12Screen__postset: 'sdl12Screen.install();',
  $sdl12Screen: {
    data: null,
    standIn: null,
    standInCtx: null,
    pixels: null,
    // False while the stand-in, handed out, holds the screen's picture.
    inPixels: true,
    presenter: null,
    frame: null,

    install: function() {
      var make = SDL.makeSurface;
      SDL.makeSurface = function(width, height, flags, usePageCanvas) {
        if (!usePageCanvas) return make.apply(SDL, arguments);
        var page = Module['canvas'];
        Module['canvas'] = sdl12Surfaces.newCanvas(width, height);
        try {
          var surf = make.apply(SDL, arguments);
        } finally {
          Module['canvas'] = page;
        }
        sdl12Screen.open(SDL.surfaces[surf], page);
        return surf;
      };
      var free = SDL.freeSurface;
      SDL.freeSurface = function(surf) {
        var closing = SDL.surfaces[surf] === sdl12Screen.data;
        free(surf);
        if (closing) sdl12Screen.data = null;
      };
      var blit = SDL.blitSurface;
      SDL.blitSurface = function(src, srcrect, dst, dstrect, scale) {
        var look = sdl12Screen.lookToCopy(src, dst, scale);
        if (!look) return blit(src, srcrect, dst, dstrect, scale);
        sdl12Screen.copy(look, srcrect, dstrect);
        return 0;
      };
      // What the page shows, for those who check it (the tests): a promise
      // of the canvas's ImageData, or of null before the screen is open.
      Module['shownPicture'] = function() {
        return sdl12Screen.presenter ? sdl12Screen.presenter.read() : Promise.resolve(null);
      };
    },

    // The screen surface: black, as SDL's starts, and shown on the page's canvas.
    open: function(data, page) {
      var screen = sdl12Screen;
      screen.data = data;
      screen.standIn = data.canvas;
      screen.standInCtx = data.ctx;
      screen.pixels = new Uint32Array(data.width * data.height).fill(0xff000000);
      screen.inPixels = true;
      Object.defineProperty(data, 'canvas', {
        configurable: true,
        get: function() { return screen.handOut().standIn; },
      });
      Object.defineProperty(data, 'ctx', {
        configurable: true,
        get: function() { return screen.handOut().standInCtx; },
      });
      if (!screen.presenter) screen.presenter = screen.newPresenter(page);
    },

    handOut: function() {
      var screen = sdl12Screen;
      if (screen.inPixels) {
        var image = screen.standInCtx.createImageData(screen.data.width, screen.data.height);
        new Uint32Array(image.data.buffer).set(screen.pixels);
        screen.standInCtx.putImageData(image, 0, 0);
        screen.inPixels = false;
      }
      return screen;
    },

    // The screen's picture as it is now.
    picture: function() {
      var screen = sdl12Screen;
      if (!screen.inPixels) {
        var bytes = screen.standInCtx.getImageData(0, 0, screen.data.width, screen.data.height).data;
        screen.pixels.set(new Uint32Array(bytes.buffer));
        screen.inPixels = true;
      }
      return screen.pixels;
    },

    // The look whose pixels a blit copies onto the screen, or null for a
    // blit the screen does not copy itself. It copies an unscaled blit of an
    // opaque surface (not the screen) onto the screen while it has no clip
    // rectangle, from a picture of whole pixels: each one opaque or keyed out.
    lookToCopy: function(src, dst, scale) {
      var screen = sdl12Screen.data;
      if (!screen || SDL.surfaces[dst] !== screen || src === dst || scale || screen.clipRect) return null;
      var srcData = SDL.surfaces[src];
      if (srcData.alpha !== 255) return null;
      var look = sdl12Surfaces.lookOf(srcData);
      return look.wholePixels ? look : null;
    },

    // The blit's part of the source, cut to the source and to the screen
    // (as the canvas cuts a drawing), copied but for its keyed pixels.
    copy: function(look, srcrect, dstrect) {
      var from = look.pixels, fromWidth = look.width, fromHeight = look.height;
      var to = sdl12Screen.picture(), toWidth = sdl12Screen.data.width, toHeight = sdl12Screen.data.height;
      var sr = srcrect ? SDL.loadRect(srcrect) : { x: 0, y: 0, w: fromWidth, h: fromHeight };
      var dr = dstrect ? SDL.loadRect(dstrect) : { x: 0, y: 0 };
      var sx = sr.x, sy = sr.y, w = sr.w, h = sr.h, dx = dr.x, dy = dr.y;
      var cut = Math.max(-sx, -dx, 0);
      sx += cut; dx += cut; w -= cut;
      cut = Math.max(-sy, -dy, 0);
      sy += cut; dy += cut; h -= cut;
      w = Math.min(w, fromWidth - sx, toWidth - dx);
      h = Math.min(h, fromHeight - sy, toHeight - dy);
      if (w <= 0 || h <= 0) return;
      if (look.opaque && w === fromWidth && w === toWidth) {
        to.set(from.subarray(sy * w, (sy + h) * w), dy * w);
        return;
      }
      for (var row = 0; row < h; row++) {
        var at = (sy + row) * fromWidth + sx, end = at + w, out = (dy + row) * toWidth + dx;
        if (look.opaque) {
          to.set(from.subarray(at, end), out);
          continue;
        }
        for (; at < end; at++, out++) {
          var pixel = from[at];
          if (pixel >>> 24) to[out] = pixel;
        }
      }
    },

    present: function() {
      if (sdl12Screen.data) sdl12Screen.presenter.show(sdl12Screen.picture(), sdl12Screen.data.width, sdl12Screen.data.height);
    },

    // The canvas the pictures are shown on only ever has whole pictures put
    // on it, as pixels, and is read back (by those who check it): one kept
    // in memory takes them as they are. (A canvas the browser keeps on the
    // graphics card gains nothing from pixels put whole; WebKit's, drawn on
    // by a worker, crashed its page now and then.)
    shownCanvas: { alpha: false, willReadFrequently: true },

    newPresenter: function(canvas) {
      if (canvas.transferControlToOffscreen && typeof Worker != 'undefined') {
        try {
          return sdl12Screen.workerPresenter(canvas);
        } catch (cannot) {
          // A canvas the page has drawn on, or a page that may not start workers: it shows them itself.
        }
      }
      return sdl12Screen.pagePresenter(canvas);
    },

    // The page shows the pictures on its canvas and runs frames of its own.
    pagePresenter: function(canvas) {
      var ctx = canvas.getContext('2d', sdl12Screen.shownCanvas);
      var image = null;
      var running = false;
      function frame() {
        if (!running) return;
        requestAnimationFrame(frame);
        sdl12Screen.frame();
      }
      return {
        show: function(pixels, width, height) {
          if (!image || image.width !== width || image.height !== height) image = ctx.createImageData(width, height);
          new Uint32Array(image.data.buffer).set(pixels);
          ctx.putImageData(image, 0, 0);
        },
        frames: function(on) {
          var starting = on && !running;
          running = on;
          if (starting) requestAnimationFrame(frame);
        },
        read: function() {
          return Promise.resolve(ctx.getImageData(0, 0, canvas.width, canvas.height));
        },
      };
    },

    // A worker shows the pictures and asks for a frame at each of its own:
    // one message each way a frame. A picture goes over with its buffer,
    // which comes back with the next frame's call.
    workerPresenter: function(canvas) {
      var code = '(' + sdl12Screen.presentingWorker.toString() + ')();';
      var worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
      var offscreen = canvas.transferControlToOffscreen();
      worker.postMessage({ canvas: offscreen, attributes: sdl12Screen.shownCanvas }, [offscreen]);
      var spare = [];
      var inFrame = false;
      var shown = null;
      var reads = [];
      function send(message) {
        worker.postMessage(message, message.picture ? [message.picture] : []);
      }
      worker.onmessage = function(event) {
        var message = event.data;
        if (message.buffer) spare.push(message.buffer);
        if (message.picture) reads.shift()(new ImageData(new Uint8ClampedArray(message.picture), message.width));
        if (!message.frame) return;
        inFrame = true;
        try {
          if (sdl12Screen.frame) sdl12Screen.frame();
        } finally {
          inFrame = false;
          var answer = shown || {};
          answer.frameDone = true;
          shown = null;
          send(answer);
        }
      };
      return {
        show: function(pixels, width, height) {
          if (shown) spare.push(shown.picture);
          var buffer = spare.pop();
          if (!buffer || buffer.byteLength !== pixels.byteLength) buffer = new ArrayBuffer(pixels.byteLength);
          new Uint32Array(buffer).set(pixels);
          shown = { picture: buffer, width: width, height: height };
          if (inFrame) return;
          send(shown);
          shown = null;
        },
        frames: function(on) {
          worker.postMessage({ frames: on });
        },
        read: function() {
          worker.postMessage({ read: true });
          return new Promise(function(done) { reads.push(done); });
        },
      };
    },

    // The worker's own code, sent to it as text: it runs nothing of the page's.
    presentingWorker: function() {
      var ctx = null;
      var wanted = false;
      var asked = false;
      var buffer = null;
      function frame() {
        if (!wanted) return;
        if (!asked) {
          asked = true;
          postMessage({ frame: true, buffer: buffer }, buffer ? [buffer] : []);
          buffer = null;
        }
        requestAnimationFrame(frame);
      }
      onmessage = function(event) {
        var message = event.data;
        if (message.canvas) ctx = message.canvas.getContext('2d', message.attributes);
        if (message.picture) {
          var canvas = ctx.canvas;
          var height = message.picture.byteLength / 4 / message.width;
          if (canvas.width !== message.width || canvas.height !== height) {
            canvas.width = message.width;
            canvas.height = height;
          }
          ctx.putImageData(new ImageData(new Uint8ClampedArray(message.picture), message.width), 0, 0);
          buffer = message.picture;
        }
        if (message.frameDone) asked = false;
        if ('frames' in message) {
          var starting = message.frames && !wanted;
          wanted = message.frames;
          // The first frame is asked for at once: the game's first picture waits for it.
          if (starting) frame();
        }
        if (message.read) {
          var seen = ctx.getImageData(0, 0, ctx.canvas.width, ctx.canvas.height);
          postMessage({ picture: seen.data.buffer, width: seen.width }, [seen.data.buffer]);
        }
      };
    },
  },

  // The screen is shown when it is flipped or updated, whole.
  SDL_Flip__deps: ['$sdl12Screen'],
  SDL_Flip: function(surf) {
    if (SDL.surfaces[surf] === sdl12Screen.data) sdl12Screen.present();
    return 0;
  },

  SDL_UpdateRect__deps: ['SDL_Flip'],
  SDL_UpdateRect: function(surf, x, y, w, h) {
    _SDL_Flip(surf);
  },

  SDL_UpdateRects__deps: ['SDL_Flip'],
  SDL_UpdateRects: function(surf, numrects, rects) {
    _SDL_Flip(surf);
  },

  // `frame` (a function of the program's) runs once for each frame the
  // display shows, until the frames stop.
  page_each_frame__deps: ['$sdl12Screen'],
  page_each_frame: function(frame) {
    sdl12Screen.frame = function() { wasmTable.get(frame)(); };
    sdl12Screen.presenter.frames(true);
  },

  page_stop_frames__deps: ['$sdl12Screen'],
  page_stop_frames: function() {
    sdl12Screen.frame = null;
    if (sdl12Screen.presenter) sdl12Screen.presenter.frames(false);
  },
});
