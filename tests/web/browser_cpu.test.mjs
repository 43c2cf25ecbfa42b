// The browser bench's accounting of a whole browser (bench/web/browser_cpu.mjs), on processes of the
// test's own: a browser is a process tree, found whatever its processes are called, and every thread's
// processor time in it is counted once, by the group a reader is shown.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { processTree, threadTimes, timeBetween } from '../../bench/web/browser_cpu.mjs';

const started = [];
after(() => started.forEach((child) => child.kill('SIGKILL')));

// A node process running the script; it says "ready" once it has done what the script does first.
function node(script) {
  const child = spawn(process.execPath, ['-e', script], { stdio: ['ignore', 'pipe', 'inherit'] });
  started.push(child);
  const ready = new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => String(chunk).includes('ready') && resolve());
    child.once('exit', (code) => reject(new Error(`the child stopped with status ${code}`)));
  });
  return { child, ready };
}

describe('a browser\'s processor time', () => {
  // A process's name in /proc/<pid>/stat is in parentheses and may hold both spaces and ')', as the
  // name a program gives itself may: its parent must still be read right, or its children are lost.
  test('the tree holds every descendant of the root, whatever their names, and nothing else', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'browser-cpu-'));
    try {
      const oddName = join(folder, 'a) b (c');
      symlinkSync('/bin/sleep', oddName);
      const { child, ready } = node(`
        const { spawn } = require('node:child_process');
        const middle = spawn(${JSON.stringify(oddName)}, ['30'], { stdio: 'ignore' });
        const grandchild = spawn(process.execPath, ['-e', 'require("node:child_process").spawn("/bin/sleep", ["30"]); setTimeout(() => {}, 30000)'], { stdio: 'ignore' });
        setTimeout(() => console.log('ready ' + middle.pid + ' ' + grandchild.pid), 500);
        setTimeout(() => {}, 30000);`);
      let line = '';
      child.stdout.on('data', (chunk) => { line += chunk; });
      await ready;
      const [middle, grandchild] = line.trim().split(' ').slice(1);
      const tree = processTree(child.pid);
      const below = processTree(grandchild);
      assert.equal(below.length, 2, `the grandchild and its sleep: ${below}`);
      const cases = [
        { what: 'the root itself', pid: String(child.pid), inTree: true },
        { what: 'a child whose name holds ") " and "("', pid: middle, inTree: true },
        { what: 'a grandchild', pid: grandchild, inTree: true },
        { what: 'a great-grandchild', pid: below[1], inTree: true },
        { what: 'the test itself, the root\'s parent', pid: String(process.pid), inTree: false },
      ];
      for (const { what, pid, inTree } of cases) assert.equal(tree.includes(pid), inTree, what);
      assert.equal(tree.length, 4, `no process twice, none but these: ${tree}`);
      assert.deepEqual(processTree(child.pid, { withRoot: false }).sort(), tree.filter((pid) => pid !== String(child.pid)).sort());
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  // The process spins a worker thread it starts after the first snapshot, then its main thread, each
  // until its own runtime (/proc/thread-self) has grown by 200 ms: the account of the two must hold
  // both, each in its group, the worker's whole although the first snapshot never saw it.
  test('a thread that began between two snapshots counts whole, each thread in its own group', async () => {
    const spin = `const runtime = () => Number(require('node:fs').readFileSync('/proc/thread-self/schedstat', 'utf8').split(' ')[0]) / 1e6;
                  const until = runtime() + 200; while (runtime() < until) {}`;
    const { child, ready } = node(`
      const { Worker } = require('node:worker_threads');
      process.on('SIGUSR2', () => {
        const worker = new Worker(${JSON.stringify(`${spin}; require('node:worker_threads').parentPort.postMessage('done'); setInterval(() => {}, 1000);`)}, { eval: true });
        worker.once('message', () => {
          ${spin}
          console.log('spun');
        });
      });
      setInterval(() => {}, 1000);
      console.log('ready');`);
    await ready;
    const before = threadTimes(processTree(child.pid));
    const spun = new Promise((resolve) => child.stdout.on('data', (chunk) => String(chunk).includes('spun') && resolve()));
    child.kill('SIGUSR2');
    await spun;
    const { total, groups } = timeBetween(before, threadTimes(processTree(child.pid)));
    const main = Object.entries(groups).filter(([group]) => group.endsWith(' main')).reduce((sum, [, ms]) => sum + ms, 0);
    assert.ok(main >= 200, `the main thread's 200 ms: ${main.toFixed(0)} ms (${JSON.stringify(groups)})`);
    assert.ok(total - main >= 200, `the worker's 200 ms, begun after the first snapshot: ${(total - main).toFixed(0)} ms (${JSON.stringify(groups)})`);
    assert.ok(Math.abs(Object.values(groups).reduce((sum, ms) => sum + ms, 0) - total) < 1e-6, 'the groups add up to the total');
  });
});
