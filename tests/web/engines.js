// The three browser engines players open the page in, each from Debian's
// packages and driven the way it can be, behind one small page interface
// the tests share:
//   chromium  Debian's chromium, headless, by playwright-core
//   firefox   Debian's firefox-esr, headless, over WebDriver BiDi by puppeteer-core
//   webkit    WebKitGTK's MiniBrowser under X (DISPLAY), by Debian's
//             WebKitWebDriver, a classic WebDriver, by selenium-webdriver
// An engine's page: goto(address), reload(), evaluate(fn, arg) (fn runs in
// the page, its promise awaited), keyDown(key) and keyUp(key) (key names as
// in KeyboardEvent.key), title(), messages (the console's errors and
// warnings and the page's uncaught errors since it opened, as far as the
// driver tells them: classic WebDriver tells none) and close().
// newPage(prepare) runs `prepare` in the page before any of its own
// scripts, where the engine can (`canPrepare`); classic WebDriver cannot.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { chromiumFlags } = require('./serve');

// WebKitGTK's browser for automation, in the machine's own library folder.
function miniBrowser() {
  const found = fs.readdirSync('/usr/lib').map((folder) => path.join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser'))
    .find((file) => fs.existsSync(file));
  if (!found) throw new Error("no WebKitGTK MiniBrowser (Debian's webkit2gtk-driver installs it)");
  return found;
}

// Playwright and puppeteer share their page calls; only the way a script
// is put in before the page's own differs. A page opens in a context of its
// own (nothing kept from another page), which closes with it.
async function pageLike(context, prepare, beforePage) {
  const page = await context.newPage();
  if (prepare) await beforePage(page, prepare);
  const messages = [];
  page.on('console', (message) => {
    if (['error', 'warning', 'warn'].includes(message.type())) messages.push(message.type() + ': ' + message.text());
  });
  page.on('pageerror', (error) => messages.push('uncaught: ' + error.message));
  return {
    messages,
    goto: (address) => page.goto(address),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    keyDown: (key) => page.keyboard.down(key),
    keyUp: (key) => page.keyboard.up(key),
    title: () => page.title(),
    close: () => context.close(),
  };
}

const chromium = {
  name: 'chromium',
  canPrepare: true,
  async start() {
    const { chromium: launcher } = require('playwright-core');
    this.browser = await launcher.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  },
  async newPage(prepare) {
    return pageLike(await this.browser.newContext(), prepare, (page, script) => page.addInitScript(script));
  },
  stop() { return this.browser && this.browser.close(); },
};

const firefox = {
  name: 'firefox',
  canPrepare: true,
  async start() {
    const puppeteer = require('puppeteer-core');
    this.browser = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
      extraPrefsFirefox: {
        // Offline but for this machine: nothing asked for in the background.
        'network.dns.disableIPv6': true, 'app.update.enabled': false, 'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false, 'extensions.update.enabled': false,
        'datareporting.policy.dataSubmissionEnabled': false, 'toolkit.telemetry.enabled': false,
        'dom.serviceWorkers.enabled': true,
      },
    });
  },
  async newPage(prepare) {
    return pageLike(await this.browser.createBrowserContext(), prepare, (page, script) => page.evaluateOnNewDocument(script));
  },
  // Closing the browser removes its profile, made for it by puppeteer, once it has ended.
  stop() { return this.browser && this.browser.close(); },
};

// A free port of this machine, for a server that cannot pick its own.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// WebKitWebDriver answers its status once it listens; until then a
// connection is refused at once. Asked again as soon as it is refused.
async function driverListening(address, driver) {
  for (;;) {
    if (driver.exitCode !== null) throw new Error('WebKitWebDriver ended with ' + driver.exitCode);
    try {
      if ((await fetch(address + '/status')).ok) return;
    } catch (refused) {
      await new Promise((next) => setImmediate(next));
    }
  }
}

const webkit = {
  name: 'webkit',
  canPrepare: false,
  async start() {
    const { Builder } = require('selenium-webdriver');
    const port = await freePort();
    this.driver = spawn('/usr/bin/WebKitWebDriver', ['--port=' + port], { stdio: 'ignore' });
    const address = 'http://127.0.0.1:' + port;
    await driverListening(address, this.driver);
    this.session = await new Builder().usingServer(address).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
    }).build();
  },
  // One window: a page is the session's, opened afresh.
  async newPage() {
    const { Key } = require('selenium-webdriver');
    const session = this.session;
    const keys = { ArrowRight: Key.ARROW_RIGHT, ArrowLeft: Key.ARROW_LEFT, ' ': ' ', Shift: Key.SHIFT, Escape: Key.ESCAPE };
    await session.get('about:blank');
    return {
      messages: [],
      goto: (address) => session.get(address),
      reload: () => session.navigate().refresh(),
      // Classic WebDriver runs a function body: the function is called from it.
      evaluate: (fn, arg) => session.executeScript('return (' + fn.toString() + ')(arguments[0]);', arg === undefined ? null : arg),
      keyDown: (key) => session.actions().keyDown(keys[key]).perform(),
      keyUp: (key) => session.actions().keyUp(keys[key]).perform(),
      title: () => session.getTitle(),
      close: () => session.get('about:blank'),
    };
  },
  async stop() {
    if (this.session) await this.session.quit().catch(() => {});
    if (this.driver && this.driver.exitCode === null) {
      const ended = new Promise((done) => this.driver.on('exit', done));
      this.driver.kill();
      await ended;
    }
  },
};

module.exports = { engines: { chromium, firefox, webkit } };
