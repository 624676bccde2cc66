// The web build in a real Chromium: the page starts and draws, a player's pointer merges
// spinners, progress survives a reload, a hidden page pays nothing, a phone plays by touch,
// and the browser draws the game as the desktop does. ctest runs each test on its own
// (SPINYARD_WEB_TEST names it); `node --test tests/web/` runs them all.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { GamePage, snapshotText, storedInt, storedSettings, storedText } from './support/GamePage.mjs';
import { launchedForTheseTests, namedTests } from './support/NamedTests.mjs';

const points = 'GameCtrl/LandingPoints/';
// Past the tutorial, so its panels and hand stay out of the way.
const played = { isHelp: storedInt(5) };

const { browserTest, endOfTests } = namedTests();
const session = launchedForTheseTests();

// The game settled: its first payment made (drags start after it, as a player's would).
async function settled(game) {
  await game.until(async () => Number(await game.balance()) > 0, 'the first payment');
  return game;
}

// The earnings for time away come up 0.3 s after the game scene starts, when there are any.
async function closeOfflineEarnings(game) {
  const shown = async () => (await game.dump('Gain/GainWindow'))?.active;
  try {
    await game.until(shown, 'the earnings window', 1500);
  } catch {
    return;   // no time away worth paying
  }
  const close = await game.pointOf('Gain/GainWindow/GainCloseBtn');
  await game.page.mouse.click(close.x, close.y);
  await game.until(async () => !(await game.dump('Gain/GainWindow')).active, 'the earnings window closed');
}

async function pointState(game, id) {
  return (await game.fields(points + 'Point' + id, 'PointItem')).isHaveItem;
}

browserTest('the page loads and draws the front canvas', async () => {
  const game = await GamePage.open(session, { scene: 0 });
  assert.equal(await game.page.isHidden('#loading'), true, 'the loading indicator goes with the first frame');
  const start = await game.dump('StartBtn');
  assert.ok(start && start.active, 'the front canvas shows its start button');
  // Drawn, not blank: the canvas shows many colours.
  const colours = await game.page.evaluate(() => {
    const canvas = document.getElementById('game');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const c = copy.getContext('2d');
    c.drawImage(canvas, 0, 0);
    const data = c.getImageData(0, 0, copy.width, copy.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | data[i + 2] >> 4);
    return seen.size;
  });
  assert.ok(colours > 50, `the front canvas is drawn (${colours} colours)`);
  assert.deepEqual(game.errors, []);
  // A normal load, a touch (sound starts) and a second of play: the console stays clean.
  await game.page.mouse.click(20, 20);
  await game.until(async () => (await game.page.evaluate(() => window.spinyard.sound())).pulls > 20, 'the sound playing');
  assert.deepEqual(game.warnings, [], 'no console warning or error');
});

browserTest('a pointer drag of one level-1 spinner onto another merges them', async () => {
  const game = await settled(await GamePage.open(session, { settings: { ...played, Point_1: storedInt(1), Point_2: storedInt(1) } }));
  await game.mouseDrag(points + 'Point1/Spinner', points + 'Point2/Spinner');
  await game.until(async () => (await pointState(game, 2)) === 2, 'the merge into level 2');
  assert.equal(await pointState(game, 1), -1, 'the dragged spinner is gone');
  assert.deepEqual(game.errors, []);
});

browserTest('a reload or a closed tab brings back the board and the balance', async () => {
  const game = await GamePage.open(session, {
    settings: { ...played, Point_1: storedInt(5), Point_3: storedInt(3), numCoin: storedText('1000') },
  });
  // A payment or two on top of the stored balance, then the page is reloaded.
  await game.until(async () => Number(await game.balance()) > 1000, 'a payment');
  await game.mouseDrag(points + 'Point3/Spinner', points + 'Point4');
  await game.until(async () => (await pointState(game, 4)) === 3, 'the spinner moved');
  const before = Number(await game.balance());
  await game.reload();
  assert.equal(await pointState(game, 1), 5);
  assert.equal(await pointState(game, 3), -1);
  assert.equal(await pointState(game, 4), 3);
  const after = Number(await game.balance());
  assert.ok(after >= before, `the balance is kept (${before} before the reload, ${after} after)`);

  // The tab closed as a player closes it, the game opened again in a new one. The reload was
  // time away: its earnings window may be up, and a player closes it first.
  await closeOfflineEarnings(game);
  await game.mouseDrag(points + 'Point4/Spinner', points + 'Point2');
  await game.until(async () => (await pointState(game, 2)) === 3, 'the spinner moved again');
  const beforeClosing = Number(await game.balance());
  await game.page.close({ runBeforeUnload: true });
  const again = await game.openTab();
  assert.equal(await pointState(again, 2), 3);
  assert.equal(await pointState(again, 4), -1);
  const reopened = Number(await again.balance());
  assert.ok(reopened >= beforeClosing, `the balance is kept across a closed tab (${beforeClosing} before, ${reopened} after)`);
});

