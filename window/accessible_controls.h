#pragma once
// What a screen reader is told of the lesson's bars and buttons, beyond what Qt tells of any scroll bar
// or push button: a bar's value is the lesson's (a = 1, not the position 5), and a button that reveals a
// picture is expanded once its picture is shown.
namespace window {

// Once, before the first control is asked for by a reader (building a form does it).
void InstallAccessibleControls();

}  // namespace window
