// The language the page speaks: the first of the browser's languages that the site has a catalogue for
// (lesson/catalogues.js, made from the .ts files), else English, the language the texts are written in.
// The page's own lang follows it; the lessons' captions keep theirs (controls.js).
import { catalogues } from './catalogues.js';

export const FALLBACK_LANGUAGE = 'en';

// 'de-AT' finds 'de': a catalogue is by language, whatever the region.
export function chooseLanguage(preferred, available) {
  for (const tag of preferred ?? []) {
    const language = String(tag).split('-')[0].toLowerCase();
    if (Object.hasOwn(available, language)) return language;
  }
  return FALLBACK_LANGUAGE;
}

const browserLanguages = navigator.languages?.length ? navigator.languages : [navigator.language];
export const pageLanguage = chooseLanguage(browserLanguages, catalogues);
// The lesson's worker speaks the same language, and has no document.
if (typeof document !== 'undefined') document.documentElement.lang = pageLanguage;

// The text in the page's language, or its English source where the catalogue has none.
export function translate(context, source) {
  return catalogues[pageLanguage]?.[context]?.[source] ?? source;
}

// A translated pattern with %1, %2, ... replaced by the arguments, as the wasm side's form::Fill does.
export function fill(pattern, ...values) {
  return pattern.replace(/%([1-9])/g, (place, digit) => (digit <= values.length ? String(values[digit - 1]) : place));
}

// The page's own text in its language: translate('web', source) filled in.
export function pageText(source, ...values) {
  return fill(translate('web', source), ...values);
}
