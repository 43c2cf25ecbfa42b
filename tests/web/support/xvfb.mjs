// An X server of the test's own for a browser that needs one: Xvfb picks a free display itself and
// writes its number to the descriptor it is given, so that no two tests on one machine collide.
import { spawn } from 'node:child_process';

// A test stopped by a signal ends through 'exit', whose handlers stop what it started.
for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
  process.once(signal, () => process.exit(128 + { SIGHUP: 1, SIGINT: 2, SIGTERM: 15 }[signal]));
}

export async function startXvfb({ width = 1600, height = 1200 } = {}) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp', '-noreset'],
                       { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let stderr = '';
  server.stderr.on('data', (chunk) => { stderr += chunk; });
  // A test that dies leaves no X server behind.
  const orphaned = () => server.kill();
  process.once('exit', orphaned);
  const number = await new Promise((resolve, reject) => {
    let written = '';
    server.stdio[3].on('data', (chunk) => {
      written += chunk;
      if (written.includes('\n')) resolve(written.trim());
    });
    server.once('error', (error) => reject(new Error(`Xvfb did not start (Debian's xvfb): ${error.message}`)));
    server.once('exit', (code) => reject(new Error(`Xvfb stopped with status ${code} before it named its display: ${stderr}`)));
  });
  return {
    display: `:${number}`,
    pid: server.pid,
    stop: () => new Promise((resolve) => {
      process.off('exit', orphaned);
      if (server.exitCode !== null) return resolve();
      server.once('exit', resolve);
      server.kill();
    }),
  };
}