// A tab that goes while the page is saving a merge: the browser takes one more write, then no
// more (the page is gone). The next tab finds the board before the merge or after it, whole:
// never one spinner in two places or a spinner lost.
browserTest('a tab closed in the middle of a save keeps the board whole', async () => {
  const game = await settled(await GamePage.open(session, {
    settings: { ...played, Point_1: storedInt(4), Point_2: storedInt(4), numCoin: storedText('500') },
    before: () => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (window.writesLeft !== undefined && window.writesLeft-- <= 0) throw new Error('the tab is closing');
        return setItem.call(this, key, value);
      };
    },
  }));
  await game.page.evaluate(() => { window.writesLeft = 1; });
  await game.mouseDrag(points + 'Point1/Spinner', points + 'Point2/Spinner');
  await game.until(async () => (await pointState(game, 2)) === 5, 'the merge into level 5');
  await game.page.close({ runBeforeUnload: true });
  const again = await game.openTab();
  const board = [await pointState(again, 1), await pointState(again, 2)];
  assert.ok(JSON.stringify(board) === '[4,4]' || JSON.stringify(board) === '[-1,5]',
            `the board before or after the merge, not a mix of the two (${JSON.stringify(board)})`);
  assert.deepEqual(again.errors, []);
});

// The long form runs in bench/kill_campaign.sh (SPINYARD_PAGE_KILLS=200): the page's renderer is
// killed at a random moment of a merge the player drags, as the system ends a tab it needs the
// memory of. The next tab finds the board before the merge or after it, never a mix.
browserTest('a renderer killed at any moment of a merge leaves the board before or after it', async () => {
  const kills = Number(process.env.SPINYARD_PAGE_KILLS || 2);
  let afterTheMerge = 0;
  for (let k = 0; k < kills; ++k) {
    const game = await settled(await GamePage.open(session, { settings: { ...played, Point_1: storedInt(3), Point_2: storedInt(3) } }));
    const drag = game.mouseDrag(points + 'Point1/Spinner', points + 'Point2/Spinner').catch(() => {});   // cut by the crash
    await new Promise((resolve) => setTimeout(resolve, Math.random() * 1200));
    // The renderer goes at once: no unload, no last save. The crash command itself gets no answer.
    const crashed = new Promise((resolve) => game.page.once('crash', resolve));
    (await game.context.newCDPSession(game.page)).send('Page.crash').catch(() => {});
    await crashed;
    await drag;
    const again = await game.openTab();
    const board = JSON.stringify([await pointState(again, 1), await pointState(again, 2)]);
    assert.ok(board === '[3,3]' || board === '[-1,4]', `kill ${k}: the board before or after the merge (${board})`);
    afterTheMerge += board === '[-1,4]';
    await game.context.close();
  }
  console.log(`page kills: ${kills}, of them after the merge: ${afterTheMerge}`);
});

browserTest('a running boost goes on across a reload from the time it had left', async () => {
  const game = await GamePage.open(session, { settings: { ...played, boostLeftMs: storedInt(200000) } });
  const boost = () => game.fields('GameCtrl', 'GameCtrl');
  await game.until(async () => (await boost()).boostSecondsLeft < 199, 'the boost counting down');
  const before = (await boost()).boostSecondsLeft;
  await game.reload();
  const after = await boost();
  assert.equal(after.addition, 2, 'still doubling');
  // What ran between the reading and the unload is gone, no more: not a fresh boost, not none.
  assert.ok(after.boostSecondsLeft <= before && after.boostSecondsLeft > before - 20,
            `the time left is kept (${before} s before the reload, ${after.boostSecondsLeft} s after)`);
});

browserTest('a hidden page stops payments and a shown page resumes them', async () => {
  const game = await settled(await GamePage.open(session, { settings: { ...played, Point_1: storedInt(10), Point_2: storedInt(10) } }));
  await game.setHidden(true);
  const hiddenAt = await game.balance();
  assert.equal(await snapshotText(game.page, 'numCoin'), 's:' + hiddenAt, 'hiding the page saves the balance');
  await game.page.waitForTimeout(4000);   // more than one payment period
  assert.equal(await game.balance(), hiddenAt, 'nothing is paid while hidden');
  await game.setHidden(false);
  await game.until(async () => Number(await game.balance()) > Number(hiddenAt), 'a payment once shown', 8000);
});

