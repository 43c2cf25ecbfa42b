#pragma once
// The application object: initialise, create the main window, run the message loop.
#include <QString>
#include <functional>
#include <exception>
#include <memory>

#include "form/controls.h"

namespace window {

// Fonts the descriptions name, and the metric-compatible stand-ins that Linux has for them.
void RegisterFontStandIns();

// Shows an error that escaped a handler; the message loop goes on. Tests replace the presenter, which
// otherwise is a modal message box.
void ShowException(const QString& what);
void SetExceptionPresenter(std::function<void(const QString&)> presenter);

// Every handler runs through this: an exception that escapes it is shown, and the loop goes on.
void RunHandler(const form::Handler& handler, form::Control* sender);

class Application {
 public:
  // The programs take no command line: Qt is given the program's name alone, so none of its own options
  // (-stylesheet, -platformpluginpath, -reverse ...) can change the window.
  explicit Application(const char* programName);
  ~Application();

  // A form that cannot be built (a description naming a handler the form lacks) is reported and the
  // program ends with status 1, before any window shows.
  template <class MainForm>
  int Run() {
    try {
      MainForm form;
      return Run(form);
    } catch (const std::exception& error) {
      return StartFailed(error);
    }
  }

 private:
  int Run(class Form& form);
  int StartFailed(const std::exception& error);

  struct QtState;
  std::unique_ptr<QtState> qt_;
};

}  // namespace window
