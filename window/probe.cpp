/*
 * Sends errors to standard error and leaves standard output to the probe, which drives the
 * caller's form through a pointer.
 */
#include "window/probe.h"

#include <QApplication>
#include <QLocale>
#include <iostream>

#include "window/application.h"
#include "window/form.h"

namespace window {

void PrepareProbeApplication() {
  // Qt reads this while the application object is constructed, so it must be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  SetExceptionPresenter([](const QString& what) { std::cerr << "error: " << what.toStdString() << '\n'; });
}

int ProbeStartFailed(const std::exception& error) {
  std::cerr << "cannot start: " << error.what() << '\n';
  return 1;
}

int RunProbeOnStandardInput(std::string_view program, Form& form, std::vector<form::ProbeField> fields) {
  form.setLocale(QLocale::c());
  form::ProbeSubject subject{program, &form, std::move(fields), {}};
  return form::RunProbe(subject, std::cin, std::cout, std::cerr);
}

}  // namespace window
