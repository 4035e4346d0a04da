// Figures of the browser build, printed, never asserted. For each site: the
// time from navigation to the first picture in headless chromium over five
// cold loads (a new browser each time, so no cache, compiled code or service
// worker is left from before, let settle before the page is opened), and
// where that time went, and in firefox and
// webkit (WebKit's needs DISPLAY: scripts/with-xvfb); Lighthouse's
// mobile figures (npm lighthouse, with Debian's chromium); then, while the
// game plays, the main thread's share of the time and its long tasks, the
// passes a second reached (the hand moves a pixel a pass) and the browser's
// CPU. Several sites are measured in turn, load by load, and printed side
// by side.
//   node tests/web/measure.js [SITE...]     (default: VANTRELLE_SITE)
// Same environment as web.test.js (VANTRELLE_SITE, VANTRELLE_NATIVE_DATA,
// VANTRELLE_FIRST_PASS_POINTS). VANTRELLE_FIGURES (optional): the figures to
// take, by name, comma-separated (chromium, firefox, webkit, lighthouse,
// playing; all by default); VANTRELLE_COLD_LOADS: cold loads per engine (5).
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { startServer, startServerWithScript, chromiumFlags } = require('./serve');
const { engines } = require('./engines');
const { waitInPage } = require('./page-helpers');

const native = JSON.parse(execFileSync(process.env.VANTRELLE_FIRST_PASS_POINTS,
  { cwd: process.env.VANTRELLE_NATIVE_DATA, encoding: 'utf8' }));
const [width] = native.screen;
const ticksPerSecond = 100;   // the kernel's clock ticks in /proc/<pid>/stat
const chosen = (process.env.VANTRELLE_FIGURES || 'chromium,firefox,webkit,lighthouse,playing').split(',');
const coldLoads = Number(process.env.VANTRELLE_COLD_LOADS || 5);
const lighthouseRuns = 3;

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

// In the page: the hand's x in its row of the picture the page shows, or -1.
async function handX(mask, y, width) {
  const shown = window.Module && Module.shownPicture && await Module.shownPicture();
  if (!shown || shown.width !== width) return -1;
  const picture = shown.data;
  const handWidth = Math.max(...mask.map((point) => point[0])) + 1;
  for (let x = 0; x + handWidth <= width; x++) {
    if (mask.every(([dx, dy, r, g, b]) => {
      const at = ((y + dy) * width + x + dx) * 4;
      return picture[at] === r && picture[at + 1] === g && picture[at + 2] === b;
    })) return x;
  }
  return -1;
}

// In the page, before it loads: notes when each step towards the first
// picture ends, by the page's clock (0 is the navigation's start). It
// watches the page from outside, through what any Emscripten page calls;
// once the game says it has started (no picture of the game's is shown
// before), the picture the page shows is looked at in every animation
// frame until the hand is seen, and the first picture is noted at the
// frame whose look saw it. Looking earlier would take the page's main
// thread while the game starts, and that time would count against the page.
// A page given `firstPictureSeen` (a binding of the driver's) calls it then,
// so that the driver need not run anything of its own in the page meanwhile.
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
      const started = value.gameStarted;
      value.gameStarted = () => {
        note('game started');
        requestAnimationFrame(lookForHand);
        if (started) started();
      };
    },
  });
  async function lookForHand() {
    const looked = performance.now();
    if (await window.handX(mask, y, width) < 0) {
      requestAnimationFrame(lookForHand);
      return;
    }
    steps['first picture'] = looked;
    if (window.firstPictureSeen) window.firstPictureSeen();
  }
}

