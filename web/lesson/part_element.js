// A part's element at its stored place, with the description the screen readers give it.
export function partElement(tag, className, part) {
  const element = document.createElement(tag);
  element.id = part.name;
  element.className = className;
  element.style.left = part.left + 'px';
  element.style.top = part.top + 'px';
  element.style.width = part.width + 'px';
  element.style.height = part.height + 'px';
  if (part.accessibleDescription) element.setAttribute('aria-description', part.accessibleDescription);
  return element;
}



// How much taller than its font a line of text must be to hold its accents and descenders.
const LINE_SPACING = 1.25;

// The element's font size in pixels when the user's font settings (a minimum font size, a larger
// default one) made it larger than the size the form gives it, declared on the element or, when it
// inherits its font, as inherited; else 0.
export function enlargedTextSize(element, inherited) {
  const declared = parseFloat(element.style.fontSize || inherited);
  const shown = parseFloat(getComputedStyle(element).fontSize);
  return shown > declared ? shown : 0;
}

// A box whose text was enlarged to size keeps its stored place and at least its stored size, and grows
// from its top left corner to fit the text: across too, unless the text scrolls inside it; a line
// height set in pixels grows with the text. A box at the stored font size keeps its stored box
// exactly, even where the desktop lets the box cut its text's last pixel.
export function growWithText(element, size, {across}) {
  if (across) {
    element.style.minWidth = element.style.width;
    element.style.width = 'max-content';
  }
  element.style.minHeight = element.style.height;
  element.style.height = 'auto';
  const lineHeight = parseFloat(element.style.lineHeight);
  if (lineHeight > 0) element.style.lineHeight = Math.max(lineHeight, Math.ceil(size * LINE_SPACING)) + 'px';
}