browserTest('a page opened in a background tab waits until it is shown', async () => {
  const context = await session.browser.newContext();
  await context.addInitScript(() => {
    window.shown = false;
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (window.shown ? 'visible' : 'hidden') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => !window.shown });
  });
  const page = await context.newPage();
  await page.goto(`${session.server.url}?scene=1`);
  await page.waitForFunction(() => window.spinyard && window.spinyard.app && window.spinyard.app() !== 0);
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.spinyard.firstFrameAt), null, 'no frame runs while hidden');
  await page.evaluate(() => {
    window.shown = true;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => window.spinyard.firstFrameAt !== null, null, { timeout: 10000 });
  await context.close();
});

browserTest('a phone-sized touch screen plays a tap and a drag', async () => {
  const game = await GamePage.open(session, {
    settings: { ...played, Point_1: storedInt(0), Point_2: storedInt(2), Point_3: storedInt(2) },
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  await settled(game);
  const size = await game.page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  assert.deepEqual(size, [780, 1688], 'the canvas has two pixels to a CSS pixel, not the screen\'s three');

  const box = await game.pointOf(points + 'Point1/Box');
  await game.page.touchscreen.tap(box.x, box.y);
  await game.until(async () => (await pointState(game, 1)) === 1, 'the tapped box opens into a spinner');

  await game.touchDrag(points + 'Point2/Spinner', points + 'Point3/Spinner');
  await game.until(async () => (await pointState(game, 3)) === 3, 'the touch merge into level 3');
  assert.equal(await pointState(game, 2), -1);
  const page = await game.page.evaluate(() => ({ scroll: window.scrollY + window.scrollX, zoom: window.visualViewport.scale }));
  assert.deepEqual(page, { scroll: 0, zoom: 1 }, 'playing neither scrolls nor zooms the page');
  assert.deepEqual(game.errors, []);
});

// A shell control's size on the page: its rectangle (or the gear's collider) in design units,
// its caption's font size, both in CSS pixels by the page's own mapping of design space.
async function cssPerDesignUnit(game, a, b) {
  const [pa, pb] = [await game.pointOf(a), await game.pointOf(b)];
  const [da, db] = [await game.dump(a), await game.dump(b)];
  return Math.abs(pa.y - pb.y) / Math.abs(da.pos[1] - db.pos[1]);
}

function findText(node) {
  if (node.components.Text) return node.components.Text;
  for (const child of node.children) {
    const found = findText(child);
    if (found) return found;
  }
  return null;
}

async function shellControlSize(game, path, root, scale) {
  const node = await game.dump(path);
  assert.ok(node?.active, `${path} is shown`);
  const canvasScale = root ? (await game.fields(root, 'Scaler')).scaleFactor : 1;
  const area = node.components.Rect ?? { width: node.components.BoxCollider2D.size[0], height: node.components.BoxCollider2D.size[1] };
  const text = findText(node);
  return {
    path,
    width: area.width * canvasScale * scale,
    height: area.height * canvasScale * scale,
    font: text ? (text.drawnFontSize ?? text.fontSize) * canvasScale * scale : null,
  };
}

browserTest('every shell button is finger-sized on a phone held upright', async () => {
  // A publisher's host that shows no ad of its own (the dev host's would cover the panels).
  const game = await GamePage.open(session, {
    scene: 0,
    settings: played,
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    before: () => { window.spinyardHost = {}; },
  });
  const out = process.env.SPINYARD_OUT_DIR || fs.mkdtempSync('/tmp/spinyard-web-');
  fs.mkdirSync(out, { recursive: true });
  const measured = [];
  const tap = async (path) => {
    const at = await game.pointOf(path);
    await game.page.touchscreen.tap(at.x, at.y);
  };
  const shown = (path) => game.until(async () => (await game.dump(path))?.active, `${path} shown`);
  // Design units to CSS pixels, by two objects of the start scene far apart.
  const scale = await cssPerDesignUnit(game, 'StartBtn', 'Orv_Canvas/HomePanel');
  const measure = async (root, ...paths) => {
    for (const path of paths) measured.push(await shellControlSize(game, path, root, scale));
  };

  await measure('Orv_Canvas', 'StartBtn');
  await tap('StartBtn');
  await shown('ContinueBtn');
  await measure('Orv_Canvas', 'ContinueBtn');
  await tap('ContinueBtn');
  await game.until(async () => !(await game.dump('Orv_Canvas/PausePanel')).active, 'the game');

  await measure(null, 'SettingBtn');
  await tap('SettingBtn');
  await shown('SettingView');
  const card = 'SettingCanvas/SettingView/Card/';
  await measure('SettingCanvas', card + 'BGMToggle', card + 'Orv_LogOutButton', card + 'Orv_MoreGameManager', card + 'Orv_PolicyManager', card + 'CloseBtn');
  fs.writeFileSync(path.join(out, 'phone-settings.png'), await game.canvasShot());
  await tap(card + 'Orv_LogOutButton');
  await shown('SettingView/LogOutConfirm');
  await measure('SettingCanvas', 'SettingView/LogOutConfirm/Card/ConfirmBtn', 'SettingView/LogOutConfirm/Card/CancelBtn');
  await tap('SettingView/LogOutConfirm/Card/CancelBtn');
  await tap(card + 'CloseBtn');
  await game.until(async () => !(await game.dump('SettingCanvas/SettingView')).active, 'the settings closed');

  await game.page.evaluate(() => window.spinyard.message('Orv_PausePanelManager', 'ShowTip', '健康游戏提醒：请合理安排游戏时间。'));
  await shown('Orv_PausePanelManager/TipPanel');
  await measure('Orv_PausePanelManager', 'Orv_PausePanelManager/TipPanel/Button');
  fs.writeFileSync(path.join(out, 'phone-tip.png'), await game.canvasShot());
  await tap('Orv_PausePanelManager/TipPanel/Button');
  await shown('Orv_PausePanelManager/Orv_PausePanel');
  await measure('Orv_PausePanelManager', 'Orv_PausePanelManager/Orv_PausePanel/Button');
  const resume = async () => (await game.fields('Orv_PausePanelManager/Orv_PausePanel/Button', 'Button')).interactable;
  await game.until(resume, '继续游戏 taking taps after its lock');
  await game.frames(3);
  fs.writeFileSync(path.join(out, 'phone-pause.png'), await game.canvasShot());

  for (const m of measured) {
    assert.ok(m.width >= 44 && m.height >= 44, `${m.path}: ${m.width.toFixed(1)} x ${m.height.toFixed(1)} CSS px`);
    if (m.font !== null) assert.ok(m.font >= 14, `${m.path}: text of ${m.font.toFixed(1)} px`);
  }
  assert.deepEqual(game.errors, []);
});

browserTest('a flick on the store list carries it on after the finger lifts', async () => {
  // A publisher's host that shows no ad of its own (the dev host's would cover the store).
  const game = await GamePage.open(session, {
    settings: { ...played, MaxID: storedInt(30) },
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    before: () => { window.spinyardHost = {}; },
  });
  const store = await game.pointOf('StoreBtn');
  await game.page.touchscreen.tap(store.x, store.y);
  await game.until(async () => (await game.dump('StoreWindow'))?.active, 'the store open');
  const rows = 'StoreWindow/GoodsList/GoodsScrollView';
  const top = async () => (await game.dump(rows)).pos[1];
  const start = await top();
  await game.touchDragBy(await game.pointOf(rows + '/Goods_6'), 0, -120, 6);
  const lifted = await top();
  assert.ok(lifted > start, `the rows follow the finger (${start} to ${lifted})`);
  const list = async () => (await game.fields('StoreWindow/GoodsList', 'ScrollView'));
  await game.until(async () => (await list()).scrollSpeed === 0, 'the list at rest');
  const rest = await top();
  // On a busy machine the fling may be over before the position after the lift is read: the
  // list says what speed the lift gave it.
  const { liftSpeed, pastEnd } = await list();
  assert.ok(liftSpeed > 300, `the lift flung the list on (${liftSpeed} units a second)`);
  assert.ok(rest >= lifted, `the list went on the way it was flung (${lifted} to ${rest})`);
  assert.equal(pastEnd, 0, 'at rest inside its ends');
  assert.deepEqual(game.errors, []);
});

browserTest('the first touch starts the sound and a hidden page silences it', async () => {
  const game = await GamePage.open(session, { scene: 0 });   // the front canvas plays the music
  const sound = () => game.page.evaluate(() => window.spinyard.sound());
  await game.page.waitForTimeout(300);
  assert.equal((await sound()).state, 'not started', 'browsers allow no sound before a touch');
  await game.page.mouse.click(20, 20);
  await game.until(async () => {
    const now = await sound();
    return now.state === 'running' && now.peak > 0.02;
  }, 'the music playing');
  assert.equal((await sound()).through, 'worklet', 'mixed for an AudioWorklet where the browser has one');
  await game.setHidden(true);
  await game.until(async () => (await sound()).state === 'suspended', 'the sound suspended');
  const pulls = (await sound()).pulls;
  await game.page.waitForTimeout(500);
  assert.equal((await sound()).pulls, pulls, 'nothing is mixed while hidden');
  await game.setHidden(false);
  await game.until(async () => (await sound()).pulls > pulls, 'the sound going on once shown');
});

// The publisher's page holds the game through window.spinyard while its own ad plays.
browserTest('the publisher mutes and pauses the game', async () => {
  const game = await GamePage.open(session, { scene: 0, settings: played });
  const sound = () => game.page.evaluate(() => window.spinyard.sound());
  const heard = async () => (await sound()).peak > 0.02;
  // Silence is several buffers in a row without a sample.
  const silent = async () => {
    const first = await sound();
    await game.until(async () => (await sound()).pulls > first.pulls + 3, 'buffers played');
    return (await sound()).peak === 0;
  };
  // Into the game as a player goes, the first touch starting the sound: the music.
  const tap = async (path) => {
    await game.until(async () => (await game.dump(path))?.active, path);
    const at = await game.pointOf(path);
    await game.page.mouse.click(at.x, at.y);
  };
  await tap('StartBtn');
  await tap('ContinueBtn');
  await game.until(heard, 'the music playing');

  await game.page.evaluate(() => window.spinyard.setMuted(true));
  await game.until(silent, 'the muted page silent');
  await game.page.evaluate(() => window.spinyard.setMuted(false));
  await game.until(heard, 'the music again once unmuted');

  const sdk = async () => (await game.fields('SDK', 'SDK'));
  await game.page.evaluate(() => window.spinyard.setPaused(true));
  await game.until(silent, 'the paused page silent');
  assert.equal((await sdk()).timeScale, 0, 'game time stops');
  await game.page.evaluate(() => window.spinyard.setPaused(false));
  await game.until(heard, 'the music again once resumed');
  assert.deepEqual((await sdk()).timeHolds, [], 'the pause lets go of game time');
  assert.deepEqual(game.errors, []);
});

// iOS suspends a page's audio context on its own (a call, the screen locked); the next touch
// brings the sound back.
browserTest('a suspended sound resumes at the next touch', async () => {
  const keepContexts = () => {
    const Original = window.AudioContext;
    window.madeContexts = [];
    window.AudioContext = class extends Original {
      constructor(...args) {
        super(...args);
        window.madeContexts.push(this);
      }
    };
  };
  const game = await GamePage.open(session, { scene: 0, before: keepContexts });
  const state = async () => (await game.page.evaluate(() => window.spinyard.sound())).state;
  await game.page.mouse.click(20, 20);
  await game.until(async () => (await state()) === 'running', 'the sound started');
  await game.page.evaluate(() => window.madeContexts[0].suspend());
  await game.until(async () => (await state()) === 'suspended', 'the browser suspending the sound');
  await game.page.mouse.click(20, 20);
  await game.until(async () => (await state()) === 'running', 'the sound running again');
  assert.equal(await game.page.evaluate(() => window.madeContexts.length), 1, 'the same context, not a new one');
});

// How many rows of the page, at its top and at its bottom, are one dark colour from edge to
// edge (a letterbox band), from a screenshot of the whole page.
async function darkBandRows(game) {
  const shot = (await game.page.screenshot()).toString('base64');
  return game.page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const c = canvas.getContext('2d');
    c.drawImage(bitmap, 0, 0);
    const { data, width, height } = c.getImageData(0, 0, bitmap.width, bitmap.height);
    const dark = (y) => {
      for (let x = 0; x < width; x += 3) {
        const i = 4 * (y * width + x);
        if (data[i] + data[i + 1] + data[i + 2] > 60) return false;
      }
      return true;
    };
    let top = 0, bottom = 0;
    while (top < height && dark(top)) ++top;
    while (bottom < height && dark(height - 1 - bottom)) ++bottom;
    return { top, bottom, height };
  }, shot);
}

