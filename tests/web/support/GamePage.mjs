// Drives the web build in Debian's Chromium through playwright-core: a local server for
// build/web, a browser, and a page of the game with helpers to reach its objects by path
// as the script runner does. Nothing is downloaded: the browser is the system's.
import { chromium } from 'playwright-core';

import { startServer } from '../../../scripts/web-server.mjs';

export const webFolder = process.env.SPINYARD_WEB_DIR || new URL('../../../build/web', import.meta.url).pathname;
const chromiumPath = process.env.SPINYARD_CHROMIUM || '/usr/bin/chromium';

// A stored setting as pages kept it in localStorage, one key each, before the snapshot: the
// presets below are written so, and the page moves them into its snapshot.
export function storedInt(value) {
  return 'i:' + value;
}
export function storedText(value) {
  return 's:' + value;
}

// The tagged text the page's snapshot ("spinyard:snapshot") holds for a key, or null.
export function snapshotText(page, key) {
  return page.evaluate((k) => {
    const snapshot = JSON.parse(localStorage.getItem('spinyard:snapshot') || '{"values":[]}');
    const found = snapshot.values.find(([name]) => name === 's:' + k);
    return found ? found[1] : null;
  }, key);
}

// Every setting the page's snapshot holds, as the runner's "settings" line shows them.
export function storedSettings(page) {
  return page.evaluate(() => {
    const snapshot = JSON.parse(localStorage.getItem('spinyard:snapshot') || '{"values":[]}');
    const all = {};
    for (const [key, text] of snapshot.values)
      if (key.startsWith('s:')) all[key.slice(2)] = text.startsWith('i:') ? Number(text.slice(2)) : text.slice(2);
    return all;
  });
}

