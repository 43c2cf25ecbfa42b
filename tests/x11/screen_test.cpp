// The three programs on a real X server: each window goes over the work area, is moved with keys and
// mouse clicks as a user would, and what the X server then shows is read back from the screen itself.
// The screenshots are kept in the temporary folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "qt_test_main.h"
#include "window/application.h"
#include "window/chart_painter.h"
#include "raster/plane_mapping.h"
#include "window/program_window.h"

namespace {

QImage Grab() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void Keep(const QImage& screenshot, const char* name) {
  const QString path = QDir::temp().filePath(QStringLiteral("x11-%1.png").arg(QLatin1String(name)));
  if (screenshot.save(path)) std::cout << "screenshot: " << path.toStdString() << '\n';
}

// Lets the window system deliver what the handlers marked for repainting, then reads the screen back,
// until the screen shows what the test waits for or a generous while has passed.
QImage ScreenOnceShowing(const std::function<bool(const QImage&)>& showing) {
  QImage screen;
  for (int attempt = 0; attempt < 100; ++attempt) {
    QTest::qWait(50);
    screen = Grab();
    if (showing(screen)) break;
  }
  return screen;
}

bool IsWhite(QRgb pixel) { return qRed(pixel) >= 200 && qGreen(pixel) >= 200 && qBlue(pixel) >= 200; }
bool IsDark(QRgb pixel) { return qRed(pixel) < 96 && qGreen(pixel) < 96 && qBlue(pixel) < 96; }

// A 1-pixel line may fall on either side of the exact point.
bool WhiteNear(const QImage& screen, QPoint at) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (screen.rect().contains(p) && IsWhite(screen.pixel(p))) return true;
    }
  }
  return false;
}

double Share(const QImage& screen, const QRect& area, bool (*test)(QRgb)) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += test(screen.pixel(x, y)) ? 1 : 0;
  }
  return static_cast<double>(count) / (area.width() * area.height());
}

// Where a point of the plane shows on the screen: through the chart's plot area, then from the chart to
// the screen, which takes the window's place and its scroll over the chart into account.
QPoint OnScreen(const window::Form& form, double x, double y) {
  const window::Chart& chart = form.Chart1();
  const raster::PixelBox plotArea =
      raster::PlotArea({chart.width(), chart.height()}, window::MeasureTexts(chart.Look()));
  const raster::DevicePoint p = raster::MapPlane(plotArea)(x, y);
  return chart.mapToGlobal(QPoint(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))));
}

QRect OnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

// Shows the window as the programs do and returns the screen once the plane is painted: the x-axis
// shows to the right of the origin.
QImage ShowOverWorkArea(window::Form& form) {
  form.ShowOverWorkArea();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect workArea = form.screen()->availableGeometry();
  for (int attempt = 0; attempt < 100 && form.geometry() != workArea; ++attempt) QTest::qWait(20);
  EXPECT_EQ(form.geometry(), workArea) << "the window must cover the work area";
  const QPoint axis = OnScreen(form, 5, 0);
  const QImage screen = ScreenOnceShowing([&](const QImage& shown) { return WhiteNear(shown, axis); });
  EXPECT_TRUE(WhiteNear(screen, axis)) << "the plane's x-axis never showed";
  return screen;
}

QPoint ArrowCentre(const window::TScrollBar& bar, QStyle::SubControl arrow) {
  return test_support::ScrollBarPart(bar, arrow).center();
}

TEST(SlopeplotOnScreen, TheBBarsRightKeyDrawsTheDiagonal) {
  window::ProgramWindow<slopeplot::TForm1> form;
  const QImage before = ShowOverWorkArea(form);
  Keep(before, "slopeplot-start");

  std::vector<QPoint> diagonal, antidiagonal;  // away from the axes and the bars
  for (double x = -9; x <= 9; x += 0.5) {
    if (std::abs(x) >= 1.5) diagonal.push_back(OnScreen(form, x, x));
    if (std::abs(x) >= 2 && std::abs(x) <= 6) antidiagonal.push_back(OnScreen(form, x, -x));
  }
  for (const QPoint& p : diagonal) {
    ASSERT_FALSE(WhiteNear(before, p)) << "a line before any move, at " << p.x() << "," << p.y();
  }

  auto& bar = form.Part<window::TScrollBar>("ScrollBar2");
  bar.setFocus();
  QTest::keyClick(&bar, Qt::Key_Right);
  ASSERT_EQ(bar.Position(), 1);
  const auto lineShows = [&](const QImage& screen) {
    for (const QPoint& p : diagonal) {
      if (!WhiteNear(screen, p)) return false;
    }
    return true;
  };
  const QImage after = ScreenOnceShowing(lineShows);
  Keep(after, "slopeplot-b1");
  for (const QPoint& p : diagonal) EXPECT_TRUE(WhiteNear(after, p)) << "no line y = x at " << p.x() << "," << p.y();
  for (const QPoint& p : antidiagonal) {
    EXPECT_FALSE(WhiteNear(after, p)) << "white off the line at " << p.x() << "," << p.y();
  }
}

