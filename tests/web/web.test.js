// The browser build in Debian's chromium, headless, driven by playwright-core:
// what only chromium's driver can do or check (touch, installing, sound),
// the rest of the page's tests beside those every engine runs (engines.test.js).
// Everything waits on what the page shows (its title, its status line, the
// hand or the bulb found in its picture), never on a fixed time; the arrow
// key is let go once the page has seen it held for half a second.
//
// Environment: VANTRELLE_SITE (build-web/site), VANTRELLE_NATIVE_DATA (a
// native build's data folder, with its game), VANTRELLE_FIRST_PASS_POINTS
// (the native tool that prints what the first picture shows),
// VANTRELLE_RANDOM_NUMBERS (the native tool that prints glibc's random
// numbers for a few seeds) and VANTRELLE_WEB_RANDOM_NUMBERS (the browser
// build's, for node, that prints the game's own),
// VANTRELLE_DATA_FILES (the list of the game's files, one a line),
// VANTRELLE_PACK_FILES (web/pack-files), VANTRELLE_STAMP_SERVICE_WORKER
// (web/stamp-service-worker), VANTRELLE_SCREENSHOT (optional: where to save
// a picture of the page; the phones' pictures go beside it).
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync, spawnSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { startServer, chromiumFlags } = require('./serve');
const { installPageHelpers, waitInPage, handX: handAt } = require('./page-helpers');

const site = process.env.VANTRELLE_SITE;
const nativeData = process.env.VANTRELLE_NATIVE_DATA;
const missingFiles = ['window.bmp', 'jinglebells.ogg'];
const finishedTitle = /^Vantrelle \u2013 finished \d+\.\d\d$/;

let work, server, browser, native;

// A copy of the site whose packed files lack one.
function siteWithout(file) {
  const folder = path.join(work, 'without-' + file);
  fs.mkdirSync(folder);
  for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(folder, name));
  const files = fs.readFileSync(process.env.VANTRELLE_DATA_FILES, 'utf8').split('\n').filter((f) => f && f !== file);
  execFileSync(process.env.VANTRELLE_PACK_FILES, [folder, nativeData, ...files]);
  return folder;
}

// The line the native game prints when that file is missing.
function nativeLineWithout(file) {
  const folder = fs.mkdtempSync(path.join(work, 'native-'));
  for (const name of fs.readdirSync(nativeData)) {
    if (name !== file) fs.symlinkSync(path.join(nativeData, name), path.join(folder, name));
  }
  const run = spawnSync('./vantrelle', {
    cwd: folder, encoding: 'utf8', timeout: 30000,
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
  });
  assert.strictEqual(run.status, 1, 'the native game fails without ' + file);
  return run.stdout.trim();
}

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrelle-web-'));
  native = JSON.parse(execFileSync(process.env.VANTRELLE_FIRST_PASS_POINTS, { cwd: nativeData, encoding: 'utf8' }));
  fs.symlinkSync(site, path.join(work, 'site'));
  for (const file of missingFiles) siteWithout(file);
  server = await startServer(work);
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.stop();
  fs.rmSync(work, { recursive: true, force: true });
});

