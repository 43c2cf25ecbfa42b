// The index page in the page's language: each element marked data-translate shows the translation of
// its English text (web/texts.h declares them).
import { translate } from './language.js';

for (const element of document.querySelectorAll('[data-translate]')) {
  element.textContent = translate('web', element.textContent.trim().replace(/\s+/g, ' '));
}
