// The desktop's probe of a program, run on a script: what the page's probe must answer the same.
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { lessonFact } from './lessons.mjs';

export function desktopProbePath(program) {
  return lessonFact(program, 'probe');
}

// A runtime folder of its own, so that Qt has nothing to say on standard error beyond the probe's message.
const runtime = mkdtempSync(join(tmpdir(), 'lessons-probe-'));
process.on('exit', () => rmSync(runtime, { recursive: true, force: true }));

// Resolves to { status, stdout, stderr }.
export function runDesktopProbe(program, script) {
  return new Promise((resolve, reject) => {
    const child = execFile(desktopProbePath(program), [], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_RUNTIME_DIR: runtime },
      maxBuffer: 64 << 20,
    }, (error, stdout, stderr) => {
      if (error && typeof error.code !== 'number') return reject(error);
      resolve({ status: error ? error.code : 0, stdout, stderr });
    });
    child.stdin.end(script);
  });
}
