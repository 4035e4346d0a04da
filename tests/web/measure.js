// Figures of the browser build in headless chromium, printed, never asserted:
// time from navigation to the first picture over five cold loads (a new
// browser each time, so no cache, compiled code or service worker is left
// from before), and where that time went; then passes a second reached (the
// hand moves a pixel a pass) and the browser's CPU while the game runs.
// Same environment as web.test.js (VANTRELLE_SITE, VANTRELLE_NATIVE_DATA,
// VANTRELLE_FIRST_PASS_POINTS).
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { startServer, chromiumFlags } = require('./serve');

const native = JSON.parse(execFileSync(process.env.VANTRELLE_FIRST_PASS_POINTS,
  { cwd: process.env.VANTRELLE_NATIVE_DATA, encoding: 'utf8' }));
const [width] = native.screen;
const ticksPerSecond = 100;   // the kernel's clock ticks in /proc/<pid>/stat
const coldLoads = 5;

// CPU seconds used so far by a process and every process below it.
function cpuSeconds(pid) {
  let ticks = 0;
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = fs.readFileSync(path.join('/proc', entry, 'stat'), 'utf8').split(') ')[1].split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(entry), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (gone) { /* ended meanwhile */ }
  }
  const walk = (id) => (children.get(id) || []).forEach((child) => { ticks += child.ticks; walk(child.pid); });
  walk(pid);
  return ticks / ticksPerSecond;
}

// In the page: the hand's x in its row, or -1.
function handX(mask, y, width) {
  const picture = document.getElementById('canvas').getContext('2d').getImageData(0, y, width, 40).data;
  const handWidth = Math.max(...mask.map((point) => point[0])) + 1;
  for (let x = 0; x + handWidth <= width; x++) {
    if (mask.every(([dx, dy, r, g, b]) => {
      const at = (dy * width + x + dx) * 4;
      return picture[at] === r && picture[at + 1] === g && picture[at + 2] === b;
    })) return x;
  }
  return -1;
}

// In the page, before it loads: notes when each step towards the first
// picture ends, by the page's clock (0 is the navigation's start). It
// watches the page from outside, through what any Emscripten page calls;
// the first picture is looked for after every animation frame's callback,
// the game's too, so it is seen in the frame that drew it.
function noteSteps([mask, y, width]) {
  const steps = window.steps = {};
  const note = (name) => { if (!(name in steps)) steps[name] = performance.now(); };
  const wrap = (owner, name, before, after) => {
    const original = owner[name];
    if (!original) return;
    owner[name] = function (...args) {
      before();
      const result = original.apply(this, args);
      if (result && result.then) result.then(after, after);
      else after();
      return result;
    };
  };
  ['instantiateStreaming', 'instantiate'].forEach((name) =>
    wrap(WebAssembly, name, () => note('wasm compile started'), () => note('wasm compiled')));
  const NativeAudioContext = window.AudioContext;
  window.AudioContext = function (...args) {
    note('audio set-up started');
    const context = new NativeAudioContext(...args);
    note('audio set up');
    return context;
  };
  window.AudioContext.prototype = NativeAudioContext.prototype;
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      const monitor = value.monitorRunDependencies;
      value.monitorRunDependencies = (left) => {
        if (monitor) monitor(left);
        if (left === 0) note('files and program ready');
      };
      const initialised = value.onRuntimeInitialized;
      value.onRuntimeInitialized = () => {
        note('main started');
        if (initialised) initialised();
      };
    },
  });
  const requestFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = function (callback) {
    return requestFrame.call(window, (time) => {
      callback(time);
      if (!('first picture' in steps) && document.getElementById('canvas').width === width &&
          window.handX(mask, y, width) >= 0) note('first picture');
    });
  };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// One load in a new browser: when each step ended and when the hand was first seen.
async function coldLoad(address) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  const page = await browser.newPage();
  await page.addInitScript(`window.handX = ${handX.toString()};`);
  await page.addInitScript(noteSteps, [native.hand, native.hand_start[1], width]);
  await page.goto(address);
  await page.waitForFunction(() => 'first picture' in window.steps);
  const steps = await page.evaluate(() => {
    const fetched = {};
    performance.getEntriesByType('resource').forEach((entry) => {
      fetched[path(entry.name) + ' asked for'] = entry.startTime;
      fetched[path(entry.name) + ' fetched'] = entry.responseEnd;
    });
    function path(address) { return new URL(address).pathname.split('/').pop(); }
    const navigation = performance.getEntriesByType('navigation')[0];
    return { 'page fetched': navigation.responseEnd, ...fetched, ...window.steps };
  });
  await browser.close();
  return steps;
}

async function firstPictureFigures(address) {
  const loads = [];
  for (let i = 0; i < coldLoads; i++) loads.push(await coldLoad(address));
  const times = loads.map((load) => load['first picture']);
  console.log(`first picture ${median(times).toFixed(0)} ms after navigation (median of ${coldLoads} cold loads: ` +
    `${times.map((t) => t.toFixed(0)).join(', ')} ms)`);
  const names = Object.keys(loads[0]).filter((name) => loads.every((load) => name in load));
  names.sort((a, b) => median(loads.map((load) => load[a])) - median(loads.map((load) => load[b])));
  for (const name of names) console.log(`  ${name}: ${median(loads.map((load) => load[name])).toFixed(0)} ms (median)`);
}

(async () => {
  const server = await startServer(process.env.VANTRELLE_SITE);
  await firstPictureFigures(server.address);

  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  const page = await browser.newPage();
  await page.addInitScript(`window.handX = ${handX.toString()};`);
  await page.addInitScript(noteSteps, [native.hand, native.hand_start[1], width]);
  await page.goto(server.address);
  const [, y] = native.hand_start;
  // Started, and done opening the sound, which can hold the game up for a moment.
  await page.waitForFunction(() => 'audio set up' in window.steps);

  // The hand walks left for a measured time, a pixel a pass; the page
  // notes when the key went down and up.
  await page.evaluate(() => ['keydown', 'keyup'].forEach((type) =>
    document.addEventListener(type, (event) => { window[type + 'At'] = event.timeStamp; })));
  const start = await page.evaluate(([mask, y, width]) => window.handX(mask, y, width), [native.hand, y, width]);
  await page.keyboard.down('ArrowLeft');
  await page.waitForTimeout(600);
  await page.keyboard.up('ArrowLeft');
  const walk = await page.evaluate(([mask, y, width]) => new Promise((done) => {
    let last = -2;
    const look = () => {
      const x = window.handX(mask, y, width);
      if (x !== last) { last = x; requestAnimationFrame(look); return; }
      done({ x, seconds: (window.keyupAt - window.keydownAt) / 1000 });
    };
    requestAnimationFrame(look);
  }), [native.hand, y, width]);
  const pixels = start - walk.x;
  console.log(`passes per second: ${(pixels / walk.seconds).toFixed(0)} (the hand walked ${pixels} px in ${walk.seconds.toFixed(3)} s)`);

  // Everything this script started: the browser's processes and the idle server.
  const seconds = 10;
  const before = cpuSeconds(process.pid);
  const began = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const used = cpuSeconds(process.pid) - before;
  console.log(`chromium's CPU while the game runs: ${((100 * used) / ((Date.now() - began) / 1000)).toFixed(1)} % of one core`);
  await browser.close();
  server.stop();
})();
