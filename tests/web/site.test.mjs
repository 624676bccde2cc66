// The deployable site (build/web/site) in a real Chromium: it holds only the page's files, its
// manifest is valid and its service worker controls the page, the game starts offline with the
// progress kept, and a new deploy reaches the next visit. ctest runs each test on its own
// (SPINYARD_WEB_TEST names it); `node --test tests/web/site.test.mjs` runs them all.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { buildSite } from '../../scripts/web-site.mjs';
import { startServer } from '../../scripts/web-server.mjs';
import { GamePage, storedInt, webFolder } from './support/GamePage.mjs';
import { launchedForTheseTests, namedTests } from './support/NamedTests.mjs';

const siteFolder = path.join(webFolder, 'site');
const points = 'GameCtrl/LandingPoints/';
const played = { isHelp: storedInt(5) };

const { browserTest, endOfTests } = namedTests();
const session = launchedForTheseTests();

// The site served on its own, for a browser of the session; `folder` defaults to the built site.
async function serveSite(folder = siteFolder) {
  const server = await startServer(folder);
  return { browser: session.browser, server, close: () => server.close() };
}

// Every request of the page that failed or was answered with an error.
function watchFailures(page) {
  const failures = [];
  page.on('requestfailed', (request) => failures.push(`${request.url()}: ${request.failure()?.errorText}`));
  page.on('response', (response) => response.status() >= 400 && failures.push(`${response.url()}: ${response.status()}`));
  return failures;
}

// Waits until the page's service worker is active and controls it (the worker claims the page
// once it activates).
async function controlled(game) {
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.until(() => game.page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 'the worker controlling the page');
}

async function pointState(game, id) {
  return (await game.fields(points + 'Point' + id, 'PointItem')).isHaveItem;
}

// One response of the server, as a browser asking with `encoding` gets it.
function get(url, encoding) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: { 'accept-encoding': encoding } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

browserTest('the deployable folder holds only the page files', async () => {
  const names = fs.readdirSync(siteFolder).sort();
  const allowed = /^(index\.html|sw\.js|manifest\.webmanifest|icon-(48|192|512)\.png|spinyard(-page)?\.[0-9a-f]{12}\.(js|wasm))(\.gz|\.br)?$/;
  assert.deepEqual(names.filter((name) => !allowed.test(name)), [], 'nothing of the build is in the site');
  for (const kind of [/^spinyard\.[0-9a-f]{12}\.js$/, /^spinyard\.[0-9a-f]{12}\.wasm$/, /^spinyard-page\.[0-9a-f]{12}\.js$/])
    assert.equal(names.filter((name) => kind.test(name)).length, 1, `one file of ${kind}`);
  // Each file names the next by its hashed name, and each hash is of the file's content.
  const read = (name) => fs.readFileSync(path.join(siteFolder, name));
  const pageName = names.find((name) => name.startsWith('spinyard-page.') && name.endsWith('.js'));
  const programName = names.find((name) => /^spinyard\.[0-9a-f]{12}\.js$/.test(name));
  const wasmName = names.find((name) => name.endsWith('.wasm'));
  assert.ok(read('index.html').includes(`src="${pageName}"`));
  assert.ok(read(pageName).includes(`'${programName}'`));
  assert.ok(read(programName).includes(`"${wasmName}"`));
  for (const name of names.filter((n) => /\.(html|js|wasm|webmanifest)$/.test(n))) {
    assert.ok(read(name).equals(zlib.gunzipSync(read(name + '.gz'))), `${name}.gz holds ${name}`);
    assert.ok(read(name).equals(zlib.brotliDecompressSync(read(name + '.br'))), `${name}.br holds ${name}`);
  }

  // The server sends the compressed copy a browser takes, with the right type and caching.
  const site = await serveSite();
  try {
    const table = [
      [wasmName, 'br, gzip', 'br', 'application/wasm', /immutable/],
      [programName, 'gzip', 'gzip', 'text/javascript; charset=utf-8', /immutable/],
      ['', 'identity', undefined, 'text/html; charset=utf-8', /no-cache/],
      ['manifest.webmanifest', 'br', 'br', 'application/manifest+json', /no-cache/],
      ['icon-192.png', 'br, gzip', undefined, 'image/png', /no-cache/],
    ];
    for (const [name, accept, encoding, type, caching] of table) {
      const { headers, body } = await get(site.server.url + name, accept);
      assert.equal(headers['content-encoding'], encoding, `${name || 'the page'} for "${accept}"`);
      assert.equal(headers['content-type'], type, name);
      assert.match(headers['cache-control'], caching, name);
      const plain = encoding === 'br' ? zlib.brotliDecompressSync(body) : encoding === 'gzip' ? zlib.gunzipSync(body) : body;
      assert.ok(plain.equals(read(name || 'index.html')), `${name || 'the page'} arrives whole`);
    }
  } finally {
    await site.close();
  }
});

