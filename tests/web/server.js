// A static file server on 127.0.0.1 at a free port, serving folders under URL prefixes, with
// the content types a browser needs to stream WebAssembly and to install a web app.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.data': 'application/octet-stream',
  '.script': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

/** The file a URL path names under one of `mounts` (prefix -> folder), or null. */
function resolveFile(mounts, urlPath) {
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  for (const prefix of prefixes) {
    if (!urlPath.startsWith(prefix)) continue;
    const root = path.resolve(mounts[prefix]);
    let file = path.resolve(root, '.' + path.sep + decodeURIComponent(urlPath.slice(prefix.length)));
    if (file !== root && !file.startsWith(root + path.sep)) return null;
    try {
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      if (statSync(file).isFile()) return file;
    } catch {
      // not under this prefix; a shorter one may have it
    }
  }
  return null;
}

/**
 * Starts serving `mounts` (URL prefix ending in "/" -> folder); paths in `refuse` are answered
 * 404 as if missing. Resolves to { port, close(), requests } where `requests` lists each path
 * served with its bytes.
 */
export function startServer(mounts, { refuse = [] } = {}) {
  const requests = [];
  const server = createServer((request, response) => {
    const urlPath = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = refuse.includes(urlPath) ? null : resolveFile(mounts, urlPath);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const size = statSync(file).size;
    requests.push({ path: urlPath, bytes: size });
    response.writeHead(200, {
      'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        port: server.address().port,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}
