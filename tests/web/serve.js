// A plain static server (Python's, as ./play --web uses) on a free port of
// this machine, and the flags Debian's chromium runs with here: headless,
// offline, nothing fetched in the background.
const { spawn } = require('node:child_process');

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

module.exports = { startServer, chromiumFlags };
