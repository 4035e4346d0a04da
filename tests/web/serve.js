// A plain static server (Python's, as ./play --web uses) on a free port of
// this machine, and the flags Debian's chromium runs with here: headless,
// offline, nothing fetched in the background.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Resolves once the server says which port it serves on: a free one, or
// the one asked for (a server started again where another was stopped).
function startServer(folder, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1'], {
      cwd: folder, stdio: ['ignore', 'pipe', 'ignore'],
    });
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the static server ended with ' + code)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) {
        resolve({
          address: 'http://127.0.0.1:' + port[1] + '/', port: Number(port[1]),
          stop: () => new Promise((stopped) => { server.removeAllListeners('exit'); server.on('exit', stopped); server.kill(); }),
        });
      }
    });
  });
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.wasm': 'application/wasm', '.gzip': 'application/gzip',
};

// The same, served by node, with a script put first in every page's head:
// for a browser driven by classic WebDriver, which cannot run one in a page
// before the page's own. Resolves once it listens.
function startServerWithScript(folder, headScript, port = 0) {
  const server = http.createServer((request, response) => {
    let file = path.join(folder, decodeURIComponent(new URL(request.url, 'http://here').pathname));
    if (file.endsWith('/')) file += 'index.html';
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      const type = types[path.extname(file)] || 'application/octet-stream';
      if (type === 'text/html') bytes = String(bytes).replace('<head>', '<head>\n<script>' + headScript + '</script>');
      response.writeHead(200, { 'Content-Type': type });
      response.end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        address: 'http://127.0.0.1:' + port + '/', port,
        stop: () => new Promise((stopped) => { server.close(stopped); server.closeAllConnections(); }),
      });
    });
  });
}

module.exports = { startServer, startServerWithScript, chromiumFlags };
