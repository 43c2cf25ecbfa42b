#pragma once
// The main shared by every test executable that runs the real windows, and what those tests share.
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace test_support {

// What the shared main sets up: an exception that escapes a handler fails the running test instead
// of waiting in a message box that nobody sees. A test that replaces the presenter puts this back.
void ReportHandlerErrorsAsFailures();

// Where a part of a horizontal bar (an arrow, the groove, the thumb) lies, for clicks and drags.
QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl which);

}  // namespace test_support
