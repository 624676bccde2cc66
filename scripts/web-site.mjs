// Makes the deployable web site from the web build:
//   node scripts/web-site.mjs [BUILD_DIR] [ICONS_DIR]   (defaults: build/web, build/default/packaging/icons)
// BUILD_DIR/site/ then holds only the page's files: index.html, the page script, the program's
// script and its wasm under names that carry their content's hash (so a cache never mixes two
// deploys), a .gz and a .br beside each text and wasm file, the icons, the web app manifest and
// the service worker that keeps the page for play without a network. Nothing of the build
// (CMakeCache.txt, build.ninja, compile_commands.json) goes in: deploy that folder and nothing else.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const pageSources = path.join(repo, 'apps/web/page');
// Icons the desktop build paints (its target spinyard_desktop_files); the page asks for these.
export const iconSizes = [48, 192, 512];
export const compressed = ['.html', '.js', '.wasm', '.webmanifest'];

function hashed(name, bytes) {
  const digest = crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const ext = path.extname(name);
  return `${path.basename(name, ext)}.${digest}${ext}`;
}

// `text` with `from` replaced by `to`, which must occur exactly once.
function replaceOnce(text, from, to, where) {
  const parts = text.split(from);
  if (parts.length !== 2) throw new Error(`web-site: expected "${from}" once in ${where}, found it ${parts.length - 1} times`);
  return parts.join(to);
}

// Writes the site into `out` (emptied first); returns the names of the files it wrote.
export function buildSite(buildDir, iconsDir, out = path.join(buildDir, 'site')) {
  const read = (name) => fs.readFileSync(path.join(buildDir, name));
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const files = new Map();   // name in the site -> bytes

  // From the inside out: each file's name is known before the file that refers to it is hashed.
  const wasm = read('spinyard.wasm');
  const wasmName = hashed('spinyard.wasm', wasm);
  files.set(wasmName, wasm);
  const program = replaceOnce(read('spinyard.js').toString(), '"spinyard.wasm"', `"${wasmName}"`, 'spinyard.js');
  const programName = hashed('spinyard.js', program);
  files.set(programName, Buffer.from(program));
  const page = replaceOnce(read('spinyard-page.js').toString(), "'spinyard.js'", `'${programName}'`, 'spinyard-page.js');
  const pageName = hashed('spinyard-page.js', page);
  files.set(pageName, Buffer.from(page));

  for (const size of iconSizes) {
    const icon = path.join(iconsDir, 'hicolor', `${size}x${size}`, 'apps', 'org.spinyard.Spinyard.png');
    if (!fs.existsSync(icon)) throw new Error(`web-site: no ${size} px icon at ${icon}; build the desktop's icons first`);
    files.set(`icon-${size}.png`, fs.readFileSync(icon));
  }
  files.set('manifest.webmanifest', fs.readFileSync(path.join(pageSources, 'manifest.webmanifest')));

  let index = replaceOnce(read('index.html').toString(), 'src="spinyard-page.js"', `src="${pageName}"`, 'index.html');
  index = replaceOnce(index, '</title>\n', '</title>\n' +
    '<link rel="icon" type="image/png" sizes="48x48" href="icon-48.png">\n' +
    '<link rel="apple-touch-icon" href="icon-192.png">\n' +
    '<link rel="manifest" href="manifest.webmanifest">\n', 'index.html');
  // Registered once the page has loaded, so installing the worker never slows the first frame.
  index = replaceOnce(index, '</body>', "<script>if ('serviceWorker' in navigator) addEventListener('load', () => " +
    "navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker: ' + e)));</script>\n</body>",
    'index.html');
  files.set('index.html', Buffer.from(index));

  // The deploy's name is the digest of everything it holds: a new build is a new worker.
  const kept = [...files.keys()].filter((name) => name !== 'index.html').sort();
  const deploy = crypto.createHash('sha256');
  for (const name of [...files.keys()].sort()) deploy.update(name).update(files.get(name));
  let worker = fs.readFileSync(path.join(pageSources, 'sw.js')).toString();
  worker = replaceOnce(worker, '__SPINYARD_DEPLOY__', deploy.digest('hex').slice(0, 12), 'sw.js');
  worker = replaceOnce(worker, '__SPINYARD_FILES__', JSON.stringify(kept), 'sw.js');
  files.set('sw.js', Buffer.from(worker));

  for (const [name, bytes] of [...files]) {
    if (!compressed.includes(path.extname(name))) continue;
    files.set(name + '.gz', zlib.gzipSync(bytes, { level: 9 }));
    files.set(name + '.br', zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }));
  }
  for (const [name, bytes] of files) fs.writeFileSync(path.join(out, name), bytes);
  return [...files.keys()].sort();
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const buildDir = path.resolve(process.argv[2] || path.join(repo, 'build/web'));
  const iconsDir = path.resolve(process.argv[3] || path.join(repo, 'build/default/packaging/icons'));
  try {
    buildSite(buildDir, iconsDir);
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
