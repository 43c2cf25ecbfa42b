#pragma once
// The texts every lesson shares, declared once; their translations are in form/translations/.
#include "form/text.h"

namespace form::texts {

// What a reader says of a bar: its symbol and the lesson's value, "a = 0,2".
inline constexpr Text kBarValue = FORM_TEXT("form", "%1 = %2");
// What a reader is told when a program shows a new value in a box: the box's name and the value.
inline constexpr Text kAnnouncedValue = FORM_TEXT("form", "%1: %2");
// The chart's description while the plane shows nothing but its axes, as every lesson starts.
inline constexpr Text kEmptyPlane = FORM_TEXT("form", "Only the two axes are drawn.");
// An error that escaped a handler: the title over its message, and the message of one with none.
inline constexpr Text kError = FORM_TEXT("form", "Error");
inline constexpr Text kUnknownError = FORM_TEXT("form", "An unknown error occurred.");

}  // namespace form::texts
