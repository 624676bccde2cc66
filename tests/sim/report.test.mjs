// The simulator's report page in a real Chromium: it opens from the disk with no network,
// and every plot is drawn (each has lines of real length, inside its frame).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.log('playwright-core is not installed (scripts/install-deps installs it): skipped');
  process.exit(77);
}

const app = process.env.SPINYARD_APP;
const browser = process.env.SPINYARD_CHROMIUM ?? '/usr/bin/chromium';

test('the report page opens in Chromium with every plot drawn', async () => {
  assert.ok(app, 'SPINYARD_APP names the spinyard binary');
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'spinyard-report-'));
  try {
    execFileSync(app, ['sim', '--players', '5', '--hours', '0.3', '--seed', '4', '--no-progress', '--out', out]);
    const runner = await chromium.launch({ executablePath: browser, args: ['--no-sandbox'] });
    try {
      const page = await runner.newPage();
      const outside = [];
      page.on('request', (request) => {
        if (!request.url().startsWith('file:')) outside.push(request.url());
      });
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      await page.goto('file://' + path.join(out, 'report.html'));
      const plots = await page.$$eval('svg.plot', (svgs) =>
        svgs.map((svg) => {
          const frame = svg.getBoundingClientRect();
          const area = svg.querySelector('rect').getBBox();
          return {
            id: svg.id,
            width: frame.width,
            height: frame.height,
            area: { x: area.x, y: area.y, right: area.x + area.width, bottom: area.y + area.height },
            legends: [...svg.querySelectorAll('g.legend')].map((legend) => legend.getBBox().x),
            lines: [...svg.querySelectorAll('path.series')].map((line) => {
              const box = line.getBBox();
              return { length: line.getTotalLength(), x: box.x, y: box.y, w: box.width, h: box.height };
            }),
          };
        }),
      );
      assert.deepEqual(plots.map((p) => p.id), ['balance', 'level', 'maxid', 'time-to-level']);
      for (const plot of plots) {
        assert.ok(plot.width > 300 && plot.height > 200, `${plot.id} has a size`);
        // All five bots in the time plots; the level bands only for the bots that got anywhere.
        assert.ok(plot.lines.length >= (plot.id === 'time-to-level' ? 1 : 5), `${plot.id} has its lines`);
        for (const line of plot.lines) {
          assert.ok(line.length > 0, `${plot.id}: a line of some length`);
          const a = plot.area;
          assert.ok(line.x >= a.x - 0.5 && line.y >= a.y - 0.5 && line.x + line.w <= a.right + 0.5 && line.y + line.h <= a.bottom + 0.5,
            `${plot.id}: inside its frame`);
        }
        // The legend stands beside the data, where it hides no line.
        assert.equal(plot.legends.length, plot.lines.length, `${plot.id}: a legend entry per line`);
        for (const x of plot.legends) assert.ok(x > plot.area.right, `${plot.id}: legend right of the plot`);
      }
      assert.deepEqual(outside, [], 'no request leaves the disk');
      assert.deepEqual(errors, []);
    } finally {
      await runner.close();
    }
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});
