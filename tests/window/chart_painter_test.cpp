// The chart's picture as the desktop draws it, in images rendered the way the window renders them: the
// title and the marks' labels in Qt's fonts over the rasteriser's pixels, and the labels kept from frame
// to frame. The rasteriser's own pixels are tested over plain buffers (tests/raster).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "graph/plot_point.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "window/chart_painter.h"

namespace {

using graph::Label;
using graph::PlotPoint;
using graph::SeriesKind;

const QSize kChart{1025, 713};
const QRgb kMarkYellow = qRgb(255, 255, 128);

window::ChartLook NoTitle() { return {}; }
window::ChartLook TangentlabLook() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);
  return {QStringLiteral("TChart"), font};
}

// The lessons' twelve series kinds, each filled with the given points.
struct Scene {
  std::vector<SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  graph::SeriesStore store{graph::kLessonSeriesCount};
  Scene& Add(int index, double x, double y, Label label = Label::None) {
    store.AppendPoint(index, x, y, label, graph::kWhite);
    return *this;
  }
};

QImage Render(const Scene& scene, const window::ChartLook& look = NoTitle(), int ratio = 1) {
  QImage image(kChart * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::red);  // anything the chart leaves unpainted shows
  window::PaintChart(image, kChart, look, scene.kinds, scene.store);
  return image;
}

// The plane as the chart promises to lay it out: -10 at the plot area's left and bottom edges, 10 at
// its right and top edges. Long double, as an independent witness of where a point lies.
struct Plane {
  QRectF area;  // logical pixels
  int ratio = 1;
  long double X(long double x) const { return ratio * (area.left() + (x + 10) / 20 * area.width()); }
  long double Y(long double y) const { return ratio * (area.top() + (10 - y) / 20 * area.height()); }
  // The logical pixel holding a point.
  QPoint Pixel(double x, double y) const {
    return {static_cast<int>(std::floor(X(x) / ratio)), static_cast<int>(std::floor(Y(y) / ratio))};
  }
};

Plane PlaneOf(const window::ChartLook& look = NoTitle(), int ratio = 1) {
  return {window::PlotArea(kChart, look), ratio};
}

// ---------------------------------------------------------------------------------------------------

TEST(PlotArea, TitleTakesItsRoomFromTheTop) {
  const QRectF plain = window::PlotArea(kChart, NoTitle());
  const QRectF titled = window::PlotArea(kChart, TangentlabLook());
  EXPECT_EQ(titled.left(), plain.left());
  EXPECT_EQ(titled.right(), plain.right());
  EXPECT_NEAR(titled.bottom(), plain.bottom(), 1);
  const double titleHeight = QFontMetricsF(TangentlabLook().titleFont).height();
  EXPECT_GE(titled.top() - plain.top(), titleHeight);
  EXPECT_LE(titled.top() - plain.top(), titleHeight + 8);
  EXPECT_EQ(static_cast<int>(titled.height()) % 2, 0) << "the axes' crossing must fall on a pixel corner";
}

// ---------------------------------------------------------------------------------------------------
// Marks: the label on a light-yellow box in a black frame, centred above the point, its lower edge on
// the point, and never cut off at the plot area.

