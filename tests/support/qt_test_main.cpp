// Qt's offscreen platform unless the test's environment names another (the X server tests run on
// xcb), the fonts' stand-ins, a point as the decimal separator whatever the machine's locale (the tests
// that want a comma set it themselves), and handler errors as test failures.
#include "qt_test_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "window/application.h"

namespace test_support {

void ReportHandlerErrorsAsFailures() {
  window::SetExceptionPresenter(
      [](const QString& what) { ADD_FAILURE() << "a handler failed: " << what.toStdString(); });
}

}  // namespace test_support

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  window::RegisterFontStandIns();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  test_support::ReportHandlerErrorsAsFailures();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
