// The page's own tests in every browser engine players open it in
// (engines.js: chromium, firefox, webkit): the same cases, run once per
// engine. Everything waits on what the page shows, never on a fixed time.
// Each page gets, before its own scripts (from the test server, so that a
// classic WebDriver's engine gets it too), the page helpers and a note of
// every console error and warning and every uncaught error.
//
//   node --test tests/web/engines.test.js     (WebKit's needs DISPLAY: scripts/with-xvfb)
// VANTRELLE_ENGINES (optional): the engines to run, by name, comma-separated.
// The rest of the environment as web.test.js's.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { engines } = require('./engines');
const { startServerWithScript } = require('./serve');
const { installPageHelpers, waitInPage, handX, firstPicture, handPast, bulbInFlight } = require('./page-helpers');

const site = process.env.VANTRELLE_SITE;
const finishedTitle = /^Vantrelle \u2013 finished \d+\.\d\d$/;
const chosen = (process.env.VANTRELLE_ENGINES || Object.keys(engines).join(',')).split(',');

// In the page, first: its console's errors and warnings and its uncaught
// errors, kept in the page (`said`) and, for the next page of the same
// site, in its session's storage.
function noteWhatThePageSays() {
  const said = window.said = [];
  const note = (line) => said.push(line);
  ['error', 'warn'].forEach((level) => {
    const own = console[level];
    console[level] = function (...args) {
      note(level + ': ' + args.join(' '));
      return own.apply(this, args);
    };
  });
  window.addEventListener('error', (event) => note('uncaught: ' + event.message));
  window.addEventListener('unhandledrejection', (event) => note('unhandled: ' + event.reason));
}

const headScript = `(${installPageHelpers})();(${noteWhatThePageSays})();`;

// What the page said that it should not have: in the page, and what the engine saw.
async function complaints(page) {
  const said = await page.evaluate(() => window.said || ['the page has no note of what it said']);
  return [...new Set([...said, ...(page.messages || [])])];
}

let work, server, native;

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrelle-engines-'));
  native = JSON.parse(execFileSync(process.env.VANTRELLE_FIRST_PASS_POINTS,
    { cwd: process.env.VANTRELLE_NATIVE_DATA, encoding: 'utf8' }));
  server = await startServerWithScript(site, headScript);
});

after(async () => {
  if (server) await server.stop();
  fs.rmSync(work, { recursive: true, force: true });
});

// The page as it is, and, where the engine lets a script run before the
// page's own, as in a browser that cannot hand a canvas to a worker (the
// page shows the pictures itself).
const ways = [
  ['', null],
  [' (a browser that cannot hand a canvas to a worker)',
    () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; }],
];

for (const name of chosen) {
  const engine = engines[name];
  if (!engine) throw new Error('no such engine: ' + name);
  describe(name, () => {
    before(() => engine.start());
    after(() => engine.stop());

    for (const [which, prepare] of ways) {
      const skip = Boolean(prepare) && !engine.canPrepare && 'classic WebDriver runs nothing before the page';
      test('a clean load: no console error or warning, the native first picture; the arrows walk, space throws' +
        which, { skip }, async () => {
        const page = await engine.newPage(prepare);
        await page.goto(server.address);
        await firstPicture(page, native);
        const [different, shownSize, canvasSize] = await page.evaluate(async (points) => {
          const shown = await Module.shownPicture();
          const canvas = document.getElementById('canvas');
          return [points.filter(([x, y, r, g, b]) => {
            const at = (y * shown.width + x) * 4;
            return shown.data[at] !== r || shown.data[at + 1] !== g || shown.data[at + 2] !== b;
          }), [shown.width, shown.height], [canvas.width, canvas.height]];
        }, native.still);
        assert.deepStrictEqual(canvasSize, native.screen, "the game's screen");
        assert.deepStrictEqual(shownSize, native.screen, 'the picture shown');
        assert.ok(native.still.length >= 300, 'several hundred points: ' + native.still.length);
        assert.deepStrictEqual(different, [], 'points that differ from the native picture');
        assert.strictEqual(await page.title(), 'Vantrelle');
        assert.strictEqual(await page.evaluate(() => document.getElementById('status').textContent),
          'Sound starts with your first key press or touch.');

        const start = await handX(page, native);
        await page.keyDown('ArrowRight');
        await handPast(page, native, start + 10);
        await page.keyUp('ArrowRight');
        await page.keyDown(' ');
        await page.keyUp(' ');
        await bulbInFlight(page, native);
        assert.deepStrictEqual(await complaints(page), []);
        await page.close();
      });
    }

    test('the demo finishes the tree and says so in its title', async () => {
      const page = await engine.newPage();
      await page.goto(server.address + '?demo');
      await waitInPage(page, () => document.title.startsWith('Vantrelle \u2013 finished'), null, 90);
      assert.match(await page.title(), finishedTitle);
      assert.deepStrictEqual(await complaints(page), []);
      await page.close();
    });

    // WebKit's page process used to crash within a few loads of a page
    // whose main thread animates beside the game. The loop's longest frame
    // in each load (from the first picture on) is printed, a figure of a
    // machine that may be busy, not a check.
    const loads = 20, framesWatched = 60;
    test(`${loads} loads beside a main-thread animation loop: each shows its first picture and plays ` +
      `${framesWatched} frames`, { skip: name !== 'webkit' && 'the loads that crashed were WebKit\'s' }, async () => {
      const page = await engine.newPage();
      const longest = [];
      for (let load = 0; load < loads; load++) {
        await page.goto(server.address);
        await page.evaluate(() => {
          const loop = window.loop = { frames: 0, longest: 0, last: performance.now() };
          const frame = (now) => {
            loop.longest = Math.max(loop.longest, now - loop.last);
            loop.last = now;
            loop.frames++;
            requestAnimationFrame(frame);
          };
          requestAnimationFrame(frame);
        });
        await firstPicture(page, native);
        // From the first picture on: the game plays beside the loop.
        const from = await page.evaluate(() => { window.loop.longest = 0; return window.loop.frames; });
        await waitInPage(page, (until) => window.loop.frames >= until, from + framesWatched);
        longest.push(Math.round(await page.evaluate(() => window.loop.longest)));
        assert.deepStrictEqual(await complaints(page), [], 'load ' + (load + 1));
      }
      longest.sort((a, b) => a - b);
      console.log(`${name}: the main-thread loop's longest frame in a load: median ${longest[loads / 2]} ms, ` +
        `most ${longest[loads - 1]} ms, over 100 ms in ${longest.filter((ms) => ms > 100).length} of ${loads} loads`);
      await page.close();
    });

    test('after one visit the game starts and plays with no network', async () => {
      const own = await startServerWithScript(site, headScript);
      const page = await engine.newPage();
      await page.goto(own.address);
      await firstPicture(page, native);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await own.stop();
      await page.reload();
      await firstPicture(page, native);
      const start = await handX(page, native);
      await page.keyDown('ArrowRight');
      await handPast(page, native, start + 20);
      await page.keyUp('ArrowRight');
      assert.deepStrictEqual(await complaints(page), []);
      await page.close();
    });
  });
}