struct MarkCase {
  const char* name;
  double x, y;
  Label label;
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class Mark : public testing::TestWithParam<MarkCase> {};

TEST_P(Mark, StandsAboveThePoint) {
  const MarkCase& c = GetParam();
  Scene scene;
  scene.Add(graph::kP1Markers, c.x, c.y, c.label);
  const QImage image = Render(scene);
  const Plane plane = PlaneOf();
  const QPoint at = plane.Pixel(c.x, c.y);

  QRect yellow;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if ((image.pixel(column, row) & 0xFFFFFFu) == (kMarkYellow & 0xFFFFFFu)) yellow |= QRect(column, row, 1, 1);
    }
  }
  ASSERT_FALSE(yellow.isEmpty()) << c.name;
  EXPECT_GE(yellow.width(), 8) << c.name;
  EXPECT_GE(yellow.height(), 8) << c.name;
  // Lower edge on the point: the frame's bottom row is the row just above it.
  EXPECT_EQ(yellow.bottom() + 2, at.y()) << c.name;
  EXPECT_NEAR((yellow.left() + yellow.right()) / 2.0, at.x(), 1.0) << c.name;
  // The frame: black just outside the yellow on all four sides.
  const QPoint middle = yellow.center();
  EXPECT_EQ(image.pixel(yellow.left() - 1, middle.y()) & 0xFFFFFFu, 0u) << c.name;
  EXPECT_EQ(image.pixel(yellow.right() + 1, middle.y()) & 0xFFFFFFu, 0u) << c.name;
  EXPECT_EQ(image.pixel(middle.x(), yellow.top() - 1) & 0xFFFFFFu, 0u) << c.name;
  EXPECT_EQ(image.pixel(middle.x(), yellow.bottom() + 1) & 0xFFFFFFu, 0u) << c.name;
  // The text: dark pixels inside the box.
  int dark = 0;
  for (int row = yellow.top(); row <= yellow.bottom(); ++row) {
    for (int column = yellow.left(); column <= yellow.right(); ++column) {
      dark += qGray(image.pixel(column, row)) < 96;
    }
  }
  EXPECT_GE(dark, 6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Labels, Mark,
                         testing::Values(MarkCase{"x_in_the_plane", 3, 2, Label::X},
                                         MarkCase{"x0_at_the_left_edge", -10, 0, Label::X0},
                                         MarkCase{"y0_at_the_top_edge", 0, 10, Label::Y0},
                                         MarkCase{"y_at_the_right_edge", 10, -4, Label::Y}),
                         [](const auto& info) { return std::string(info.param.name); });

// A painter keeps each label it drew with the pixels beneath it and copies it where it would draw the
// same over the same: frame after frame, the picture must be the one drawn anew, over clean ground, over
// an axis the glyphs' margin reaches, with a line through the label, and cut by the chart's edge.
TEST(Mark, KeptFromFrameToFrameLooksAsDrawnAnew) {
  struct Frame {
    double x, y;
    bool lineThrough;
  };
  const Frame frames[] = {{3, 2, false}, {5, 2, false}, {0.02, 0, false}, {3, 2, false},   {0.02, 0, false},
                          {3, 2, true},  {3, 2, false}, {-10, 10, false}, {-10, 10, false}, {6, -3, false}};
  for (int ratio : {1, 2}) {
    window::ChartPainter painter;
    QImage image(kChart * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (const Frame& frame : frames) {
      Scene scene;
      scene.Add(graph::kP0Markers, frame.x, frame.y, Label::X0).Add(graph::kP1Markers, frame.x, frame.y - 3, Label::Y);
      if (frame.lineThrough) scene.Add(graph::kGraph, -10, frame.y + 0.3).Add(graph::kGraph, 10, frame.y + 0.3);
      painter.Paint(image, kChart, NoTitle(), scene.kinds, scene.store);
      EXPECT_TRUE(image == Render(scene, NoTitle(), ratio))
          << "x0 at " << frame.x << ", " << frame.y << (frame.lineThrough ? " with a line" : "") << ", ratio " << ratio;
    }
  }
}

// ---------------------------------------------------------------------------------------------------

struct TitleCase {
  const char* name;
  window::ChartLook look;
  bool shown;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class Title : public testing::TestWithParam<TitleCase> {};

TEST_P(Title, IsCentredAboveThePlotAreaOrAbsent) {
  const TitleCase& c = GetParam();
  const QImage image = Render(Scene(), c.look);
  const QRectF area = window::PlotArea(kChart, c.look);
  QRect lit;
  for (int row = 0; row < area.top(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if ((image.pixel(column, row) & 0xFFFFFFu) != 0) lit |= QRect(column, row, 1, 1);
    }
  }
  ASSERT_EQ(!lit.isEmpty(), c.shown) << c.name;
  if (!c.shown) return;
  EXPECT_NEAR((lit.left() + lit.right() + 1) / 2.0, area.center().x(), 2) << c.name;
  EXPECT_GE(lit.height(), 10) << c.name;
  int white = 0;
  for (int row = lit.top(); row <= lit.bottom(); ++row) {
    for (int column = lit.left(); column <= lit.right(); ++column) white += qGray(image.pixel(column, row)) == 255;
  }
  EXPECT_GT(white, 20) << c.name << ": the title is white";
}

INSTANTIATE_TEST_SUITE_P(Looks, Title,
                         testing::Values(TitleCase{"tangentlab", TangentlabLook(), true},
                                         TitleCase{"secantlab", NoTitle(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
