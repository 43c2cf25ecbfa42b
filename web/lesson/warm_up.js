// What the lesson does once before its first frame, so that no first move of a bar is slow: each bar
// the form shows moved once (the coefficients first, then the points on the graph they give), and the
// lesson put back at its start.
export function warmUpScripts(program, form) {
  const bars = form.parts.filter((part) => part.kind === 'scrollbar' && part.visible)
    .map((part) => Number(part.name.replace(/^\D+/, '')))
    .filter((number) => Number.isInteger(number) && number > 0)
    .sort((l, r) => l - r);
  const start = `PROGRAM ${program}\n`;
  return {moves: start + bars.map((number, i) => `bar ${number} ${i % 2 === 0 ? 3 : -2}\n`).join(''), reset: start};
}