// Installed in a page to listen to it: everything the page connects to its
// audio context's speakers is also connected to a listener beside them,
// which notes the page's time of every stretch of sound it renders that is
// not silence (`heard`), and how much it rendered at all (`listened`, in
// seconds of sound). The audio contexts made, every sound source started
// (with its length and whether it loops) and the title's changes are noted too.
function installListener() {
  const sound = window.sound = { contexts: [], heard: [], listened: 0, started: [], titles: [] };
  const NativeAudioContext = window.AudioContext;
  window.AudioContext = function (...options) {
    const context = new NativeAudioContext(...options);
    sound.contexts.push(context);
    listenerFor(context);
    return context;
  };
  window.AudioContext.prototype = NativeAudioContext.prototype;
  const connect = AudioNode.prototype.connect;
  const listeners = new Map();
  function listenerFor(context) {
    if (listeners.has(context)) return listeners.get(context);
    const listener = context.createScriptProcessor(256, 2, 2);
    listener.onaudioprocess = (event) => {
      const samples = event.inputBuffer.length;
      sound.listened += samples / context.sampleRate;
      for (let channel = 0; channel < event.inputBuffer.numberOfChannels; channel++) {
        const data = event.inputBuffer.getChannelData(channel);
        const first = data.findIndex((value) => Math.abs(value) > 0.001);
        if (first < 0) continue;
        // When that sample reaches the speakers, by the page's clock (a
        // little later, by the listener's own buffering, than the page's sound).
        const stamp = context.getOutputTimestamp();
        const at = stamp.performanceTime + (event.playbackTime + first / context.sampleRate - stamp.contextTime) * 1000;
        sound.heard.push(at);
        break;
      }
    };
    // A script processor runs only while it is connected; its output is silence.
    connect.call(listener, context.destination);
    listeners.set(context, listener);
    return listener;
  }
  AudioNode.prototype.connect = function (target, ...rest) {
    const result = connect.call(this, target, ...rest);
    if (target instanceof AudioDestinationNode) connect.call(this, listenerFor(this.context));
    return result;
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    sound.started.push({ at: performance.now(), seconds: this.buffer.duration, loops: this.loop });
    return start.apply(this, args);
  };
  new MutationObserver(() => {
    if (document.title !== (sound.titles.length ? sound.titles[sound.titles.length - 1].title : ''))
      sound.titles.push({ at: performance.now(), title: document.title });
  }).observe(document, { childList: true, characterData: true, subtree: true });
}

// Waits until the page has rendered this many more seconds of sound.
async function listen(page, seconds) {
  const from = await page.evaluate(() => window.sound.listened);
  await page.waitForFunction((until) => window.sound.listened >= until, from + seconds, { polling: 20 });
}

function handRow() {
  return native.hand_start[1];
}

function handX(page) {
  return handAt(page, native);
}

// Opens the page and, but for the demo (whose player walks the hand away at
// once), waits until its first picture is up: the hand is seen where the
// game starts it. Collects the console's errors.
async function open(context, address, demo = false, prepare = null) {
  const page = await context.newPage();
  if (prepare) await page.addInitScript(prepare);
  page.errors = [];
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.addInitScript(installPageHelpers);
  await page.addInitScript(installListener);
  await page.goto(address);
  if (demo) return page;
  const [x, y] = native.hand_start;
  await waitInPage(page, ([mask, x, y]) => window.spriteAt(mask, x, x + 1, y, y + 1), [native.hand, x, y]);
  return page;
}

// The hand's place once it stands still (the same in two animation frames).
async function restingHandX(page) {
  let before = await handX(page);
  for (;;) {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const now = await handX(page);
    if (now === before) return now;
    before = now;
  }
}

// Installed in a page before it loads: keeps a copy of every file the
// page's loader puts into the game's file system, by name.
function keepLoadedFiles() {
  window.loadedFiles = {};
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;
      module = value;
      let create;
      Object.defineProperty(value, 'FS_createPreloadedFile', {
        configurable: true,
        // The loader names each file by its path, as the parent, with no name of its own.
        get: () => (path, name, bytes, ...rest) => {
          window.loadedFiles[path.split('/').pop()] = bytes.slice();
          return create(path, name, bytes, ...rest);
        },
        set: (own) => { create = own; },
      });
    },
  });
}

