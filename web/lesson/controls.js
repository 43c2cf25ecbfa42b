// The window's controls from the form's description: the bars (scroll_bar.js, and thumb_reach.js for
// fingers and pens), buttons, the edit box, pictures and labels, laid over the chart in tab order.
// What the user does with them goes to the form through actions ({requestPosition(part, position),
// click(part)}); the form sets what they show.
import { inNextFrame } from './frames.js';
import { enlargedTextSize, growWithText, partElement } from './part_element.js';
import { buildScrollBar, showBarPosition } from './scroll_bar.js';
import { listenForThumbReach } from './thumb_reach.js';

// What the desktop's edit box accepts of a text.
const EDIT_MAX_LENGTH = 32767;

// The caption in its own language (the lessons' captions are Russian whatever the page's), its name in
// the page's; a button that reveals a picture says whether it is shown, as a disclosure does.
function buildButton(part, index, actions, form) {
  const element = partElement('button', 'button', part);
  element.type = 'button';
  const caption = document.createElement('span');
  caption.textContent = part.caption;
  if (part.captionLanguage && part.captionLanguage !== document.documentElement.lang) caption.lang = part.captionLanguage;
  element.appendChild(caption);
  if (part.accessibleName && part.accessibleName !== part.caption) element.setAttribute('aria-label', part.accessibleName);
  if (part.reveals >= 0) {
    element.setAttribute('aria-controls', form.parts[part.reveals].name);
    element.setAttribute('aria-expanded', String(form.parts[part.reveals].visible));
  }
  // A click by pointer, by Space or by Enter: the browser turns each into one click.
  element.addEventListener('click', () => actions.click(index));
  return {kind: 'button', index, element};
}

function buildEdit(part, index, actions) {
  const element = partElement('input', 'edit', part);
  element.type = 'text';
  element.maxLength = EDIT_MAX_LENGTH;
  element.spellcheck = false;
  element.autocomplete = 'off';
  element.style.font = part.font;
  element.setAttribute('aria-label', part.accessibleName);
  // What the user types is the box's text, which the form reads where it runs.
  element.addEventListener('input', () => actions.editInput(index, element.value));
  return {kind: 'edit', index, element};
}

function buildImage(part, index) {
  const element = partElement('img', 'image', part);
  element.src = part.picture;
  const dot = part.picture.lastIndexOf('.');
  const sharper = part.picture.slice(0, dot) + '@2x' + part.picture.slice(dot);
  element.srcset = part.picture + ' 1x, ' + sharper + ' 2x';
  element.alt = part.accessibleName;
  element.draggable = false;
  element.hidden = !part.visible;
  return {kind: 'image', index, element};
}

function buildLabel(part, index) {
  const element = partElement('div', 'label', part);
  element.textContent = part.caption;
  element.style.font = part.font;
  element.style.lineHeight = part.height + 'px';
  element.style.backgroundColor = part.color;
  return {kind: 'label', index, element};
}

// The boxes with a text, and whether they grow across when it is enlarged: a longer number scrolls
// inside the edit box, as on the desktop.
const textBoxes = {button: {across: true}, label: {across: true}, edit: {across: false}};

// Every box whose text the user's settings enlarged grows to fit it; all read before any is changed,
// so that the page's style is worked out once.
function fitEnlargedTexts(plane, parts) {
  const texts = parts.filter((part) => part.kind in textBoxes);
  const sizes = texts.map((part) => enlargedTextSize(part.element, plane.style.fontSize));
  texts.forEach((part, i) => {
    if (sizes[i] > 0) growWithText(part.element, sizes[i], textBoxes[part.kind]);
  });
}

const builders = {scrollbar: buildScrollBar, button: buildButton, edit: buildEdit, image: buildImage, label: buildLabel};

// What takes no focus first: the label and the pictures lie on the chart's surface, under the
// controls, as on the desktop (the slope box covers the end of its caption). Then the tab stops by
// their number, so that the document order is the tab order.
function appendInTabOrder(plane, descriptions, parts) {
  const order = descriptions.map((part, index) => index);
  const rank = (index) => descriptions[index].tabOrder;
  order.sort((l, r) => rank(l) - rank(r) || l - r);
  for (const index of order) plane.appendChild(parts[index].element);
}

// Builds the parts of form (the description) into plane, after what plane holds already.
export function createControls(plane, form, actions) {
  const parts = form.parts.map((part, index) => builders[part.kind](part, index, actions, form));
  appendInTabOrder(plane, form.parts, parts);
  fitEnlargedTexts(plane, parts);
  listenForThumbReach(plane, parts.filter((part) => part.kind === 'scrollbar'));
  // Edit boxes whose new text must show from its start once the page is laid out anyway.
  const scrollsToStart = new Set();

  function scrollEditsToStart() {
    for (const edit of scrollsToStart) {
      edit.scrollLeft = 0;
      if (document.activeElement === edit) edit.setSelectionRange(0, 0);
    }
    scrollsToStart.clear();
  }

  return {
    scrollEditsToStart,
    // asked: the form's answer to the page's own request, which the thumb shows already; when a newer
    // request has moved it on since, the answer is out of date and changes nothing.
    setBarPosition(index, position, valueText, asked = false) {
      const bar = parts[index];
      if (asked && bar.position !== position) return;
      bar.position = position;
      bar.valueText = valueText;
      showBarPosition(bar);
    },
    setEditText(index, text) {
      const edit = parts[index].element;
      // The same text again costs nothing: no value set, no scroll, no repaint.
      if (edit.value === text) return;
      edit.value = text;
      // A number longer than the box shows its leading digits and sign, not its tail. Scrolling the
      // box needs the page laid out: done at once it would lay it out in every handler, a second time
      // in the same frame, so it waits for the frame (or the chart's paint, which comes first).
      if (scrollsToStart.size === 0) inNextFrame(scrollEditsToStart);
      scrollsToStart.add(edit);
    },
    typeEditText(index, text) {
      parts[index].element.value = text.slice(0, EDIT_MAX_LENGTH);
    },
    editText(index) {
      return parts[index].element.value;
    },
    setImageVisible(index, visible) {
      parts[index].element.hidden = !visible;
      form.parts.forEach((part, button) => {
        if (part.kind === 'button' && part.reveals === index) parts[button].element.setAttribute('aria-expanded', String(visible));
      });
    },
  };
}
