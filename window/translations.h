#pragma once
// The programs' texts in the user's language: Qt's own (the context menus), the lessons' and the shared
// ones, each from the catalogue compiled into the program (under :/translations, one .qm a catalogue and
// language). A language with no catalogue keeps the English the texts are written in.
#include <QString>
#include <string>

#include "form/text.h"

class QCoreApplication;

namespace window {

// Installs Qt's translations and every catalogue the program carries, for the locale Qt took from the
// environment (LANG, LC_ALL, LC_MESSAGES); once, before the first window is built.
void LoadTranslations(QCoreApplication& application);

QString Translated(const form::Text& text);
std::string TranslatedUtf8(const form::Text& text);

}  // namespace window
