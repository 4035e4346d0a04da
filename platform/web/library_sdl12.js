// Emscripten's SDL 1.2 emulation, made to behave like SDL 1.2 where the game
// and the toolkit rely on it. Linked into the browser build only (with
// --js-library); nothing above the platform layer knows about it.
//
// - SDL_memset: missing from the emulation.
// - Display format: the emulation keeps every surface as an RGBA canvas and
//   has no SDL_DisplayFormat; converting is copying the canvas.
// - Colour keys: the emulation ignores them. Setting a key makes the key's
//   pixels see-through in the surface's canvas instead, once, so that every
//   later blit leaves them out. RLE acceleration means nothing there.
// - Files: SDL 1.2 answers null, with "Couldn't open NAME", for a file it
//   cannot open, and otherwise a stream that SDL_RWclose closes; the
//   emulation answers a number for any name. Here a stream is a real
//   SDL_RWops whose address the emulation's loaders know it by.
// - Event types the game ignores (SDL_EventState) and the event filter
//   (SDL_SetEventFilter, declared with SDL 2's user data): the emulation
//   has neither. Here events of an ignored type are dropped as they are
//   polled, so that they never stand in the queue before a key, and every
//   other event is shown to the filter then, which may drop it too.
// - Sounds: SDL_mixer closes the stream it loaded from when asked to, and
//   says "Couldn't open 'NAME'" when the music's file is missing.
// - Starting quickly (not a difference from SDL 1.2, but the page's first
//   picture waits for every step of starting, and a phone feels every long
//   task): the page's audio context, whose making can take longer than all
//   the rest of starting, is made by the first key press, click or touch
//   (the first moment a browser lets a page make sound), or at once if a
//   sound is played before then; sounds loaded until then keep their bytes
//   and are decoded once it is there. Surfaces off the page are OffscreenCanvases where the
//   browser has them, which are quicker to make than canvas elements.
// Left as the emulation has them: surface locking (the canvas's pixels are
// copied out on locking and back on unlocking; a keyed pixel reads as 0) and
// SDL_Delay, which the page's pacing never calls (a page must not block).
mergeInto(LibraryManager.library, {
  // Stream 0 is no stream: the loaders then find nothing and answer null,
  // as SDL 1.2's do (the emulation keeps a null there to number from 1).
  $sdl12__deps: ['$SDL', '$Browser', 'malloc', 'free', 'SDL_FreeRW', '$autoResumeAudioContext'],
  $sdl12__postset: 'SDL.rwops[0] = undefined; sdl12.dropIgnoredEvents(); sdl12.startQuickly();',
  $sdl12: {
    // Room for Emscripten's SDL_RWops: seek, read, write, close, type, and more.
    streamSize: 64,
    closeOffset: 12,
    closeFunction: 0,
    ignoredTypes: {},
    filter: 0,
    filterData: 0,

    dropIgnoredEvents: function() {
      var makeEvent = SDL.makeCEvent;
      SDL.makeCEvent = function(event, ptr) {
        var made = makeEvent(event, ptr);
        if (made === false || sdl12.ignoredTypes[HEAP32[ptr >> 2]]) return false;
        if (sdl12.filter && !wasmTable.get(sdl12.filter)(sdl12.filterData, ptr)) return false;
        return made;
      };
    },

    startQuickly: function() {
      var play = SDL.playWebAudio;
      SDL.playWebAudio = function(audio) {
        sdl12.openAudio();
        play(audio);
      };
      if (typeof OffscreenCanvas != 'undefined') SDL.canvasPool = sdl12.offscreenCanvases;
    },

    // Stands in for the audio context until it is made: what it is given
    // to decode waits for it.
    audioToOpen: {
      waiting: [],
      decodeAudioData: function(bytes, decoded) { this.waiting.push([bytes, decoded]); },
    },

    openAudioOnFirstGesture: function() {
      SDL.audioContext = sdl12.audioToOpen;
      ['keydown', 'mousedown', 'touchstart'].forEach(function(type) {
        document.addEventListener(type, sdl12.openAudio, { once: true, capture: true });
      });
    },

    openAudio: function() {
      if (SDL.audioContext !== sdl12.audioToOpen) return;
      SDL.audioContext = null;
      SDL.openAudioContext();
      autoResumeAudioContext(SDL.audioContext);
      sdl12.audioToOpen.waiting.forEach(function(sound) {
        SDL.audioContext.decodeAudioData(sound[0], sound[1]);
      });
      sdl12.audioToOpen.waiting = [];
    },

    // The emulation takes a canvas for a new surface from its pool when the
    // pool has one, and puts a freed surface's canvas back.
    offscreenCanvases: {
      kept: [],
      length: 1,
      pop: function() { return this.kept.pop() || new OffscreenCanvas(1, 1); },
      push: function(canvas) { this.kept.push(canvas); },
    },

    // The key's pixels made see-through.
    keyOut: function(pixels, key) {
      sdl12.withPixelsInProgram(pixels, function(at) {
        _page_key_out(at, pixels.length, key);
        pixels.set(HEAPU32.subarray(at >> 2, (at >> 2) + pixels.length));
      });
    },

    // `work(address)` with `size` bytes of the program's memory: where the
    // loops over every pixel of a picture run (pixel_loops.cpp).
    inProgram: function(size, work) {
      var at = _malloc(size);
      if (!at) throw new RangeError('Out of memory');
      try {
        return work(at);
      } finally {
        _free(at);
      }
    },

    // `work(address)` with a copy of the pixels in the program's memory.
    withPixelsInProgram: function(pixels, work) {
      return sdl12.inProgram(pixels.byteLength, function(at) {
        HEAPU32.set(pixels, at >> 2);
        return work(at);
      });
    },

    setError: function(text) {
      if (SDL.errorMessage) _free(SDL.errorMessage);
      SDL.errorMessage = allocateUTF8(text);
    },

    newStream: function(path) {
      if (!sdl12.closeFunction) {
        sdl12.closeFunction = addFunction(function(stream) {
          _SDL_FreeRW(stream);
          return 0;
        }, 'ii');
      }
      var stream = _malloc(sdl12.streamSize);
      HEAPU8.fill(0, stream, stream + sdl12.streamSize);
      HEAP32[(stream + sdl12.closeOffset) >> 2] = sdl12.closeFunction;
      SDL.rwops[stream] = { filename: path, mimetype: Browser.getMimetype(path) };
      return stream;
    },
  },

  // The emulation has no SDL_memset of its own.
  SDL_memset: function(destination, value, length) {
    HEAPU8.fill(value, destination, destination + length);
    return destination;
  },

  SDL_EventState__deps: ['$sdl12'],
  SDL_EventState: function(type, state) {
    var was = sdl12.ignoredTypes[type] ? 0 /* SDL_IGNORE */ : 1 /* SDL_ENABLE */;
    if (state === 0) sdl12.ignoredTypes[type] = true;
    else if (state === 1) delete sdl12.ignoredTypes[type];
    return was;
  },

  SDL_SetEventFilter__deps: ['$sdl12'],
  SDL_SetEventFilter: function(filter, data) {
    sdl12.filter = filter;
    sdl12.filterData = data;
  },

  SDL_DisplayFormat__deps: ['SDL_ConvertSurface'],
  SDL_DisplayFormat: function(surface) {
    return _SDL_ConvertSurface(surface, 0, 0);
  },

  SDL_SetColorKey__deps: ['$SDL', '$sdl12', '$sdl12Surfaces'],
  SDL_SetColorKey: function(surface, flags, key) {
    if (!(flags & 0x00020000 /* SDL_SRCCOLORKEY */)) return 0;
    var data = SDL.surfaces[surface];
    // SDL_MapRGB's value is the pixel's bytes R, G, B, 255, read little-endian.
    var keyed = key >>> 0;
    if (data.look) {
      data.look = sdl12Surfaces.keyedLook(data.look, keyed, sdl12.keyOut);
      return 0;
    }
    var image = data.ctx.getImageData(0, 0, data.width, data.height);
    sdl12.keyOut(new Uint32Array(image.data.buffer), keyed);
    data.ctx.putImageData(image, 0, 0);
    return 0;
  },

  SDL_RWFromFile__deps: ['$sdl12', '$FS'],
  SDL_RWFromFile: function(name, mode) {
    var path = UTF8ToString(name);
    if (!FS.analyzePath(path).exists) {
      sdl12.setError("Couldn't open " + path);
      return 0;
    }
    return sdl12.newStream(path);
  },

  SDL_FreeRW__deps: ['$SDL', 'free'],
  SDL_FreeRW: function(stream) {
    delete SDL.rwops[stream];
    _free(stream);
  },

  // The emulation's own start, which also listens for the page's unload, a
  // deprecated event, to quit on: a page that is gone has nothing to quit.
  $sdl12Init__deps: LibraryManager.library.SDL_Init__deps,
  $sdl12Init: LibraryManager.library.SDL_Init,

  SDL_Init__deps: ['$sdl12Init'],
  SDL_Init: function(flags) {
    var listen = window.addEventListener;
    window.addEventListener = function(type) {
      if (type !== 'unload') listen.apply(window, arguments);
    };
    try {
      return sdl12Init(flags);
    } finally {
      window.addEventListener = listen;
    }
  },

  Mix_OpenAudio__deps: ['$sdl12'],
  Mix_OpenAudio: function(frequency, format, channels, chunksize) {
    SDL.allocateChannels(32);
    sdl12.openAudioOnFirstGesture();
    return 0;
  },

  // The emulation's own loader, which leaves the stream open.
  $sdl12LoadSound__deps: LibraryManager.library.Mix_LoadWAV_RW__deps,
  $sdl12LoadSound: LibraryManager.library.Mix_LoadWAV_RW,

  Mix_LoadWAV_RW__deps: ['$sdl12LoadSound', 'SDL_FreeRW'],
  Mix_LoadWAV_RW: function(stream, freesrc) {
    var sound = sdl12LoadSound(stream, freesrc);
    if (stream && freesrc) _SDL_FreeRW(stream);
    return sound;
  },

  Mix_LoadMUS__deps: ['$sdl12', 'SDL_RWFromFile', 'Mix_LoadWAV_RW'],
  Mix_LoadMUS: function(name) {
    var stream = _SDL_RWFromFile(name, 0);
    if (!stream) {
      sdl12.setError("Couldn't open '" + UTF8ToString(name) + "'");
      return 0;
    }
    return _Mix_LoadWAV_RW(stream, 1);
  },
});