export async function launch() {
  const server = await startServer(webFolder);
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    // Root (CI) has no sandbox; a test's timing must not depend on throttled background tabs.
    args: ['--no-sandbox', '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
  });
  return {
    server,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

export class GamePage {
  // settings: {key: stored text} written before the first load only (a reload or a new tab
  // keeps what the game saved). context: playwright context options (viewport, touch...). before: a script
  // the page runs before the game (a publisher's host object).
  // cpuThrottling: the CPU that many times slower (the DevTools protocol's throttling), from
  // before the page loads.
  // record: the page keeps a recording of the session (?record=1).
  static async open(session, { scene = 1, seed = 7, settings = {}, context = {}, before = null, cpuThrottling = 1,
                               record = false } = {}) {
    const browserContext = await session.browser.newContext({
      viewport: { width: 360, height: 640 },
      deviceScaleFactor: 2,
      ...context,
    });
    await browserContext.addInitScript((preset) => {
      // Once for the profile: a reload or a new tab finds what the game saved.
      if (localStorage.getItem('spinyard-test-preset')) return;
      localStorage.setItem('spinyard-test-preset', '1');
      const pad = (n) => String(n).padStart(2, '0');
      // Left "in a minute": time away counts as none however long the page takes to start, so
      // no offline-earnings window comes up.
      const at = new Date(Date.now() + 60000);
      const local = `${at.getFullYear()}-${pad(at.getMonth() + 1)}-${pad(at.getDate())} ` +
        `${pad(at.getHours())}:${pad(at.getMinutes())}:${pad(at.getSeconds())}`;
      localStorage.setItem('spinyard:leaveTime', 's:' + local);
      for (const [key, text] of Object.entries(preset)) localStorage.setItem('spinyard:' + key, text);
    }, settings);
    if (before) await browserContext.addInitScript(before);
    const query = `?scene=${scene}&seed=${seed}${record ? '&record=1' : ''}`;
    return GamePage.load(browserContext, session.server.url + query, cpuThrottling);
  }

  static async load(browserContext, url, cpuThrottling = 1) {
    const page = await browserContext.newPage();
    if (cpuThrottling > 1) {
      const cdp = await browserContext.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuThrottling });
    }
    const game = new GamePage(page, browserContext, url);
    page.on('console', (message) => {
      game.log.push(message.text());
      // The build folder has no icon (the deployed site does): the browser's own ask for one is no fault.
      const favicon = message.location().url.endsWith('/favicon.ico');
      if ((message.type() === 'warning' || message.type() === 'error') && !favicon) game.warnings.push(message.text());
    });
    page.on('pageerror', (error) => game.errors.push(error.message));
    await page.goto(url);
    await game.waitForFirstFrame();
    return game;
  }

  constructor(page, context, url) {
    this.page = page;
    this.context = context;
    this.url = url;
    this.log = [];
    this.warnings = [];   // the console's warnings and errors
    this.errors = [];
  }

  async waitForFirstFrame() {
    await this.page.waitForFunction(() => window.spinyard && (window.spinyard.firstFrameAt !== null || window.spinyard.failed),
                                    null, { timeout: 20000 });
    const failed = await this.page.evaluate(() => window.spinyard.failed);
    if (failed) throw new Error(`the page could not start the game: ${failed}\n${this.log.join('\n')}`);
  }

  async reload() {
    await this.page.reload();
    await this.waitForFirstFrame();
  }

  // The game in a new tab of the same browser profile (its storage), as a player opens it again.
  openTab() {
    return GamePage.load(this.context, this.url);
  }

  dump(path) {
    return this.page.evaluate((p) => window.spinyard.dump(p), path);
  }

  async pointOf(path) {
    const point = await this.page.evaluate((p) => window.spinyard.pointOf(p), path);
    if (!point) throw new Error(`no object "${path}" on the page`);
    return point;
  }

  // A component's fields: await game.fields('GameCtrl/LandingPoints/Point2', 'PointItem').
  async fields(path, component) {
    const node = await this.dump(path);
    if (!node) throw new Error(`no object "${path}" on the page`);
    return node.components[component];
  }

  async balance() {
    return (await this.fields('GameCtrl', 'GameCtrl')).numCoin;
  }

  // Waits until `check()` resolves truthy (game time runs in real frames here).
  async until(check, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await check();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}; the page's last lines:\n${this.log.slice(-15).join('\n')}`);
      await this.page.waitForTimeout(100);
    }
  }

  // Lets the game run `count` frames (a player's hand moves over many frames; events that
  // all land in one frame are no drag).
  frames(count = 2) {
    return this.page.evaluate((n) => new Promise((resolve) => {
      const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
      step(n);
    }), count);
  }

  // A mouse drag as a player makes it: down on one object, across, up on the other.
  async mouseDrag(fromPath, toPath) {
    const from = await this.pointOf(fromPath), to = await this.pointOf(toPath);
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    await this.frames();
    for (let i = 1; i <= 10; ++i) {
      await this.page.mouse.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
      await this.frames(1);
    }
    await this.frames();
    await this.page.mouse.up();
  }

  // The same with one finger, through the browser's touch input.
  async touchDrag(fromPath, toPath) {
    const from = await this.pointOf(fromPath), to = await this.pointOf(toPath);
    await this.touchDragBy(from, to.x - from.x, to.y - from.y, 10, 2);
  }

  // A finger dragging from `from` (page CSS pixels) by (dx, dy) in `steps` moves, one an
  // animation frame; it rests `rest` frames after touching and before lifting (0: lifted
  // while moving, a flick).
  async touchDragBy(from, dx, dy, steps, rest = 0) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
                                           { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
    await touch('touchStart', from.x, from.y);
    await this.frames(Math.max(1, rest));
    for (let i = 1; i <= steps; ++i) {
      await touch('touchMove', from.x + dx * i / steps, from.y + dy * i / steps);
      // A flick lifts right after its last move: waiting a frame here can, on a busy machine,
      // let the page see a finger at rest before it lifts.
      if (i < steps || rest > 0) await this.frames(1);
    }
    if (rest > 0) await this.frames(rest);
    await touch('touchEnd');
    await cdp.detach();
  }

  // The share of `ms` the page's main thread was busy (the DevTools protocol's TaskDuration).
  async mainThreadBusy(ms) {
    const cdp = await this.context.newCDPSession(this.page);
    await cdp.send('Performance.enable');
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const before = await taskSeconds(), start = Date.now();
    await this.page.waitForTimeout(ms);
    const busy = (await taskSeconds()) - before, wall = (Date.now() - start) / 1000;
    await cdp.detach();
    return busy / wall;
  }

  // The page as the browser shows it or hides it (another tab, the phone's home screen).
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  canvasShot() {
    return this.page.locator('#game').screenshot();
  }
}
