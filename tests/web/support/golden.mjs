// A state each lesson's page must still reach exactly, whatever it went through before: the lesson's
// typical state (the registry's), dumped, with the dump the desktop probe gives of it. Every committed
// golden script is held to its own page by probe.test.mjs; this one exists for every declared lesson,
// a new one included.
import { runDesktopProbe } from './desktop_probe.mjs';
import { typicalStates } from './typical_states.mjs';

let states;
const answers = new Map();

export async function goldenScript(program) {
  if (!answers.has(program)) {
    states ??= typicalStates();
    const state = (await states).find((entry) => entry.program === program);
    if (!state) throw new Error(`${program}: chart_reference --typical wrote no typical state`);
    const script = `${state.script}dump\n`;
    const desktop = await runDesktopProbe(program, script);
    if (desktop.status !== 0) throw new Error(`${program}: the desktop probe refused its typical state: ${desktop.stderr}`);
    answers.set(program, { script, expected: desktop.stdout });
  }
  return answers.get(program);
}