browserTest('the background reaches the edges of a tall phone and the sides of a tablet', async () => {
  const out = process.env.SPINYARD_OUT_DIR || fs.mkdtempSync('/tmp/spinyard-web-');
  fs.mkdirSync(out, { recursive: true });
  const screens = [
    { name: 'phone-390x844', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { name: 'phone-430x932', viewport: { width: 430, height: 932 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { name: 'tablet-820x1180', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  ];
  for (const { name, ...context } of screens) {
    for (const scene of [0, 1]) {
      const game = await GamePage.open(session, { scene, settings: { ...played, Point_1: storedInt(3) }, context });
      await game.frames(3);
      fs.writeFileSync(path.join(out, `edges-${name}-scene${scene}.png`), await game.page.screenshot());
      const band = await darkBandRows(game);
      assert.deepEqual([band.top, band.bottom], [0, 0], `${name}, scene ${scene}: no dark band at the top or bottom`);
      assert.equal(await game.page.isHidden('#turn'), true, `${name}: held upright, no card`);
      await game.context.close();
    }
  }
});

// A notch and a home bar (the DevTools protocol's safe-area override): the game's column
// keeps clear of them, and the background still reaches the edges behind them.
browserTest('the game keeps clear of the safe-area insets', async () => {
  const game = await GamePage.open(session, {
    settings: played,
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  const cdp = await game.context.newCDPSession(game.page);
  const insets = { top: 120, bottom: 60, left: 0, right: 0 };
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await game.page.evaluate(() => window.dispatchEvent(new Event('resize')));   // as turning a phone does
  // The design area, 720 x 1280 units, as large as fits between the insets: 664 CSS pixels high.
  const scale = Math.min(390 / 720, (844 - insets.top - insets.bottom) / 1280);
  const top = insets.top + (844 - insets.top - insets.bottom - 1280 * scale) / 2;
  await game.until(async () => Math.abs((await game.pointOf('GameCtrl')).y - (top + 640 * scale)) < 2, 'the column between the insets');
  for (const path of ['CoinText', 'StoreBtn', 'VideoBtn']) {
    const at = await game.pointOf(path);
    assert.ok(at.y > insets.top && at.y < 844 - insets.bottom, `${path} (${at.y}) lies between the insets`);
  }
  const band = await darkBandRows(game);
  assert.deepEqual([band.top, band.bottom], [0, 0], 'the background reaches the edges behind the insets');
  const store = await game.pointOf('StoreBtn');
  await game.page.touchscreen.tap(store.x, store.y);
  await game.until(async () => (await game.dump('StoreWindow'))?.active, 'a touch finds the button where it is drawn');
  await cdp.detach();
});

browserTest('a phone held sideways shows the card to turn it over the waiting game', async () => {
  const game = await settled(await GamePage.open(session, {
    settings: { ...played, Point_1: storedInt(3) },
    context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  }));
  await game.page.setViewportSize({ width: 844, height: 390 });
  await game.until(async () => game.page.isVisible('#turn'), 'the card');
  assert.equal(await game.page.textContent('#turn'), '请竖屏游戏');
  const out = process.env.SPINYARD_OUT_DIR || fs.mkdtempSync('/tmp/spinyard-web-');
  fs.mkdirSync(out, { recursive: true });
  fs.writeFileSync(path.join(out, 'sideways-844x390.png'), await game.page.screenshot());
  const sdk = () => game.fields('SDK', 'SDK');
  assert.equal((await sdk()).timeScale, 0, 'the game waits');
  assert.ok((await sdk()).silenceHolds.includes('PhoneSideways'), 'and is silent');
  const held = await game.balance();
  await game.page.waitForTimeout(3500);   // more than a payment period
  assert.equal(await game.balance(), held, 'nothing is paid while it waits');

  await game.page.setViewportSize({ width: 390, height: 844 });
  await game.until(async () => game.page.isHidden('#turn'), 'the card gone once upright');
  assert.deepEqual((await sdk()).timeHolds, [], 'the game goes on');
  assert.deepEqual(game.errors, []);
});

browserTest('a page that defines a host object answers the game through it', async () => {
  // The publisher's side as a page defines it: it records each call and, like a real one,
  // answers a video later, after the player has "watched" it.
  const context = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };
  const hostScript = () => {
    window.hostCalls = [];
    window.spinyardHost = {
      ShowVideo(object, method, value) {
        window.hostCalls.push(['ShowVideo', object, method, value]);
        setTimeout(() => window.spinyard.message(object, method, value), 300);
      },
      ShowADOnPause() {
        window.hostCalls.push(['ShowADOnPause']);
        throw new Error('no ad loaded');
      },
    };
  };
  const game = await GamePage.open(session, { settings: { ...played, Point_1: storedInt(1) }, context, before: hostScript });
  assert.ok(game.log.includes("host: the page's host object answers the game"), 'the page\'s host is used');
  const cover = () => game.dump('VideoBtn/zhezhao');
  assert.equal((await cover()).active, false, 'no boost before the video');
  const button = await game.pointOf('VideoBtn');
  await game.page.mouse.click(button.x, button.y);
  await game.until(async () => (await cover()).active, 'the boost the answered video starts');
  assert.deepEqual(await game.page.evaluate(() => window.hostCalls),
                   [['ShowVideo', 'Orv_RewardManager', 'RewardCallBack', '']]);

  // A host method that throws is a failed call: the game logs its line and goes on.
  const store = await game.pointOf('StoreBtn');
  await game.page.mouse.click(store.x, store.y);
  await game.until(async () => game.log.includes('接口：ShowADOnPause()没有实现'), 'the failed call\'s line');
  assert.equal((await game.dump('StoreWindow')).active, true, 'the store opens all the same');
  assert.deepEqual(game.errors, []);
});

browserTest('a browser without WebAssembly or storage gets a clear message', async () => {
  const cases = [
    { what: 'no WebAssembly', block: () => { delete window.WebAssembly; }, message: /WebAssembly/ },
    {
      what: 'no storage',
      block: () => Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The page may not use storage', 'SecurityError'); },
      }),
      message: /storage/,
    },
  ];
  for (const { what, block, message } of cases) {
    const context = await session.browser.newContext();
    await context.addInitScript(block);
    const page = await context.newPage();
    await page.goto(session.server.url);
    await page.waitForFunction(() => window.spinyard && window.spinyard.failed, null, { timeout: 10000 });
    assert.equal(await page.isVisible('#message'), true, what);
    assert.match(await page.textContent('#message'), message, what);
    assert.equal(await page.isHidden('#loading'), true, `${what}: no endless loading`);
    await context.close();
  }
});

// The page paints only where the frame changed; what it shows is what painting all of it shows.
browserTest('painting only what changed shows the same frame as painting all of it', async () => {
  const board = { ...played, level: storedInt(24), MaxID: storedInt(24) };
  for (let id = 1; id <= 24; ++id) board['Point_' + id] = storedInt(id % 6 === 0 ? 0 : id);
  const screens = [
    { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { name: 'tablet', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  ];
  for (const { name, ...context } of screens) {
    const game = await settled(await GamePage.open(session, { settings: board, context }));
    await game.mouseDrag(points + 'Point1/Spinner', points + 'Point2');   // things move, texts change
    await game.page.waitForTimeout(1500);
    const differingFromRepaint = () => game.page.evaluate(() => {
      const canvas = document.getElementById('game');
      const pixels = () => {
        const copy = new OffscreenCanvas(canvas.width, canvas.height);
        copy.getContext('2d').drawImage(canvas, 0, 0);
        return copy.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      };
      const painted = pixels();
      Module._spinyard_repaint(window.spinyard.app());
      const whole = pixels();
      // A picture scaled under a clip edge may round a level or two otherwise; a pixel left
      // over from an earlier frame differs by far more.
      let count = 0;
      for (let i = 0; i < painted.length; i += 4)
        if (Math.max(Math.abs(painted[i] - whole[i]), Math.abs(painted[i + 1] - whole[i + 1]), Math.abs(painted[i + 2] - whole[i + 2])) > 16) ++count;
      return count;
    });
    // A few moments apart: the layer is made again as things settle, and coin texts come and go.
    for (const moment of [1, 2, 3]) {
      if (moment > 1) await game.page.waitForTimeout(400);
      const differing = await differingFromRepaint();
      assert.equal(differing, 0, `${name}, moment ${moment}: ${differing} pixels differ clearly from a whole repaint`);
    }
    assert.deepEqual(game.errors, []);
    await game.context.close();
  }
});

browserTest('the browser draws the game scene as the desktop shot does', async () => {
  const app = process.env.SPINYARD_APP;
  assert.ok(app, 'SPINYARD_APP names the desktop program (ctest sets it)');
  const out = process.env.SPINYARD_OUT_DIR || fs.mkdtempSync('/tmp/spinyard-web-');
  fs.mkdirSync(out, { recursive: true });
  const board = { isHelp: 5, Point_1: 1, Point_2: 2, Point_3: 3, Point_4: 0, level: 7 };

  const desktopShot = path.join(out, 'game-desktop.png');
  const script = ['clock "2026-06-01 12:00:00"', 'set-str leaveTime "2026-06-01 12:00:00"',
    ...Object.entries(board).map(([key, value]) => `set-int ${key} ${value}`), 'load 1', 'frames 60',
    `shot ${desktopShot}`, 'quit'].join('\n');
  execFileSync(app, ['script', '-'], { input: script, stdio: ['pipe', 'ignore', 'inherit'] });

  const settings = Object.fromEntries(Object.entries(board).map(([key, value]) => [key, storedInt(value)]));
  const game = await GamePage.open(session, { settings });
  await game.page.waitForTimeout(1000);   // the same second of the scene
  const browserShot = path.join(out, 'game-browser.png');
  fs.writeFileSync(browserShot, await game.canvasShot());

  const difference = await game.page.evaluate(async ([a, b]) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const c = canvas.getContext('2d');
      c.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, data: c.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    if (one.width !== two.width || one.height !== two.height) return { size: [one.width, one.height, two.width, two.height] };
    let sum = 0, far = 0;
    for (let i = 0; i < one.data.length; i += 4) {
      let pixel = 0;
      for (let ch = 0; ch < 3; ++ch) pixel += Math.abs(one.data[i + ch] - two.data[i + ch]);
      sum += pixel;
      if (pixel > 96) ++far;
    }
    const count = one.data.length / 4;
    return { mean: sum / (3 * count), far: far / count };
  }, [fs.readFileSync(desktopShot).toString('base64'), fs.readFileSync(browserShot).toString('base64')]);
  assert.equal(difference.size, undefined, `both shots are 720 x 1280 (${difference.size})`);
  console.log(`desktop shot vs browser: mean difference ${difference.mean.toFixed(2)} of 255 a channel, ` +
              `${(difference.far * 100).toFixed(2)} % of pixels clearly different (${desktopShot}, ${browserShot})`);
  assert.ok(difference.mean < 6, `the mean difference is small (${difference.mean.toFixed(2)})`);
  assert.ok(difference.far < 0.05, `few pixels differ clearly (${(difference.far * 100).toFixed(2)} %)`);
});

browserTest('a recorded page session replays in the native runner to the same store', async () => {
  const app = process.env.SPINYARD_APP;
  assert.ok(app, 'SPINYARD_APP names the desktop program (ctest sets it)');
  // The publisher's side: it answers a video 400 ms after the call, and has no pause ad.
  const hostScript = () => {
    window.spinyardHost = {
      ShowVideo(object, method, value) {
        setTimeout(() => window.spinyard.message(object, method, value), 400);
      },
    };
  };
  const game = await GamePage.open(session, {
    settings: { ...played, Point_1: storedInt(1), Point_2: storedInt(1), numCoin: storedText('250000') },
    before: hostScript,
    record: true,
  });
  const click = async (objectPath) => {
    const at = await game.pointOf(objectPath);
    await game.page.mouse.click(at.x, at.y);
    await game.frames(3);
  };
  await game.mouseDrag(points + 'Point1/Spinner', points + 'Point2/Spinner');
  await game.until(async () => (await pointState(game, 2)) === 2, 'the merge');
  await click('StoreBtn');
  await game.until(async () => game.log.includes('接口：ShowADOnPause()没有实现'), 'the failed pause ad');
  await click('StoreWindow/GoodsList/GoodsScrollView/Goods_2/BuyBtn');
  const purchase = await game.until(async () => game.log.find((line) => line.includes('商品价格1000点')), 'the purchase');
  const boxPoint = purchase.slice(purchase.indexOf('点') + 1);
  await click('StoreWindow/CloseBtn');
  await game.page.waitForTimeout(1500);   // the box falls
  await click(points + boxPoint + '/Box');
  await game.until(async () => (await game.fields(points + boxPoint, 'PointItem')).isHaveItem === 2, 'the box opened');
  await click('VideoBtn');
  await game.until(async () => (await game.dump('VideoBtn/zhezhao')).active, 'the boost of the answered video');
  await game.page.waitForTimeout(500);
  await game.page.evaluate(() => window.spinyard.setPaused(true));   // the publisher's pause holds game time
  await game.frames(20);
  await game.page.evaluate(() => window.spinyard.setPaused(false));
  await game.setHidden(true);   // the owners save
  await game.page.waitForTimeout(200);
  await game.setHidden(false);
  await game.frames(30);
  await game.setHidden(true);

  const recording = await game.page.evaluate(() => window.spinyard.saveRecording());
  assert.match(recording, /^host script$/m, 'the page\'s own host is replayed by the script host');
  assert.match(recording, /^host-missing ShowADOnPause$/m, 'its failure is replayed');
  assert.match(recording, /^answer "Orv_RewardManager" "RewardCallBack" ""$/m, 'its answer is replayed');
  assert.match(recording, /^publisher pause$/m, 'the publisher\'s pause is replayed');
  const pageStore = await storedSettings(game.page);
  const pageGame = (await game.fields('GameCtrl', 'GameCtrl'));

  // The native runner plays the recording, and shows the game controller where the page stopped.
  const file = path.join(fs.mkdtempSync('/tmp/spinyard-recording-'), 'page-session.txt');
  fs.writeFileSync(file, recording.replace(/^expect-scene /m, 'dump GameCtrl\nexpect-scene '));
  const lines = execFileSync(app, ['script', file], { encoding: 'utf8' }).trim().split('\n').map((line) => JSON.parse(line));
  // Its own checks agree: the scene and the store end as the page's did.
  assert.match(recording, /^expect-scene [0-9a-f]{16}$/m);
  assert.deepEqual(lines.filter((line) => line.error || line.warning), []);
  const replayed = lines.filter((line) => line.settings).at(-1).settings;
  assert.deepEqual(replayed, pageStore, 'the same stored settings, key for key');
  // Every payment at the same frame: the balance, the boost and the progress agree.
  assert.deepEqual(lines.filter((line) => line.dump).at(-1).dump.components.GameCtrl, pageGame);
  assert.deepEqual(game.errors, []);
  fs.rmSync(path.dirname(file), { recursive: true, force: true });
});

endOfTests();
