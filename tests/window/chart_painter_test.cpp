// The chart's picture, checked pixel by pixel in images rendered the way the window renders them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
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
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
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
  QRect Device() const { return QRect(area.left() * ratio, area.top() * ratio, area.width() * ratio, area.height() * ratio); }
  // The two axes in device pixels: 2 logical pixels either side of the centre lines.
  bool OnAxis(int column, int row) const {
    const QRect device = Device();
    const int centreX = device.center().x() + 1, centreY = device.center().y() + 1;  // QRect's centre rounds down
    const bool onXAxis = row >= centreY - ratio && row < centreY + ratio && column >= device.left() && column <= device.right();
    const bool onYAxis = column >= centreX - ratio && column < centreX + ratio && row >= device.top() && row <= device.bottom();
    return onXAxis || onYAxis;
  }
};

Plane PlaneOf(const window::ChartLook& look = NoTitle(), int ratio = 1) {
  return {window::PlotArea(kChart, look), ratio};
}

std::string Hex(QRgb colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", colour & 0xFFFFFFu);
  return text;
}

// ---------------------------------------------------------------------------------------------------

TEST(PlotArea, LeavesTheMarginsOfTheLessonsChart) {
  // 3 % of 1025 is 30.75 and 4 % of 713 is 28.52; the far edges give up a pixel for an even size.
  EXPECT_EQ(window::PlotArea(kChart, NoTitle()), QRectF(31, 29, 962, 654));
}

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

// An empty chart is the two axes, 2 logical pixels wide, pure white on pure black, at every pixel ratio.
struct EmptyCase {
  const char* name;
  bool titled;
  int ratio;
};

void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

