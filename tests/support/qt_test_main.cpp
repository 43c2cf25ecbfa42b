// Qt's offscreen platform unless the test's environment names another (the X server tests run on
// xcb), the fonts' stand-ins, a point as the decimal separator whatever the machine's locale (the tests
// that want a comma set it themselves), and handler errors as test failures.
#include "qt_test_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "window/application.h"

namespace test_support {

void ReportHandlerErrorsAsFailures() {
  window::SetExceptionPresenter(
      [](const QString& what) { ADD_FAILURE() << "a handler failed: " << what.toStdString(); });
}

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl which) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = Qt::Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = false;
  option.subControls = QStyle::SC_All;
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, which, &bar);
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
