// Serves the web build: node scripts/web-server.mjs [FOLDER] [PORT] [ADDRESS]
// (defaults: build/web, 8080, 127.0.0.1 so only this machine sees it; port 0 takes a free
// one; ADDRESS 0.0.0.0 lets a phone on the same network open it). Tests and the benchmark
// start it from their own code through startServer().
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
  '.json': 'application/json',
};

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
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'content-type': types[path.extname(file)] || 'application/octet-stream',
        'cache-control': 'no-cache',
      });
      response.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, address, () => {
      resolve({
        url: `http://${address === '0.0.0.0' ? '127.0.0.1' : address}:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const folder = process.argv[2] || 'build/web';
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`web-server: no page in ${folder}; build it first (./run web --build-only)`);
    process.exit(1);
  }
  const address = process.argv[4] || '127.0.0.1';
  const { url } = await startServer(folder, Number(process.argv[3] || 8080), address);
  const reach = address === '127.0.0.1' ? '' : ` and on this machine's network addresses (${address})`;
  console.log(`Spinyard is served at ${url}${reach} (Ctrl+C stops)`);
}
