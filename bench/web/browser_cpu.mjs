// Processor time of a whole browser, from the system's own accounting: every thread of every process
// the browser is made of (the scheduler's runtime of each, /proc/<pid>/task/<tid>/schedstat), whatever
// the engine splits its work into: Chromium's browser, renderer, GPU and utility processes, Firefox's
// parent and content processes, WebKit's UI, web and network processes. A browser is a process tree: the
// process its driver started and all its descendants (or, where the driver itself is that process, as
// WebKitWebDriver is, the descendants only).
import { readFileSync, readdirSync } from 'node:fs';

function read(path) {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return null;  // a process or thread that ended meanwhile
  }
}

const processIds = () => readdirSync('/proc').filter((name) => /^\d+$/.test(name));

// The parent's id from /proc/<pid>/stat, whose second field (the command, in parentheses) may itself
// hold spaces and parentheses.
function parentOf(pid) {
  const stat = read(`/proc/${pid}/stat`);
  return stat === null ? null : stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
}

// The ids of the root's descendants, and of the root itself unless withRoot is false.
export function processTree(root, { withRoot = true } = {}) {
  const children = new Map();
  for (const pid of processIds()) {
    const parent = parentOf(pid);
    if (parent !== null) children.set(parent, [...(children.get(parent) ?? []), pid]);
  }
  const tree = [];
  const visit = (pid) => (children.get(pid) ?? []).forEach((child) => { tree.push(child); visit(child); });
  visit(String(root));
  return withRoot ? [String(root), ...tree] : tree;
}

// What a process is, for a reader: Chromium's --type= (renderer, gpu-process, utility), else the name its
// main thread goes by (Firefox's "Web Content", WebKit's "WebKitWebProces", the browser's own name).
function processKind(pid) {
  const type = /--type=([^\0 ]+)/.exec(read(`/proc/${pid}/cmdline`) ?? '');
  return type ? type[1] : (read(`/proc/${pid}/comm`) ?? '?').trim();
}

// Threads of one kind share a name but for a number ("StyleThread#3", "llvmpipe-12"); a process's main
// thread is the thread whose id is the process's.
function threadKind(pid, tid) {
  if (tid === pid) return 'main';
  return (read(`/proc/${pid}/task/${tid}/comm`) ?? '?').trim().replace(/[\s#-]*\d+$/, '') || '?';
}

// A snapshot: for each thread of the processes, keyed by "<pid>/<tid>", its runtime so far in
// milliseconds and its group ("<process kind> <thread kind>").
export function threadTimes(pids) {
  const times = new Map();
  for (const pid of pids) {
    const kind = processKind(pid);
    for (const tid of (() => { try { return readdirSync(`/proc/${pid}/task`); } catch { return []; } })()) {
      const schedstat = read(`/proc/${pid}/task/${tid}/schedstat`);
      if (schedstat === null) continue;
      times.set(`${pid}/${tid}`, { ms: Number(schedstat.split(' ')[0]) / 1e6, group: `${kind} ${threadKind(pid, tid)}` });
    }
  }
  return times;
}

// {total, groups}: the processor time between two snapshots, in all and by group. A thread that began
// meanwhile counts whole; one that ended meanwhile is lost with what it did since the first.
export function timeBetween(before, after) {
  const groups = {};
  let total = 0;
  for (const [thread, { ms, group }] of after) {
    const used = ms - (before.get(thread)?.ms ?? 0);
    total += used;
    groups[group] = (groups[group] ?? 0) + used;
  }
  return { total, groups };
}
