// Processor time of a headless Chromium's renderer threads, from the system's own accounting: the
// scheduler's runtime of each thread (/proc/<pid>/task/<tid>/schedstat, nanoseconds), which counts
// whatever a thread does, unlike the browser's own task timing, which a worker or a desynchronized
// canvas moves out of the main thread's tasks. A renderer's main thread is the thread whose id is
// its process's; a page's dedicated workers run in threads named "DedicatedWorker".
import { readFileSync, readdirSync } from 'node:fs';

function read(path) {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return null;  // a process or thread that ended meanwhile
  }
}

// The renderer processes of the browser whose profile folder is profile.
function renderers(profile) {
  return readdirSync('/proc').filter((name) => /^\d+$/.test(name)).filter((pid) => {
    const command = read(`/proc/${pid}/cmdline`);
    return command !== null && command.includes('--type=renderer') && command.includes(profile);
  });
}

function runtime(pid, tid) {
  const schedstat = read(`/proc/${pid}/task/${tid}/schedstat`);
  return schedstat === null ? 0 : Number(schedstat.split(' ')[0]) / 1e6;
}

// {main, worker}: milliseconds of processor time so far, summed over every renderer of the browser
// (only the page measured does any work meanwhile).
export function rendererCpu(profile) {
  let main = 0, worker = 0;
  for (const pid of renderers(profile)) {
    main += runtime(pid, pid);
    for (const tid of readdirSync(`/proc/${pid}/task`)) {
      if ((read(`/proc/${pid}/task/${tid}/comm`) ?? '').startsWith('DedicatedWorker')) worker += runtime(pid, tid);
    }
  }
  return { main, worker };
}

// The profile folder a launched Chromium was given.
export function profileOf(browser) {
  const flag = browser.process().spawnargs.find((arg) => arg.startsWith('--user-data-dir='));
  return flag.slice('--user-data-dir='.length);
}