test("the game's files reach the page's file system byte for byte", async () => {
  const context = await browser.newContext();
  await context.addInitScript(keepLoadedFiles);
  const page = await open(context, server.address + 'site/');
  const digests = await page.evaluate(async () => {
    const hex = (buffer) => [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
    const named = {};
    for (const [name, bytes] of Object.entries(window.loadedFiles)) named[name] = hex(await crypto.subtle.digest('SHA-256', bytes));
    return named;
  });
  const expected = {};
  for (const name of fs.readFileSync(process.env.VANTRELLE_DATA_FILES, 'utf8').split('\n').filter(Boolean)) {
    expected[name] = crypto.createHash('sha256').update(fs.readFileSync(path.join(nativeData, name))).digest('hex');
  }
  assert.deepStrictEqual(digests, expected);
  await context.close();
});

test('the right arrow held half a second moves the hand 80 to 120 pixels; space throws', async () => {
  const page = await open(browser, server.address + 'site/');
  if (process.env.VANTRELLE_SCREENSHOT) await page.screenshot({ path: process.env.VANTRELLE_SCREENSHOT });
  // The first key opens the page's sound, and right after the first picture
  // the page keeps its files for playing offline; either can hold the game
  // up for a moment on a busy machine: the walk is timed once both are done.
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => window.sound.contexts.length > 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const start = await handX(page);
  await page.keyboard.down('ArrowRight');
  await page.waitForFunction(() => window.keydownAt !== undefined && performance.now() - window.keydownAt >= 500,
    null, { polling: 5 });
  await page.keyboard.up('ArrowRight');
  const moved = (await restingHandX(page)) - start;
  // A busy machine may let the key go a little late: the page's own clock
  // says how long it was held, and the hand's walk is taken per half second of it.
  const held = await page.evaluate(() => window.keyupAt - window.keydownAt);
  const perHalfSecond = (moved * 500) / held;
  assert.ok(perHalfSecond >= 80 && perHalfSecond <= 120, `moved ${moved} pixels in ${held.toFixed(0)} ms`);
  // The key press was the gesture that lets the page make sound.
  assert.strictEqual(await page.isHidden('#status'), true);
  assert.strictEqual(await page.evaluate(() => window.scrollY), 0);

  // A bulb in flight: the bulb's picture above the hand's.
  const bulbX = start + moved + 6;
  await page.keyboard.press('Space');
  await waitInPage(page, ([mask, x, top]) => window.spriteAt(mask, x, x + 1, 0, top),
    [native.bulb, bulbX, handRow() - 10]);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('sound: nothing before the first key press, a throw heard within 200 ms of its key', async () => {
  const page = await open(browser, server.address + 'site/');
  assert.deepStrictEqual(await page.evaluate(() => [window.sound.started, window.sound.heard]), [[], []],
    'sources started and sound heard before any key');
  // A key that only moves the hand lets the page make sound; the hand makes none.
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => window.sound.contexts.length > 0 &&
    window.sound.contexts.every((context) => context.state === 'running'));
  await listen(page, 0.3);
  assert.deepStrictEqual(await page.evaluate(() => [window.sound.started, window.sound.heard]), [[], []],
    'sources started and sound heard before the first throw');

  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.sound.heard.length > 0);
  const [pressed, started, heard] = await page.evaluate(() =>
    [window.keydownAt, window.sound.started, window.sound.heard[0]]);
  assert.strictEqual(started.length, 1, 'one sound started for the throw');
  assert.ok(started[0].at >= pressed && !started[0].loops, 'the throw sound started after its key');
  const delay = heard - pressed;
  console.log(`sound: the throw started ${(started[0].at - pressed).toFixed(0)} ms and heard ${delay.toFixed(0)} ms after its key`);
  assert.ok(delay >= 0 && delay <= 200, `heard ${delay.toFixed(0)} ms after the key`);
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

test('a touch held on the right zone moves the hand right', async () => {
  const context = await browser.newContext({ hasTouch: true });
  const page = await open(context, server.address + 'site/');
  const start = await handX(page);
  const zone = await page.locator('#right').boundingBox();
  const touchPoints = [{ x: zone.x + zone.width / 2, y: zone.y + zone.height / 2 }];
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
  await waitInPage(page, ([mask, y, from]) => window.spriteAt(mask, from, edge, y, y + 1),
    [native.hand, handRow(), start + 20]);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const rested = await restingHandX(page);
  assert.ok(rested >= start + 20, `the hand went from ${start} to ${rested}`);
  await context.close();
});

// Installed in a page before it loads: a stand-in for the browser's
// gamepads, one standard pad (17 buttons, 4 axes) at index 0, plugged in
// from the start or not; the test holds its buttons and plugs it in.
function installStandInPad(pluggedIn) {
  const pad = {
    id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, mapping: 'standard', connected: true, timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  window.standInPad = {
    pluggedIn,
    hold(button, held) {
      pad.buttons[button] = { pressed: held, touched: held, value: held ? 1 : 0 };
      pad.timestamp = performance.now();
    },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, value: () => [window.standInPad.pluggedIn ? pad : null, null, null, null],
  });
}

const padButton = { a: 0, start: 9, dpadRight: 15 };

async function holdPadButton(page, button, held) {
  await page.evaluate(([button, held]) => window.standInPad.hold(button, held), [button, held]);
}

test('a standard gamepad plays as on the desktop: the d-pad moves without throwing, A throws, Start ends the game', async () => {
  const context = await browser.newContext();
  await context.addInitScript(installStandInPad, true);
  const page = await open(context, server.address + 'site/');
  const start = await handX(page);
  await holdPadButton(page, padButton.dpadRight, true);
  await waitInPage(page, ([mask, y, from]) => window.spriteAt(mask, from, edge, y, y + 1),
    [native.hand, handRow(), start + 20]);
  assert.strictEqual(await page.evaluate(([mask, top]) => window.spriteAt(mask, 0, edge, 0, top),
    [native.bulb, handRow() - 10]), null, 'no bulb thrown by the d-pad');
  await holdPadButton(page, padButton.dpadRight, false);

  await holdPadButton(page, padButton.a, true);
  await waitInPage(page, ([mask, top]) => window.spriteAt(mask, 0, edge, 0, top), [native.bulb, handRow() - 10]);
  await holdPadButton(page, padButton.a, false);

  await holdPadButton(page, padButton.start, true);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('The game has ended'));
  assert.deepStrictEqual(page.errors, []);
  await context.close();
});

test('a gamepad plugged in after the page started plays too', async () => {
  const context = await browser.newContext();
  await context.addInitScript(installStandInPad, false);
  const page = await open(context, server.address + 'site/');
  const start = await handX(page);
  await page.evaluate(() => { window.standInPad.pluggedIn = true; });
  await holdPadButton(page, padButton.dpadRight, true);
  await waitInPage(page, ([mask, y, from]) => window.spriteAt(mask, from, edge, y, y + 1),
    [native.hand, handRow(), start + 20]);
  assert.deepStrictEqual(page.errors, []);
  await context.close();
});

// Phones held sideways and upright, with touch: what must be in view.
for (const [width, height] of [[844, 390], [390, 844]]) {
  test(`a ${width}x${height} touch screen shows the picture, the zones and the lines whole, the picture at 1x`, async () => {
    const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, isMobile: true });
    const page = await open(context, server.address + 'site/');
    const seen = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect().toJSON();
      return {
        boxes: ['#canvas', '.zone', '#controls', '#status'].flatMap((selector) =>
          [...document.querySelectorAll(selector)].map((element) => ({ selector, ...box(element) }))),
        scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
        how: document.getElementById('how').textContent,
        fullscreenOffered: document.fullscreenEnabled && !document.getElementById('fullscreen').hidden,
      };
    });
    for (const box of seen.boxes) {
      assert.ok(box.width > 0 && box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
        `${box.selector} at ${box.left},${box.top} to ${box.right},${box.bottom}`);
    }
    assert.deepStrictEqual(seen.scroll, [width, height], 'nothing to scroll to');
    const picture = seen.boxes.find((box) => box.selector === '#canvas');
    assert.deepStrictEqual([picture.width, picture.height], native.screen, 'twice the size fits neither way');
    assert.match(seen.how, /^Hold .* to move the hand, tap throw to throw/);
    assert.ok(seen.fullscreenOffered, 'the fullscreen button');
    if (process.env.VANTRELLE_SCREENSHOT) {
      await page.screenshot({ path: path.join(path.dirname(process.env.VANTRELLE_SCREENSHOT), `phone-${width}x${height}.png`) });
    }
    await context.close();
  });
}

