// The keys the tests press, by the names of puppeteer's key table ('Space', 'KeyA', 'Digit7', 'Tab'),
// as the character a key types where it types one: WebDriver knows keys by what they type and by a
// few names of its own, not by where they lie on the keyboard.
const typed = { Space: ' ', Comma: ',', Period: '.', Minus: '-' };

export function keyValue(name) {
  if (typed[name]) return typed[name];
  const letterOrDigit = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(name);
  return letterOrDigit ? (letterOrDigit[1] ?? letterOrDigit[2]).toLowerCase() : name;
}
