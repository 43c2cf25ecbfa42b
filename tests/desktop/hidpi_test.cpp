// At twice the text size (this test runs with QT_SCALE_FACTOR=2) the window keeps its layout in
// logical pixels and paints at device pixels: the formula pictures are drawn from their twice-as-large
// versions, and the plane's lines stay crisp instead of being painted at 1x and stretched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "secantlab/form.h"
#include "window/application.h"
#include "window/chart_painter.h"
#include "window/program_window.h"

namespace {

TEST(HighDpi, FormulaPicturesUseTheirSharpVersions) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  window::ProgramWindow<secantlab::TForm1> form;
  for (const char* name : {"Image1", "Image2"}) {
    const auto& image = form.Part<window::TImage>(name);
    const QPixmap picture = image.pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0) << name;
    EXPECT_EQ(picture.size(), QSize(456, 100)) << name;
    EXPECT_EQ(image.size(), QSize(228, 50)) << name << " keeps its logical size";
  }
}

TEST(HighDpi, TheAxesAreCrispAtDevicePixels) {
  window::ProgramWindow<secantlab::TForm1> form;
  const QImage picture = form.Chart1().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(2050, 1426));
  const QRectF plot = window::PlotArea(form.Chart1().size(), form.Chart1().Look());
  // The x-axis: 2 logical pixels, so 4 device rows of pure white with pure black on both sides.
  const int axisTop = static_cast<int>(plot.center().y() * 2) - 2;
  for (int x = static_cast<int>(plot.left() * 2) + 2; x < static_cast<int>(plot.center().x() * 2) - 8; ++x) {
    for (int dy = -1; dy <= 4; ++dy) {
      const QRgb expected = dy >= 0 && dy < 4 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      ASSERT_EQ(picture.pixel(x, axisTop + dy), expected) << "x " << x << ", row " << axisTop + dy;
    }
  }
}

}  // namespace
