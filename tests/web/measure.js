// Figures of the browser build in headless chromium, printed, never asserted:
// time from navigation to the first picture, passes a second reached (the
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
const ticksPerSecond = 100;   // the kernel's clock ticks in /proc/<pid>/stat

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
function handX(mask, y) {
  const picture = document.getElementById('canvas').getContext('2d').getImageData(0, y, 320, 40).data;
  for (let x = 0; x <= 290; x++) {
    if (mask.every(([dx, dy, r, g, b]) => {
      const at = (dy * 320 + x + dx) * 4;
      return picture[at] === r && picture[at + 1] === g && picture[at + 2] === b;
    })) return x;
  }
  return -1;
}

(async () => {
  const server = await startServer(process.env.VANTRELLE_SITE);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  const page = await browser.newPage();
  await page.addInitScript(`window.handX = ${handX.toString()};`);
  await page.goto(server.address);
  const [, y] = native.hand_start;
  const firstPicture = await page.evaluate(([mask, y]) => new Promise((done) => {
    const look = () => (window.handX(mask, y) >= 0 ? done(performance.now()) : requestAnimationFrame(look));
    look();
  }), [native.hand, y]);
  console.log(`first picture ${firstPicture.toFixed(0)} ms after navigation`);

  // The hand walks left for a measured time, a pixel a pass; the page
  // notes when the key went down and up.
  await page.evaluate(() => ['keydown', 'keyup'].forEach((type) =>
    document.addEventListener(type, (event) => { window[type + 'At'] = event.timeStamp; })));
  const start = await page.evaluate(([mask, y]) => window.handX(mask, y), [native.hand, y]);
  await page.keyboard.down('ArrowLeft');
  await page.waitForTimeout(600);
  await page.keyboard.up('ArrowLeft');
  const walk = await page.evaluate(([mask, y]) => new Promise((done) => {
    let last = -2;
    const look = () => {
      const x = window.handX(mask, y);
      if (x !== last) { last = x; requestAnimationFrame(look); return; }
      done({ x, seconds: (window.keyupAt - window.keydownAt) / 1000 });
    };
    requestAnimationFrame(look);
  }), [native.hand, y]);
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
