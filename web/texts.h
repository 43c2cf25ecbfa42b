#pragma once
// The texts only the web pages show, declared once; their translations are in web/translations/. The
// page's script looks its own up by the same English source (translate('web', ...) in web/lesson/, and
// the index page's data-translate elements), and a browser test holds the two to each other.
#include "form/text.h"

namespace web::texts {

inline constexpr form::Text kCannotStart = FORM_TEXT("web", "cannot start: %1");

// The script's texts, here for lupdate, which reads no JavaScript module.
inline constexpr form::Text kScriptTexts[] = {
    FORM_TEXT("web", "The lesson stopped: %1"),
    FORM_TEXT("web", "The lesson could not load its program from the server: %1"),
    FORM_TEXT("web", "This browser cannot run the lessons: it has no WebAssembly."),
    FORM_TEXT("web", "Plane lessons"),
    FORM_TEXT("web", "Small lessons on the coordinate plane. Move the bars at the left of each plane: every move "
                     "redraws what depends on it at once."),
};

}  // namespace web::texts