TEST(SecantlabOnScreen, Button1RevealsTheSecantFormula) {
  window::ProgramWindow<secantlab::TForm1> form;
  const QImage before = ShowOverWorkArea(form);
  auto& image1 = form.Part<window::TImage>("Image1");
  auto& image2 = form.Part<window::TImage>("Image2");
  const QRect secantPlace(form.Chart1().mapToGlobal(QPoint(520, 536)), QSize(228, 50));
  const QRect tangentPlace(form.Chart1().mapToGlobal(QPoint(520, 608)), QSize(228, 50));
  ASSERT_TRUE(before.rect().contains(secantPlace) && before.rect().contains(tangentPlace));
  Keep(before, "secantlab-start");
  EXPECT_LT(Share(before, secantPlace, IsWhite), 0.01) << "the formula shows before its button is clicked";

  QTest::mouseClick(&form.Part<window::TButton>("Button1"), Qt::LeftButton);
  ASSERT_FALSE(image2.isHidden());
  const QImage after =
      ScreenOnceShowing([&](const QImage& screen) { return Share(screen, secantPlace, IsWhite) > 0.5; });
  Keep(after, "secantlab-button1");

  // The picture itself, pixel for pixel, where the plane was: white paper with black ink in its upper rows.
  EXPECT_EQ(OnScreen(image2), secantPlace);
  const QImage picture = image2.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(228, 50));
  int differing = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 228; ++x) {
      const QRgb shown = after.pixel(secantPlace.topLeft() + QPoint(x, y)), drawn = picture.pixel(x, y);
      const int distance = std::abs(qRed(shown) - qRed(drawn)) + std::abs(qGreen(shown) - qGreen(drawn)) +
                           std::abs(qBlue(shown) - qBlue(drawn));
      if (distance > 24) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels of the shown formula differ from its picture";
  const QRect ink(secantPlace.topLeft(), QSize(228, 37)), margin(secantPlace.topLeft() + QPoint(0, 37), QSize(228, 13));
  EXPECT_GT(Share(after, secantPlace, IsWhite), 0.7);
  EXPECT_GT(Share(after, ink, IsDark), 0.01) << "no ink in the formula";
  EXPECT_GT(Share(after, margin, IsWhite), 0.97);
  EXPECT_TRUE(image1.isHidden());
  EXPECT_LT(Share(after, tangentPlace, IsWhite), 0.01) << "Button1 must not reveal the tangent's formula";
}

TEST(TangentlabOnScreen, KeysAndArrowClicksDrawTheParabolaAndItsTangent) {
  window::ProgramWindow<tangentlab::TForm1> form;
  const QImage before = ShowOverWorkArea(form);
  Keep(before, "tangentlab-start");
  const QRect title(OnScreen(form, -2, 10) - QPoint(0, 30), OnScreen(form, 2, 10) - QPoint(0, 2));
  EXPECT_GT(Share(before, title, IsWhite), 0.01) << "no title above the plane";
  auto& edit = form.Part<window::TEdit>("Edit1");
  const QRect box = OnScreen(edit).adjusted(4, 4, -4, -4);  // inside the frame
  const double emptyBoxInk = Share(before, box, IsDark);

  auto& a = form.Part<window::TScrollBar>("ScrollBar1");
  a.setFocus();
  for (int i = 0; i < 5; ++i) QTest::keyClick(&a, Qt::Key_Right);
  auto& x0 = form.Part<window::TScrollBar>("ScrollBar4");
  const QPoint rightArrow = ArrowCentre(x0, QStyle::SC_ScrollBarAddLine);
  for (int i = 0; i < 20; ++i) QTest::mouseClick(&x0, Qt::LeftButton, {}, rightArrow);
  ASSERT_EQ(a.Position(), 5);
  ASSERT_EQ(x0.Position(), 20);
  ASSERT_EQ(edit.Text(), "2");

  std::vector<QPoint> parabola, tangent;  // y = x^2 and, at x0 = 1, y = 2x - 1
  for (double x : {-3.0, -2.5, -2.0, -1.5, 1.5, 2.0, 2.5, 3.0}) parabola.push_back(OnScreen(form, x, x * x));
  for (double x : {-4.0, -3.0, -2.0, 2.0, 3.0, 4.0}) tangent.push_back(OnScreen(form, x, 2 * x - 1));
  const auto drawn = [&](const QImage& screen) {
    for (const auto* points : {&parabola, &tangent}) {
      for (const QPoint& p : *points) {
        if (!WhiteNear(screen, p)) return false;
      }
    }
    return true;
  };
  for (const QPoint& p : parabola) ASSERT_FALSE(WhiteNear(before, p));
  const QImage after = ScreenOnceShowing(drawn);
  Keep(after, "tangentlab-a1-x0-1");
  for (const QPoint& p : parabola) EXPECT_TRUE(WhiteNear(after, p)) << "parabola missing at " << p.x() << "," << p.y();
  for (const QPoint& p : tangent) EXPECT_TRUE(WhiteNear(after, p)) << "tangent missing at " << p.x() << "," << p.y();
  EXPECT_GT(Share(after, box, IsDark), emptyBoxInk + 0.005) << "the slope box shows no text";
}

}  // namespace