test('two fingers: a throw tapped while the other finger holds right, which stays held', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  const page = await open(context, server.address + 'site/');
  const start = await handX(page);
  // What the page tells the game of its zones, in order: [zone, held]. (The
  // program's export puts its own function in its place when first called.)
  await page.evaluate(() => {
    let touch = Module._vantrelle_touch;
    window.zonesTold = [];
    Object.defineProperty(Module, '_vantrelle_touch', {
      get: () => (zone, held) => { window.zonesTold.push([zone, held]); touch(zone, held); },
      set: (own) => { touch = own; },
    });
  });
  const middle = async (selector) => {
    const zone = await page.locator(selector).boundingBox();
    return { x: zone.x + zone.width / 2, y: zone.y + zone.height / 2 };
  };
  const right = { ...(await middle('#right')), id: 1 };
  const throwing = { ...(await middle('#throw')), id: 2 };
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [right] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [right, throwing] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [throwing] });
  await waitInPage(page, ([mask, top]) => window.spriteAt(mask, 0, edge, 0, top), [native.bulb, handRow() - 10]);
  assert.ok((await handX(page)) > start, 'the hand moved right');
  assert.deepStrictEqual(await page.evaluate(() => window.zonesTold), [[1, 1], [0, 1], [0, 0]]);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [right] });
  assert.deepStrictEqual(await page.evaluate(() => window.zonesTold.slice(3)), [[1, 0]]);
  assert.deepStrictEqual(page.errors, []);
  await context.close();
});

