// Figures of the web page: node bench/web_page.mjs (after ./run web --build-only and, for the
// native figure beside the browser's, the default build's bench_game_frame).
//   size       the .wasm and the whole page's download, as served and compressed
//   start      navigation to the first drawn frame in headless Chromium (median of 7), also
//              with the CPU throttled 4x through the DevTools protocol (a slow phone)
//   idle       the main thread's busy share (the DevTools protocol's TaskDuration) over 5 s
//              without input on a full board, once the page has gone idle (10 s without
//              input), on a phone (390 x 844 at ratio 3) and a tablet (820 x 1180 at ratio 2),
//              and the CPU of all the browser's processes meanwhile (what the battery pays:
//              work moved off the main thread still counts there), with the load average
//              (a loaded machine stretches every figure)
//   drag       frames over 20 ms (gaps between animation frames) while a finger drags the
//              store list in 14 steps on the phone
//   frame      one frame of the full game scene (24 spinners) drawn in the browser (painted
//              by Chromium's software rasteriser here: no GPU),
//              beside the native GameFrame figure (update and draw list, no drawing)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { GamePage, launch, storedInt, webFolder } from '../tests/web/support/GamePage.mjs';

// CPU seconds of this process's children and theirs (the browser's processes), from /proc.
function browserCpuSeconds() {
  const processes = fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name)).map((pid) => {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      return { pid: Number(pid), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
    } catch {
      return null;   // gone meanwhile
    }
  }).filter(Boolean);
  const ours = new Set([process.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of processes) if (!ours.has(p.pid) && ours.has(p.parent)) ours.add(p.pid), grew = true;
  }
  const ticksPerSecond = 100;   // Linux's USER_HZ
  return processes.filter((p) => ours.has(p.pid) && p.pid !== process.pid).reduce((sum, p) => sum + p.ticks, 0) / ticksPerSecond;
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const files = ['index.html', 'spinyard-page.js', 'spinyard.js', 'spinyard.wasm'];
let raw = 0, gzip = 0, brotli = 0;
for (const name of files) {
  const data = fs.readFileSync(path.join(webFolder, name));
  const g = zlib.gzipSync(data, { level: 9 }).length, b = zlib.brotliCompressSync(data).length;
  raw += data.length;
  gzip += g;
  brotli += b;
  console.log(`size  ${name.padEnd(17)} ${kib(data.length).padStart(11)}   gzip ${kib(g).padStart(10)}   brotli ${kib(b).padStart(10)}`);
}
console.log(`size  whole page        ${kib(raw).padStart(11)}   gzip ${kib(gzip).padStart(10)}   brotli ${kib(brotli).padStart(10)}`);

const session = await launch();
try {
  for (const throttle of [1, 4]) {
    const starts = [];
    for (let i = 0; i < 7; ++i) {
      const game = await GamePage.open(session, { scene: 0, cpuThrottling: throttle });
      // performance.now() counts from the navigation's start.
      starts.push(await game.page.evaluate(() => window.spinyard.firstFrameAt));
      await game.context.close();
    }
    console.log(`start navigation to first frame${throttle > 1 ? `, CPU ${throttle}x slower` : ''}: ` +
                `median ${median(starts).toFixed(0)} ms ` +
                `(min ${Math.min(...starts).toFixed(0)}, max ${Math.max(...starts).toFixed(0)}, 7 loads)`);
  }

  const board = { isHelp: storedInt(5), level: storedInt(24), MaxID: storedInt(24) };
  for (let id = 1; id <= 24; ++id) board['Point_' + id] = storedInt(id);
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const tablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  for (const [name, context] of [['phone 390 x 844 ratio 3', phone], ['tablet 820 x 1180 ratio 2', tablet]]) {
    const game = await GamePage.open(session, { settings: board, context });
    await game.page.waitForTimeout(10500);   // no input for 10 s: the page has gone idle
    const cpuBefore = browserCpuSeconds(), wallBefore = Date.now();
    const share = await game.mainThreadBusy(5000);
    const cpu = (browserCpuSeconds() - cpuBefore) / ((Date.now() - wallBefore) / 1000);
    const size = await game.page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    console.log(`idle  ${name} (canvas ${size.join(' x ')}), full board: main thread busy ${(share * 100).toFixed(1)} % of 5 s, ` +
                `the browser's processes ${(cpu * 100).toFixed(0)} % of a core (load average ${os.loadavg()[0].toFixed(1)})`);
    await game.context.close();
  }

  {
    // A publisher's host that shows no ad of its own (the dev host's would cover the store).
    const game = await GamePage.open(session, { settings: board, context: phone, before: () => { window.spinyardHost = {}; } });
    const store = await game.pointOf('StoreBtn');
    await game.page.touchscreen.tap(store.x, store.y);
    await game.until(async () => (await game.dump('StoreWindow'))?.active, 'the store open');
    await game.page.waitForTimeout(600);   // its opening tween over
    const row = await game.pointOf('StoreWindow/GoodsList/GoodsScrollView/Goods_6');
    await game.page.evaluate(() => {
      window.frameTimes = [];
      const record = (time) => {
        window.frameTimes.push(time);
        if (window.frameTimes.length < 1000) requestAnimationFrame(record);
      };
      requestAnimationFrame(record);
    });
    await game.touchDragBy(row, 0, -300, 14);
    const gaps = await game.page.evaluate(() => {
      const times = window.frameTimes;
      window.frameTimes = [];
      return times.slice(1).map((t, i) => t - times[i]);
    });
    const long = gaps.filter((gap) => gap > 20);
    console.log(`drag  store list, 14 steps on the phone: ${long.length} of ${gaps.length} frames over 20 ms ` +
                `(longest ${Math.max(...gaps).toFixed(1)} ms)`);
    await game.context.close();
  }
  const game = await GamePage.open(session, { settings: board });
  // Each frame is drawn to the end: reading back a pixel makes the browser paint what the
  // frame recorded (a 2D canvas otherwise defers, and may drop frames drawn over unseen).
  const perFrame = await game.page.evaluate(() => {
    const app = window.spinyard.app();
    const canvas = document.getElementById('game').getContext('2d');
    Module._spinyard_run_frames(app, 600);   // past the first payments, texts and tweens
    const runs = [];
    for (let r = 0; r < 5; ++r) {
      const start = performance.now();
      for (let i = 0; i < 100; ++i) {
        Module._spinyard_run_frames(app, 1);
        canvas.getImageData(0, 0, 1, 1);
      }
      runs.push((performance.now() - start) / 100);
    }
    return runs.sort((a, b) => a - b)[2];
  });
  await game.context.close();
  let native = 'not built';
  const nativeBench = new URL('../build/default/bench/bench_game_frame', import.meta.url).pathname;
  if (fs.existsSync(nativeBench)) {
    const report = JSON.parse(execFileSync(nativeBench, ['--benchmark_filter=^GameFrame', '--benchmark_format=json']));
    native = report.benchmarks.map((b) => `${b.name} ${b.real_time.toFixed(1)} us`).join(', ') + ' (update and draw list)';
  }
  console.log(`frame full game scene in the browser: ${(perFrame * 1000).toFixed(1)} us (update, draw list, canvas drawn); native: ${native}`);
} finally {
  await session.close();
}
