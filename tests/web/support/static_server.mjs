// The page's folder served on 127.0.0.1 from inside the test process, with
// the types a browser insists on for the WebAssembly and the scripts. It
// records what it sends, so that a test can say which files the page
// fetched and the benchmark how many bytes.

import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.json': 'application/json',
};

export class StaticServer {
  // Serves `root` (an absolute folder) once started.
  constructor(root) {
    this.root = path.resolve(root);
    this.sent = [];  // {path, bytes} of each answered request, in order
    this.server = http.createServer((request, response) => this.#answer(request, response));
  }

  async start() {
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(0, '127.0.0.1', resolve);
    });
    this.origin = `http://127.0.0.1:${this.server.address().port}`;
    return this;
  }

  async stop() {
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
  }

  async #answer(request, response) {
    const wanted = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const file = path.join(this.root, wanted.endsWith('/') ? `${wanted}index.html` : wanted);
    // Nothing outside the folder, however the path is spelt.
    if (!file.startsWith(this.root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await fs.readFile(file);
      response.writeHead(200, {
        'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-store',
      });
      response.end(body);
      this.sent.push({path: path.relative(this.root, file), bytes: body.length});
    } catch {
      response.writeHead(404).end();
    }
  }
}