// A PNG's width and height, from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the page can be installed: its manifest names the game, its icons, sideways and fullscreen', async () => {
  const page = await open(browser, server.address + 'site/');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.context().newCDPSession(page);
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepStrictEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.deepStrictEqual([manifest.name, manifest.display, manifest.orientation], ['Vantrelle', 'fullscreen', 'landscape']);
  const sizes = manifest.icons.map((icon) => {
    assert.strictEqual(pngSize(path.join(site, icon.src)), icon.sizes, icon.src);
    return icon.sizes;
  });
  assert.deepStrictEqual(sizes.sort(), ['192x192', '512x512']);
  // A test's browser context is an incognito one, where nothing is installed.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
  await page.close();
});

test('after one visit the game starts and plays with no network; a rebuilt site is fetched on the next visit', async () => {
  const folder = path.join(work, 'offline');
  fs.cpSync(site, folder, { recursive: true });
  let own = await startServer(folder);
  const context = await browser.newContext();
  const page = await open(context, own.address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const firstVersion = await page.evaluate(async () => (await caches.keys()).join());
  await own.stop();

  await page.reload();
  const [x, y] = native.hand_start;
  await waitInPage(page, ([mask, x, y]) => window.spriteAt(mask, x, x + 1, y, y + 1), [native.hand, x, y]);
  await page.keyboard.down('ArrowRight');
  await waitInPage(page, ([mask, y, from]) => window.spriteAt(mask, from, edge, y, y + 1), [native.hand, y, x + 20]);
  await page.keyboard.up('ArrowRight');

  // The site rebuilt with a change, served again where it was.
  const changed = fs.readFileSync(path.join(folder, 'index.html'), 'utf8').replace('</head>', '<meta name="build" content="2">\n</head>');
  fs.writeFileSync(path.join(folder, 'index.html'), changed);
  execFileSync(process.env.VANTRELLE_STAMP_SERVICE_WORKER, [folder]);
  own = await startServer(folder, own.port);
  await page.reload();
  assert.strictEqual(await page.evaluate(() => document.querySelector('meta[name="build"]').content), '2');
  // The new build's worker takes over and keeps its own files only.
  await waitInPage(page, (old) => caches.keys().then((names) => names.length === 1 && names[0] !== old), firstVersion);
  assert.deepStrictEqual(page.errors, []);
  await context.close();
  await own.stop();
});

test('the demo page finishes the tree, says so in its title, and the music plays from then on', async () => {
  const started = Date.now();
  const page = await open(browser, server.address + 'site/?demo', true);
  // A key the game does not use lets the page make sound, as it would for a watcher.
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => document.title.startsWith('Vantrelle \u2013 finished'), null, { timeout: 90000 });
  assert.match(await page.title(), finishedTitle);
  console.log(`demo: ${await page.title()}, ${((Date.now() - started) / 1000).toFixed(1)} s after navigation`);

  // The music is the one looping sound, started in the pass that finished
  // the tree, a frame or so before the title; past the last short sound, it
  // is what is heard.
  await listen(page, 1);
  const sound = await page.evaluate(() => window.sound);
  const finished = sound.titles.find((change) => change.title.startsWith('Vantrelle \u2013 finished')).at;
  const loops = sound.started.filter((source) => source.loops);
  assert.strictEqual(loops.length, 1, 'one looping sound: the music');
  assert.ok(Math.abs(loops[0].at - finished) < 100, `the music started ${(loops[0].at - finished).toFixed(0)} ms from the title`);
  const effects = sound.started.filter((source) => !source.loops);
  assert.ok(effects.length >= 7, 'the throws and the insertions were sounded');
  const lastEffectEnds = Math.max(...effects.map((source) => source.at + source.seconds * 1000));
  assert.ok(sound.heard.some((at) => at > Math.max(finished, lastEffectEnds) + 100), 'the music is heard');
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

for (const file of missingFiles) {
  test('without ' + file + ' the page shows the line the desktop game prints', async () => {
    const expected = nativeLineWithout(file);
    const page = await browser.newPage();
    await page.goto(server.address + 'without-' + file + '/');
    await page.waitForFunction(() => document.body.className === 'failed');
    assert.strictEqual(await page.textContent('#status'), expected);
    assert.strictEqual(await page.isHidden('#canvas'), true);
    await page.close();
  });
}

test("the browser build's random numbers are the C library's for every seed", () => {
  const glibc = JSON.parse(execFileSync(process.env.VANTRELLE_RANDOM_NUMBERS, ['--glibc'], { encoding: 'utf8' }));
  const web = JSON.parse(execFileSync(process.execPath, [process.env.VANTRELLE_WEB_RANDOM_NUMBERS], { encoding: 'utf8' }));
  assert.ok(Object.keys(glibc).length >= 4, 'several seeds');
  assert.deepStrictEqual(web, glibc);
});

// Each load seeds the game's numbers from its own start, so loads that
// start at different times draw different snow and lights; a load's start
// is its own, so a few loads are sure to find two that differ.
test('loads of the page seed their snow from their own start', async () => {
  const seeds = [];
  for (let load = 0; load < 5 && new Set(seeds).size < 2; ++load) {
    const page = await open(browser, server.address + 'site/');
    seeds.push(await page.evaluate(() => Module._vantrelle_start_ticks()));
    await page.close();
  }
  assert.ok(seeds.every((seed) => seed > 0), 'every load started its game: ' + seeds);
  assert.ok(new Set(seeds).size >= 2, 'two loads seeded differently: ' + seeds);
});

test('a browser without WebAssembly gets one clear line', async () => {
  const page = await browser.newPage();
  await page.addInitScript(() => { delete window.WebAssembly; });
  await page.goto(server.address + 'site/');
  await page.waitForFunction(() => document.body.className === 'failed');
  assert.strictEqual(await page.textContent('#status'), 'This browser cannot run the game: it has no WebAssembly.');
  await page.close();
});