// Until the browsers started by this process and everything below them
// have been all but idle for a tenth of a second (at most ten seconds): a
// new browser keeps working for a while (headless chromium builds its
// omnibox's popup, a page in a renderer of its own, beside each new
// window, a core busy for about a second), and a player's browser has long
// settled when the page is opened.
async function browserSettled() {
  const stretch = 0.1;
  let used = cpuSeconds(process.pid);
  for (let waited = 0; waited < 10; waited += stretch) {
    await new Promise((next) => setTimeout(next, stretch * 1000));
    const now = cpuSeconds(process.pid);
    if (now - used <= stretch / 10) return;
    used = now;
  }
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
  let pictureSeen;
  const seen = new Promise((resolve) => { pictureSeen = resolve; });
  await page.exposeFunction('firstPictureSeen', () => pictureSeen());
  await browserSettled();
  await page.goto(address);
  await seen;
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

// One load in another engine (engines.js), in a new browser, by the same
// note of the steps, put first in the page by the test server (classic
// WebDriver runs nothing before the page's own scripts): the first picture.
async function otherEngineLoad(engine, address) {
  await engine.start();
  try {
    const page = await engine.newPage();
    await browserSettled();
    await page.goto(address);
    await waitInPage(page, () => 'first picture' in window.steps);
    return await page.evaluate(() => window.steps['first picture']);
  } finally {
    await engine.stop();
  }
}

// `measure(site, run)` for every site, `runs` times, the sites in turn
// (each round starting one site further on): a machine that warms up or
// gets busy meanwhile weighs on every site alike. Each site's results, in
// the order of its runs.
async function inTurn(sites, runs, measure) {
  const results = sites.map(() => []);
  for (let run = 0; run < runs; run++) {
    for (let i = 0; i < sites.length; i++) {
      const at = (run + i) % sites.length;
      results[at].push(await measure(sites[at], run));
    }
  }
  return results;
}

// The first picture in chromium over the cold loads: its median, and
// where the time went, printed; the median is one of the site's figures.
async function firstPictureFigures(sites, figures) {
  const loaded = await inTurn(sites, coldLoads, (site) => coldLoad(site.server.address));
  loaded.forEach((loads, at) => {
    const times = loads.map((load) => load['first picture']);
    figures[at][`first picture, desktop (ms, median of ${coldLoads} cold loads)`] = median(times).toFixed(0);
    console.log(`== ${sites[at].folder}`);
    console.log(`first picture ${median(times).toFixed(0)} ms after navigation (median of ${coldLoads} cold loads: ` +
      `${times.map((t) => t.toFixed(0)).join(', ')} ms)`);
    const names = Object.keys(loads[0]).filter((name) => loads.every((load) => name in load));
    names.sort((a, b) => median(loads.map((load) => load[a])) - median(loads.map((load) => load[b])));
    for (const name of names) console.log(`  ${name}: ${median(loads.map((load) => load[name])).toFixed(0)} ms (median)`);
  });
}

// The first picture in the other engines over the cold loads: the
// median, a figure of the site. WebKit's needs DISPLAY.
async function otherEnginesFirstPicture(sites, figures) {
  for (const name of ['firefox', 'webkit'].filter((name) => chosen.includes(name))) {
    const loaded = await inTurn(sites, coldLoads, (site) => otherEngineLoad(engines[name], site.scripted.address));
    loaded.forEach((times, at) => {
      figures[at][`first picture, ${name} (ms, median of ${coldLoads} cold loads)`] = median(times).toFixed(0);
      console.log(`${sites[at].folder}: ${name}: first picture ${median(times).toFixed(0)} ms after navigation ` +
        `(${times.map((t) => t.toFixed(0)).join(', ')} ms)`);
    });
  }
}

// Lighthouse's mobile preset (a mid-range phone, simulated: a 4x slower
// CPU and slow 4G) on the page: each figure with the decimals it is printed with.
function lighthouseRun(address) {
  const report = JSON.parse(execFileSync(process.execPath, [
    require.resolve('lighthouse/cli/index.js'), address, '--quiet', '--output=json', '--output-path=stdout',
    '--only-categories=performance,best-practices', `--chrome-flags=${chromiumFlags.join(' ')}`,
  ], { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, encoding: 'utf8', maxBuffer: 256 << 20 }));
  return {
    performance: [report.categories.performance.score, 2],
    'best practices': [report.categories['best-practices'].score, 2],
    'first contentful paint (s)': [report.audits['first-contentful-paint'].numericValue / 1000, 2],
    'largest contentful paint (s)': [report.audits['largest-contentful-paint'].numericValue / 1000, 2],
    'total blocking time (ms)': [report.audits['total-blocking-time'].numericValue, 0],
    'time to interactive (s)': [report.audits.interactive.numericValue / 1000, 2],
    'transferred (KiB)': [report.audits['total-byte-weight'].numericValue / 1024, 0],
    'main-thread work (s)': [report.audits['mainthread-work-breakdown'].numericValue / 1000, 1],
  };
}

// Lighthouse run three times on each site: the median of each figure.
async function lighthouseFigures(sites, figures) {
  const ran = await inTurn(sites, lighthouseRuns, (site) => lighthouseRun(site.server.address));
  ran.forEach((runs, at) => {
    for (const name of Object.keys(runs[0])) {
      const value = median(runs.map((run) => run[name][0]));
      figures[at][`Lighthouse mobile: ${name} (median of ${lighthouseRuns})`] = value.toFixed(runs[0][name][1]);
    }
  });
}

// While the game plays by itself (snow falling, the meter and the clock
// running): the share of the time the page's main thread spends on tasks,
// by Chromium's own count, the longest of those tasks (and how many took
// 50 ms or more), the passes a second (the hand walks a pixel a pass) and
// the browser's CPU.
async function playFigures(address, figures) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  const page = await browser.newPage();
  await page.addInitScript(`window.handX = ${handX.toString()};`);
  await page.addInitScript(noteSteps, [native.hand, native.hand_start[1], width]);
  await page.goto(address);
  const [, y] = native.hand_start;
  await page.waitForFunction(() => 'first picture' in window.steps);
  // A key opens the sound (which can hold the game up for a moment), and
  // the page keeps its files for offline play: both are done before measuring.
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => 'audio set up' in window.steps);
  await page.evaluate(() => navigator.serviceWorker.ready);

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
    const look = async () => {
      const x = await window.handX(mask, y, width);
      if (x !== last) { last = x; requestAnimationFrame(look); return; }
      done({ x, seconds: (window.keyupAt - window.keydownAt) / 1000 });
    };
    requestAnimationFrame(look);
  }), [native.hand, y, width]);
  figures['passes per second'] = ((start - walk.x) / walk.seconds).toFixed(0);

  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  await page.evaluate(() => {
    window.tasks = [];
    new PerformanceObserver((list) => window.tasks.push(...list.getEntries().map((entry) => entry.duration)))
      .observe({ entryTypes: ['longtask'] });
  });
  const seconds = 10;
  const [cpuBefore, tasksBefore, began] = [cpuSeconds(process.pid), await taskSeconds(), Date.now()];
  await page.waitForTimeout(seconds * 1000);
  const [cpuUsed, tasksUsed, wall] = [cpuSeconds(process.pid) - cpuBefore, (await taskSeconds()) - tasksBefore,
    (Date.now() - began) / 1000];
  const longTasks = await page.evaluate(() => window.tasks);
  figures["playing: the page's main thread busy (%)"] = ((100 * tasksUsed) / wall).toFixed(1);
  figures['playing: long tasks (50 ms or more)'] = `${longTasks.length}` +
    (longTasks.length ? `, the longest ${Math.max(...longTasks).toFixed(0)} ms` : '');
  figures["playing: chromium's CPU (% of one core)"] = ((100 * cpuUsed) / wall).toFixed(1);
  await browser.close();
}

