// The program tests run the real forms on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "window/application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  window::RegisterFontStandIns();
  // The slope texts depend on the decimal symbol: start every form from a point, whatever the machine's
  // regional settings; the tests that want a comma set it themselves.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // A handler that throws would otherwise only be shown in a message box that nobody sees.
  window::SetExceptionPresenter(
      [](const QString& what) { ADD_FAILURE() << "a handler failed: " << what.toStdString(); });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