class EmptyChart : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyChart, IsOnlyTheTwoAxes) {
  const EmptyCase& c = GetParam();
  const window::ChartLook look = c.titled ? TangentlabLook() : NoTitle();
  const QImage image = Render(Scene(), look, c.ratio);
  const Plane plane = PlaneOf(look, c.ratio);
  const int titleEnd = c.titled ? plane.Device().top() : 0;  // the title's band is checked elsewhere
  int wrong = 0;
  for (int row = titleEnd; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      const QRgb expected = plane.OnAxis(column, row) ? kWhite : kBlack;
      const QRgb actual = image.pixel(column, row) & 0xFFFFFFu;
      if (actual != (expected & 0xFFFFFFu) && wrong++ < 5) {
        ADD_FAILURE() << c.name << ": pixel (" << column << ", " << row << ") is " << Hex(actual) << ", expected "
                      << Hex(expected);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ratios, EmptyChart,
                         testing::Values(EmptyCase{"plain", false, 1}, EmptyCase{"titled", true, 1},
                                         EmptyCase{"plain_high_dpi", false, 2}, EmptyCase{"titled_high_dpi", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Lines: every lit pixel lies on the ideal segment's visible part, and the visible part is lit all along.

struct Point2 {
  long double x, y;
};

// The part of a-b inside the closed box, in long double: the witness for what must be visible.
std::optional<std::pair<Point2, Point2>> ClipIdeal(Point2 a, Point2 b, QRect box) {
  long double t0 = 0, t1 = 1;
  const long double dx = b.x - a.x, dy = b.y - a.y;
  const auto edge = [&](long double p, long double q) {
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!edge(-dx, a.x - box.left()) || !edge(dx, box.left() + box.width() - a.x) || !edge(-dy, a.y - box.top()) ||
      !edge(dy, box.top() + box.height() - a.y)) {
    return std::nullopt;
  }
  return std::pair{Point2{a.x + t0 * dx, a.y + t0 * dy}, Point2{a.x + t1 * dx, a.y + t1 * dy}};
}

long double Distance(Point2 p, Point2 a, Point2 b) {
  const long double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  long double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  t = std::clamp<long double>(t, 0, 1);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

struct LineCase {
  const char* name;
  double x0, y0, x1, y1;
  int ratio;
  bool visible;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineSeries : public testing::TestWithParam<LineCase> {};

TEST_P(LineSeries, DrawsExactlyTheVisiblePart) {
  const LineCase& c = GetParam();
  Scene scene;
  scene.Add(graph::kTangent, c.x0, c.y0).Add(graph::kTangent, c.x1, c.y1);
  const QImage image = Render(scene, NoTitle(), c.ratio);
  const Plane plane = PlaneOf(NoTitle(), c.ratio);
  const auto visible = ClipIdeal({plane.X(c.x0), plane.Y(c.y0)}, {plane.X(c.x1), plane.Y(c.y1)}, plane.Device());
  ASSERT_EQ(visible.has_value(), c.visible) << c.name;

  // Lit pixels off the axes: inside the plot area and on the line (its width is the pixel ratio).
  const long double reach = 0.75L + 0.5L * c.ratio;
  int stray = 0;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if ((image.pixel(column, row) & 0xFFFFFFu) == 0 || plane.OnAxis(column, row)) continue;
      const Point2 centre{column + 0.5L, row + 0.5L};
      const bool onLine = visible && plane.Device().contains(column, row) &&
                          Distance(centre, visible->first, visible->second) <= reach;
      if (!onLine && stray++ < 5) ADD_FAILURE() << c.name << ": stray pixel (" << column << ", " << row << ")";
    }
  }
  EXPECT_EQ(stray, 0) << c.name;
  if (!visible) return;

  // Along the visible part, every quarter pixel has a lit pixel next to it.
  const auto [a, b] = *visible;
  const long double length = std::hypot(b.x - a.x, b.y - a.y);
  int gaps = 0;
  for (long double s = 0; s <= length; s += 0.25L) {
    const long double t = length == 0 ? 0 : s / length;
    const int column = static_cast<int>(std::floor(a.x + t * (b.x - a.x)));
    const int row = static_cast<int>(std::floor(a.y + t * (b.y - a.y)));
    bool lit = false;
    for (int dr = -1; dr <= 1 && !lit; ++dr) {
      for (int dc = -1; dc <= 1 && !lit; ++dc) {
        const int x = std::clamp(column + dc, 0, image.width() - 1), y = std::clamp(row + dr, 0, image.height() - 1);
        lit = (image.pixel(x, y) & 0xFFFFFFu) != 0;
      }
    }
    if (!lit && gaps++ < 5) ADD_FAILURE() << c.name << ": gap near (" << column << ", " << row << ")";
  }
  EXPECT_EQ(gaps, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Segments, LineSeries,
    testing::Values(LineCase{"diagonal_across_the_plane", -10, -10, 10, 10, 1, true},
                    LineCase{"shallow", -9, 2.3, 9, 4.1, 1, true},
                    LineCase{"steep", -0.7, -10, 0.9, 10, 1, true},
                    LineCase{"vertical", 3.3, -6, 3.3, 7, 1, true},
                    LineCase{"tangent_ends_310_and_minus_1130", -8, 310, 8, -1130, 1, true},
                    LineCase{"tangent_ends_minus_1110_and_330", -8, -1110, 8, 330, 1, true},
                    LineCase{"inside_to_1e16", 2, 3, 1e16, 5, 1, true},
                    LineCase{"inside_to_1e16_on_both_axes", 2, 3, 1e16, 1e16, 1, true},
                    LineCase{"minus_1e16_to_inside", -1e16, -3, 1, 2, 1, true},
                    LineCase{"inside_to_arc_at_2_25e16", -4, -2, 2.2518e16, 0.5, 1, true},
                    LineCase{"above_the_plane", -10, 10.5, 10, 30, 1, false},
                    LineCase{"far_right_of_the_plane", 2.2518e16, 0, 2.2518e16 + 1, 1, 1, false},
                    LineCase{"on_the_left_edge", -10, -6, -10, 7, 1, true},
                    LineCase{"on_the_right_edge", 10, -6, 10, 7, 1, true},
                    LineCase{"on_the_top_edge", -7, 10, 6, 10, 1, true},
                    LineCase{"on_the_bottom_edge", -7, -10, 6, -10, 1, true},
                    LineCase{"on_the_right_edge_high_dpi", 10, -6, 10, 7, 2, true},
                    LineCase{"on_the_bottom_edge_high_dpi", -7, -10, 6, -10, 2, true},
                    LineCase{"diagonal_high_dpi", -10, 10, 10, -10, 2, true},
                    LineCase{"inside_to_1e16_high_dpi", 2, 3, 1e16, 5, 2, true},
                    LineCase{"tangent_ends_high_dpi", -8, 310, 8, -1130, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A series far outside the plane draws nothing at all, however many points it has.
struct FarCase {
  const char* name;
  double centre;  // of an arc of radius 1, as the tangent's crossing puts it for the tiniest slopes
  int points;
};

void PrintTo(const FarCase& c, std::ostream* out) { *out << c.name; }

class FarSeries : public testing::TestWithParam<FarCase> {};

TEST_P(FarSeries, LeavesTheEmptyChart) {
  const FarCase& c = GetParam();
  Scene scene;
  double t = 3.141592653589793;
  for (int i = 0; i < c.points; ++i, t -= 0.001) scene.Add(graph::kArc, c.centre + std::cos(t), std::sin(t));
  EXPECT_TRUE(Render(scene) == Render(Scene())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Arcs, FarSeries,
                         testing::Values(FarCase{"arc_of_3142_points_at_2_5333e16", 2.5333e16, 3142},
                                         FarCase{"arc_of_3142_points_at_minus_2_25e16", -2.2518e16, 3142},
                                         FarCase{"single_arc_point_at_2_2518e16", 2.2518e16, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Markers: a 9 x 9 square, outlined in black, filled with the point's colour, cut off at the plot area.
// Checked pixel for pixel round the point: over the axes the black outline shows.

struct MarkerCase {
  const char* name;
  double x, y;
  int ratio;
};

void PrintTo(const MarkerCase& c, std::ostream* out) { *out << c.name; }

class Marker : public testing::TestWithParam<MarkerCase> {};

TEST_P(Marker, IsAnOutlinedSquareOnThePoint) {
  const MarkerCase& c = GetParam();
  Scene scene;
  scene.Add(graph::kP0Markers, c.x, c.y);
  const QImage image = Render(scene, NoTitle(), c.ratio);
  const Plane plane = PlaneOf(NoTitle(), c.ratio);
  const QPoint at = plane.Pixel(c.x, c.y);
  const QRect square(at.x() - 4, at.y() - 4, 9, 9);  // logical
  int wrong = 0;
  for (int row = (at.y() - 7) * c.ratio; row < (at.y() + 8) * c.ratio; ++row) {
    for (int column = (at.x() - 7) * c.ratio; column < (at.x() + 8) * c.ratio; ++column) {
      const QPoint logical(column / c.ratio, row / c.ratio);
      QRgb expected = plane.OnAxis(column, row) ? kWhite : kBlack;
      if (plane.Device().contains(column, row) && square.contains(logical)) {
        expected = square.adjusted(1, 1, -1, -1).contains(logical) ? kWhite : kBlack;
      }
      const QRgb actual = image.pixel(column, row) & 0xFFFFFFu;
      if (actual != (expected & 0xFFFFFFu) && wrong++ < 5) {
        ADD_FAILURE() << c.name << ": pixel (" << column << ", " << row << ") is " << Hex(actual);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Squares, Marker,
                         testing::Values(MarkerCase{"on_the_x_axis", 2, 0, 1}, MarkerCase{"on_the_y_axis", 0, -3.5, 1},
                                         MarkerCase{"at_the_origin", 0, 0, 1},
                                         MarkerCase{"at_the_left_edge", -10, 0, 1},
                                         MarkerCase{"at_the_top_edge", 0, 10, 1},
                                         MarkerCase{"on_the_x_axis_high_dpi", 2, 0, 2},
                                         MarkerCase{"at_the_origin_high_dpi", 0, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST(Mark, ReachesBeyondThePlotArea) {
  // At the plot area's top-left corner, half the box lies left of it and all of it above it.
  Scene scene;
  scene.Add(graph::kP0Markers, -10, 10, Label::X0);
  const QImage image = Render(scene);
  const QRectF area = window::PlotArea(kChart, NoTitle());
  int outside = 0;
  for (int row = 0; row < area.top(); ++row) {
    for (int column = 0; column < area.left(); ++column) {
      outside += (image.pixel(column, row) & 0xFFFFFFu) == (kMarkYellow & 0xFFFFFFu);
    }
  }
  EXPECT_GT(outside, 10);
}

TEST(Mark, NoneForAnEmptyLabel) {
  Scene scene;
  scene.Add(graph::kP0Markers, 3, 2);
  const QImage image = Render(scene);
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      ASSERT_NE(image.pixel(column, row) & 0xFFFFFFu, kMarkYellow & 0xFFFFFFu);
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

TEST(PaintChart, LaterSeriesCoverEarlierOnes) {
  // The tangent (index 2) is drawn after the P0 series' mark (index 1) and runs across its box.
  Scene scene;
  scene.Add(graph::kP0Markers, 2, 0, Label::X0).Add(graph::kTangent, -8, 0.1).Add(graph::kTangent, 8, 0.1);
  const QImage image = Render(scene);
  const Plane plane = PlaneOf();
  const int row = static_cast<int>(std::floor(plane.Y(0.1)));
  QRect yellow;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) == (kMarkYellow & 0xFFFFFFu)) yellow |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_TRUE(yellow.contains(yellow.left(), row)) << "the tangent must cross the box for this check";
  const int column = yellow.left() + 1;  // in the padding beside the text
  EXPECT_EQ(image.pixel(column, row) & 0xFFFFFFu, kWhite & 0xFFFFFFu);
  EXPECT_EQ(image.pixel(column, row + 2) & 0xFFFFFFu, kMarkYellow & 0xFFFFFFu);
}

}  // namespace