// The figures of each site given (by default VANTRELLE_SITE's), side by
// side, each measured in turn with the others: sites measured in one run
// on one machine compare.
(async () => {
  const folders = process.argv.length > 2 ? process.argv.slice(2) : [process.env.VANTRELLE_SITE];
  const headScript = `window.handX = ${handX.toString()};(${noteSteps.toString()})(${JSON.stringify([native.hand, native.hand_start[1], width])});`;
  const sites = [];
  const figures = folders.map(() => ({}));
  try {
    for (const folder of folders) {
      sites.push({ folder, server: await startServer(folder), scripted: await startServerWithScript(folder, headScript) });
    }
    if (chosen.includes('chromium')) await firstPictureFigures(sites, figures);
    await otherEnginesFirstPicture(sites, figures);
    if (chosen.includes('lighthouse')) await lighthouseFigures(sites, figures);
    if (chosen.includes('playing')) {
      for (const [at, site] of sites.entries()) await playFigures(site.server.address, figures[at]);
    }
  } finally {
    for (const site of sites) {
      await site.server.stop();
      await site.scripted.stop();
    }
  }
  const names = Object.keys(figures[0]);
  const column = Math.max(...names.map((name) => name.length));
  if (folders.length > 1) console.log(`${''.padEnd(column)}  ${folders.join('  |  ')}`);
  for (const name of names) console.log(`${name.padEnd(column)}  ${figures.map((site) => site[name]).join('  |  ')}`);
})();