browserTest('the manifest is valid and the service worker controls the page', async () => {
  const site = await serveSite();
  try {
    const game = await GamePage.open(site, { scene: 0 });
    const failures = watchFailures(game.page);
    await controlled(game);
    await game.reload();   // every request now through the worker, the favicon's too
    assert.ok(await game.page.evaluate(() => Boolean(navigator.serviceWorker.controller)), 'the reloaded page is controlled');

    const cdp = await game.context.newCDPSession(game.page);
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'Chromium finds no fault in the manifest');
    // Nothing keeps the page from being installed as an app, but the test's own private profile.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), [],
                     'Chromium would install the page as an app');
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Spinyard');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    const themeColour = await game.page.evaluate(() => document.querySelector('meta[name=theme-color]').content);
    assert.equal(manifest.theme_color, themeColour);
    // Each icon is there, a PNG of the size it claims.
    for (const icon of manifest.icons) {
      const found = await game.page.evaluate(async (src) => {
        const response = await fetch(src);
        const bitmap = await createImageBitmap(await response.blob());
        return { type: response.headers.get('content-type'), size: `${bitmap.width}x${bitmap.height}` };
      }, icon.src);
      assert.deepEqual(found, { type: 'image/png', size: icon.sizes }, icon.src);
    }
    assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512') && manifest.icons.some((icon) => icon.sizes === '192x192'));
    assert.deepEqual(failures, [], 'no request failed');
    assert.deepEqual(game.errors, []);
  } finally {
    await site.close();
  }
});

browserTest('offline, a reload starts the game with the progress kept', async () => {
  const site = await serveSite();
  const game = await GamePage.open(site, { settings: { ...played, Point_1: storedInt(1), Point_2: storedInt(1) } });
  await controlled(game);
  await game.until(async () => Number((await game.fields('GameCtrl', 'GameCtrl')).numCoin) > 0, 'the first payment');
  await game.mouseDrag(points + 'Point1/Spinner', points + 'Point2/Spinner');
  await game.until(async () => (await pointState(game, 2)) === 2, 'the merge into level 2');

  // No network at all: the browser offline and the server gone.
  await game.context.setOffline(true);
  await site.close();
  await game.reload();
  assert.equal(await pointState(game, 2), 2, 'the merged spinner is kept');
  assert.equal(await pointState(game, 1), -1);
  assert.deepEqual(game.errors, []);
});

browserTest('after a new deploy the next visit runs the new build', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'spinyard-deploy-'));
  try {
    // The second deploy: the same build with a changed page script, so every name changes.
    const secondBuild = path.join(work, 'build');
    fs.mkdirSync(secondBuild);
    for (const name of ['index.html', 'spinyard-page.js', 'spinyard.js', 'spinyard.wasm'])
      fs.copyFileSync(path.join(webFolder, name), path.join(secondBuild, name));
    fs.appendFileSync(path.join(secondBuild, 'spinyard-page.js'), "\nwindow.spinyardDeploy = 'second';\n");
    const iconsDir = process.env.SPINYARD_ICONS_DIR || new URL('../../build/default/packaging/icons', import.meta.url).pathname;
    buildSite(secondBuild, iconsDir, path.join(work, 'second'));

    const live = path.join(work, 'live');
    fs.cpSync(siteFolder, live, { recursive: true });
    const site = await serveSite(live);
    try {
      const first = await GamePage.open(site, { scene: 0 });
      await controlled(first);
      assert.equal(await first.page.evaluate(() => window.spinyardDeploy), undefined);
      await first.page.close();

      fs.rmSync(live, { recursive: true });
      fs.cpSync(path.join(work, 'second'), live, { recursive: true });
      const next = await first.openTab();
      assert.equal(await next.page.evaluate(() => window.spinyardDeploy), 'second', 'the next visit runs the new page script');
      assert.deepEqual(next.errors, []);
    } finally {
      await site.close();
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});

endOfTests();
