#pragma once
// The main shared by every test executable that runs the real windows.

namespace test_support {

// What the shared main sets up: an exception that escapes a handler fails the running test instead
// of waiting in a message box that nobody sees. A test that replaces the presenter puts this back.
void ReportHandlerErrorsAsFailures();

}  // namespace test_support
