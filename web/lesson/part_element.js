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
