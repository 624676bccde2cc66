// Serves the web page: node scripts/web-server.mjs [FOLDER] [PORT] [ADDRESS]
// (defaults: build/web/site, the deployable folder; 8080; 127.0.0.1 so only this machine sees
// it; port 0 takes a free one; ADDRESS 0.0.0.0 lets a phone on the same network open it).
// A file with a .br or .gz beside it goes out compressed to a browser that takes it. Names
// with a content hash may be cached for good; the page, its worker and its manifest are
// checked on every visit. Tests and the benchmark start it from their own code through startServer().
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
const hashedName = /\.[0-9a-f]{12}\.[a-z]+$/;

// The encodings the request accepts, best first, of those we keep files for.
function acceptedEncodings(request) {
  const accepted = String(request.headers['accept-encoding'] || '').split(',').map((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return { name: name.trim(), q: q ? Number(q.trim().slice(2)) : 1 };
  });
  const takes = (name) => accepted.some((a) => (a.name === name || a.name === '*') && a.q > 0);
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => takes(name));
}

// Resolves with {url, close()} once the server listens.
export function startServer(folder, port = 0, address = '127.0.0.1') {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {   // nothing outside the folder
      response.writeHead(403).end();
      return;
    }
    const headers = {
      'content-type': types[path.extname(file)] || 'application/octet-stream',
      'cache-control': hashedName.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      vary: 'Accept-Encoding',
    };
    const candidates = [...acceptedEncodings(request).map(([encoding, suffix]) => [file + suffix, encoding]), [file, null]];
    const send = (index) => {
      const [candidate, encoding] = candidates[index];
      fs.readFile(candidate, (error, data) => {
        if (error) {
          if (index + 1 < candidates.length) send(index + 1);
          else response.writeHead(404).end();
          return;
        }
        response.writeHead(200, encoding ? { ...headers, 'content-encoding': encoding } : headers);
        response.end(request.method === 'HEAD' ? undefined : data);
      });
    };
    send(0);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, address, () => {
      resolve({
        url: `http://${address === '0.0.0.0' ? '127.0.0.1' : address}:${server.address().port}/`,
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();   // a browser's kept-alive connections would hold it open
        }),
      });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const folder = process.argv[2] || 'build/web/site';
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`web-server: no page in ${folder}; build it first (./run web --build-only)`);
    process.exit(1);
  }
  const address = process.argv[4] || '127.0.0.1';
  const { url } = await startServer(folder, Number(process.argv[3] || 8080), address);
  const reach = address === '127.0.0.1' ? '' : ` and on this machine's network addresses (${address})`;
  console.log(`Spinyard is served at ${url}${reach} (Ctrl+C stops)`);
}
