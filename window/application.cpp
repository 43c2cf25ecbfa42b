/*
 * Runs a lesson as a Qt desktop program: it builds the application object, shows the main form and
 * turns escaped exceptions into messages. Errors from bound handlers come back from
 * form::RunHandler as text, while those from other events are caught in notify; both end in
 * ShowException, which calls the one shared presenter. An Application must exist before a form is
 * built or the default presenter opens its box.
 */
#include "window/application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string>

#include "form/binding.h"
#include "form/texts.h"
#include "window/form.h"
#include "window/translations.h"

namespace window {
namespace {

// Returned by reference, so that SetExceptionPresenter's assignment replaces the function that
// later calls use. The default looks up its title at each call, hence after the translations are
// loaded.
std::function<void(const QString&)>& Presenter() {
  static std::function<void(const QString&)> presenter = [](const QString& what) {
    QMessageBox::critical(nullptr, Translated(form::texts::kError), what);
  };
  return presenter;
}

// A last line of defence for events that reach a widget outside any bound handler.
class GuardedApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  // Exceptions must not unwind through Qt's event loop, so they stop here, and the event counts as
  // not handled.
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
      ShowException(Translated(form::texts::kUnknownError));
    }
    return false;
  }
};

}  // namespace

void RegisterFontStandIns() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void ShowException(const QString& what) { Presenter()(what); }

void SetExceptionPresenter(std::function<void(const QString&)> presenter) { Presenter() = std::move(presenter); }

void RunHandler(const form::Handler& handler, form::Control* sender) {
  if (const auto error = form::RunHandler(handler, sender)) ShowException(QString::fromStdString(*error));
}

// QApplication keeps references to argc and argv, so both are declared before app: they are
// initialised first and destroyed last.
struct Application::QtState {
  int argc = 1;
  char* argv[2];
  GuardedApplication app;
  explicit QtState(char* name) : argv{name, nullptr}, app(argc, argv) {}
};

Application::Application(const char* programName) {
  // Static because argv[0] points into its buffer for as long as the QApplication lives.
  static std::string name;
  name = programName;
  qt_ = std::make_unique<QtState>(name.data());
  QApplication::setApplicationName(QString::fromUtf8(programName));
  RegisterFontStandIns();
  // Qt's own texts, such as the bars' and the edit box's context menus, and the lessons' texts, in
  // the user's language.
  LoadTranslations(qt_->app);
}

// Defined here, where QtState is complete, as the unique_ptr needs to delete it.
Application::~Application() = default;

int Application::Run(Form& form) {
  form.ShowOverWorkArea();
  return QApplication::exec();
}

}  // namespace window

namespace window {

// Reached from the catch in the header's Run, so the message goes to stderr and no event loop is
// needed.
int Application::StartFailed(const std::exception& error) {
  std::fprintf(stderr, "%s: cannot start: %s\n", qPrintable(QApplication::applicationName()), error.what());
  return 1;
}

}  // namespace window
