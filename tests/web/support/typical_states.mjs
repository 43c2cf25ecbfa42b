// The states of the README's screenshots, as the desktop's chart_reference tool writes them: the probe
// script that reaches each state, and its chart at device pixel ratios 1 and 2.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { chartReference } from './paths.mjs';
import { programs } from './lessons.mjs';
import { readPpm } from './pixels.mjs';

export async function typicalStates() {
  const folder = await mkdtemp(join(tmpdir(), 'lessons-typical-'));
  await promisify(execFile)(chartReference, ['--typical', folder], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  try {
    return await Promise.all(programs.map(async (program) => {
      const pictures = { 1: readPpm(join(folder, `${program}@1.ppm`)), 2: readPpm(join(folder, `${program}@2.ppm`)) };
      return { program, script: await readFile(join(folder, `${program}.txt`), 'utf8'), desktop: (ratio) => pictures[ratio] };
    }));
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}
