// The registry of lessons as the build writes it for these tests (tests/web/CMakeLists.txt): every
// declared lesson, in the order programs/programs.txt gives them, with its summary and desktop probe.
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { repository } from './paths.mjs';

const file = resolve(process.env.LAB_LESSONS ?? join(repository, 'build/tests/web/lessons.json'));
if (!existsSync(file)) throw new Error(`no registry of lessons in ${file}: configure the desktop build with -DLAB_WEB_TESTS=ON`);
export const lessons = JSON.parse(readFileSync(file, 'utf8'));
export const programs = lessons.map((lesson) => lesson.name);

// A fact of a lesson that a test needs, or an error that names the lesson and the fact.
export function lessonFact(program, fact) {
  const lesson = lessons.find((entry) => entry.name === program);
  if (!lesson) throw new Error(`${program}: not a declared lesson (the registry has ${programs.join(', ')})`);
  if (lesson[fact] === undefined) throw new Error(`${program}: the registry of lessons gives no ${fact}`);
  return lesson[fact];
}
