#pragma once
// A text that a user reads or hears: written here in English, shown in the user's language by the front
// end, which looks it up by its context and its English source in the catalogue it was built with (the
// .ts files beside the code that declares the text). The visible captions of the lessons are not such
// texts: they stay as the lessons spell them.
#include <string_view>

namespace form {

struct Text {
  std::string_view context;  // the lesson's name for its own texts, "form" for those every lesson shares
  std::string_view source;   // English; also the key of its translations
};

}  // namespace form

// Declares a text for the translators: lupdate collects every FORM_TEXT, as it would Qt's own
// QT_TRANSLATE_NOOP (the build runs it with that alias), into the .ts files of the folder it is in.
#define FORM_TEXT(context, source) ::form::Text{context, source}
