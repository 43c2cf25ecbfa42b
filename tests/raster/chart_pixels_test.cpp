// The chart's picture pixel by pixel over a plain buffer: the plot area's margins, the axes, lines and
// what clipping leaves of them, series far outside the plane, markers, and marks' boxes. Each table's
// witness is computed apart from the rasteriser, in long double from the plane's own coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "graph/series_table.h"
#include "raster/chart_layout.h"
#include "raster_fixture.h"

namespace {

using graph::Label;
using raster_test::Buffer;
using raster_test::kBlack;
using raster_test::kChart;
using raster_test::kWhite;
using raster_test::kYellow;
using raster_test::Painted;
using raster_test::Scene;

// The plane as the chart promises to lay it out: -10 at the plot area's left and bottom edges, 10 at
// its right and top edges.
struct Plane {
  raster::PixelBox area;  // logical pixels
  int ratio = 1;
  long double X(long double x) const { return ratio * (area.left + (x + 10) / 20 * area.Width()); }
  long double Y(long double y) const { return ratio * (area.top + (10 - y) / 20 * area.Height()); }
  // The logical pixel holding a point.
  std::pair<int, int> Pixel(double x, double y) const {
    return {static_cast<int>(std::floor(X(x) / ratio)), static_cast<int>(std::floor(Y(y) / ratio))};
  }
  raster::PixelBox Device() const {
    return {area.left * ratio, area.top * ratio, area.right * ratio, area.bottom * ratio};
  }
  bool InDevice(int column, int row) const {
    const raster::PixelBox device = Device();
    return column >= device.left && column < device.right && row >= device.top && row < device.bottom;
  }
  // The two axes in device pixels: one logical pixel either side of the centre lines.
  bool OnAxis(int column, int row) const {
    const raster::PixelBox device = Device();
    const int centreX = (device.left + device.right) / 2, centreY = (device.top + device.bottom) / 2;
    const bool onXAxis = row >= centreY - ratio && row < centreY + ratio && column >= device.left && column < device.right;
    const bool onYAxis = column >= centreX - ratio && column < centreX + ratio && row >= device.top && row < device.bottom;
    return onXAxis || onYAxis;
  }
};

Plane PlaneOf(bool title = false, int ratio = 1) { return {raster::PlotArea(kChart, raster_test::Metrics(title)), ratio}; }

std::string Hex(raster::Pixel pixel) {
  char text[16];
  std::snprintf(text, sizeof text, "#%08x", pixel);
  return text;
}

// ---------------------------------------------------------------------------------------------------

TEST(PlotArea, LeavesTheMarginsOfTheLessonsChart) {
  // 3 % of 1025 is 30.75 and 4 % of 713 is 28.52; the far edges give up a pixel for an even size.
  struct Case {
    const char* name;
    raster::ChartSize chart;
    bool title;
    raster::PixelBox area;
  };
  const Case cases[] = {
      {"the lessons' chart", kChart, false, {31, 29, 993, 683}},
      // The title's 21.4 pixels rounded up, and the gap of 4 beneath it; the height stays even.
      {"titled", kChart, true, {31, 55, 993, 683}},
      {"odd sizes lose a pixel", {1000, 701}, false, {30, 28, 970, 672}},
      {"too small for margins", {10, 10}, false, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    const raster::PixelBox area = raster::PlotArea(c.chart, raster_test::Metrics(c.title));
    EXPECT_EQ(std::tuple(area.left, area.top, area.right, area.bottom),
              std::tuple(c.area.left, c.area.top, c.area.right, c.area.bottom))
        << c.name;
    EXPECT_EQ(area.Width() % 2, 0) << c.name << ": the axes' crossing must fall on a pixel corner";
    EXPECT_EQ(area.Height() % 2, 0) << c.name;
  }
}

// An empty chart is the two axes, 2 logical pixels wide, pure white on pure black, at every pixel ratio;
// no pixel is left as it was.
struct EmptyCase {
  const char* name;
  bool titled;
  int ratio;
};

void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

class EmptyChart : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyChart, IsOnlyTheTwoAxes) {
  const EmptyCase& c = GetParam();
  const Buffer image = Painted(Scene(), c.ratio, c.titled);
  const Plane plane = PlaneOf(c.titled, c.ratio);
  int wrong = 0;
  for (int row = 0; row < image.view.height; ++row) {
    for (int column = 0; column < image.view.width; ++column) {
      const raster::Pixel expected = plane.OnAxis(column, row) ? kWhite : kBlack;
      if (image.At(column, row) != expected && wrong++ < 5) {
        ADD_FAILURE() << c.name << ": pixel (" << column << ", " << row << ") is " << Hex(image.At(column, row));
      }
    }
  }
  EXPECT_EQ(wrong, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ratios, EmptyChart,
                         testing::Values(EmptyCase{"plain", false, 1}, EmptyCase{"titled", true, 1},
                                         EmptyCase{"plain_high_dpi", false, 2}, EmptyCase{"titled_high_dpi", true, 2},
                                         EmptyCase{"plain_ratio_3", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Lines: every lit pixel lies on the ideal segment's visible part, and the visible part is lit all along.

struct Point2 {
  long double x, y;
};

// The part of a-b inside the closed box, in long double: the witness for what must be visible.
std::optional<std::pair<Point2, Point2>> ClipIdeal(Point2 a, Point2 b, raster::PixelBox box) {
  long double t0 = 0, t1 = 1;
  const long double dx = b.x - a.x, dy = b.y - a.y;
  const auto edge = [&](long double p, long double q) {
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!edge(-dx, a.x - box.left) || !edge(dx, box.right - a.x) || !edge(-dy, a.y - box.top) ||
      !edge(dy, box.bottom - a.y)) {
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
  const Buffer image = Painted(scene, c.ratio);
  const Plane plane = PlaneOf(false, c.ratio);
  const auto visible = ClipIdeal({plane.X(c.x0), plane.Y(c.y0)}, {plane.X(c.x1), plane.Y(c.y1)}, plane.Device());
  ASSERT_EQ(visible.has_value(), c.visible) << c.name;

  // Lit pixels off the axes: inside the plot area and on the line (its width is the pixel ratio).
  const long double reach = 0.75L + 0.5L * c.ratio;
  int stray = 0;
  for (int row = 0; row < image.view.height; ++row) {
    for (int column = 0; column < image.view.width; ++column) {
      if (image.At(column, row) == kBlack || plane.OnAxis(column, row)) continue;
      const Point2 centre{column + 0.5L, row + 0.5L};
      const bool onLine = visible && plane.InDevice(column, row) && Distance(centre, visible->first, visible->second) <= reach;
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
        const int x = std::clamp(column + dc, 0, image.view.width - 1), y = std::clamp(row + dr, 0, image.view.height - 1);
        lit = image.At(x, y) != kBlack;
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
  EXPECT_TRUE(raster_test::SamePixels(Painted(Scene()), Painted(scene))) << c.name;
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
  const Buffer image = Painted(scene, c.ratio);
  const Plane plane = PlaneOf(false, c.ratio);
  const auto [atX, atY] = plane.Pixel(c.x, c.y);
  const auto inSquare = [&](int x, int y, int inset) {
    return x >= atX - 4 + inset && x <= atX + 4 - inset && y >= atY - 4 + inset && y <= atY + 4 - inset;
  };
  int wrong = 0;
  for (int row = std::max(0, (atY - 7) * c.ratio); row < (atY + 8) * c.ratio; ++row) {
    for (int column = std::max(0, (atX - 7) * c.ratio); column < (atX + 8) * c.ratio; ++column) {
      const int x = column / c.ratio, y = row / c.ratio;
      raster::Pixel expected = plane.OnAxis(column, row) ? kWhite : kBlack;
      if (plane.InDevice(column, row) && inSquare(x, y, 0)) expected = inSquare(x, y, 1) ? kWhite : kBlack;
      if (image.At(column, row) != expected && wrong++ < 5) {
        ADD_FAILURE() << c.name << ": pixel (" << column << ", " << row << ") is " << Hex(image.At(column, row));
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
// Marks: a light-yellow box in a black frame, centred above the point, its lower edge on the point,
// never cut off at the plot area; none for a point without a label.

// The smallest box holding every pixel of the colour, or an empty box.
raster::PixelBox BoxOf(const Buffer& image, raster::Pixel colour) {
  raster::PixelBox box;
  for (int row = 0; row < image.view.height; ++row) {
    for (int column = 0; column < image.view.width; ++column) {
      if (image.At(column, row) == colour) box = box.United({column, row, column + 1, row + 1});
    }
  }
  return box;
}

struct MarkCase {
  const char* name;
  double x, y;
  Label label;
  int width;  // the yellow: the label's advance rounded up, 2 pixels of padding each side, odd
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class Mark : public testing::TestWithParam<MarkCase> {};

TEST_P(Mark, StandsFramedAboveThePoint) {
  const MarkCase& c = GetParam();
  Scene scene;
  scene.Add(graph::kP1Markers, c.x, c.y, c.label);
  const Buffer image = Painted(scene);
  const auto [atX, atY] = PlaneOf().Pixel(c.x, c.y);
  const raster::PixelBox yellow = BoxOf(image, kYellow);
  ASSERT_FALSE(yellow.Empty()) << c.name;
  EXPECT_EQ(yellow.Width(), c.width) << c.name;
  EXPECT_EQ(yellow.Height(), 14) << c.name << ": ceil(13.2) and nothing more";
  EXPECT_EQ(yellow.bottom + 1, atY) << c.name << ": the frame's bottom row is the row just above the point";
  EXPECT_EQ(yellow.left + yellow.Width() / 2, atX) << c.name << ": its middle column on the point";
  const int middleX = yellow.left + yellow.Width() / 2, middleY = yellow.top + yellow.Height() / 2;
  for (auto [x, y] : {std::pair{yellow.left - 1, middleY}, {yellow.right, middleY}, {middleX, yellow.top - 1},
                      {middleX, yellow.bottom}}) {
    EXPECT_EQ(image.At(x, y), kBlack) << c.name << ": the frame at (" << x << ", " << y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Labels, Mark,
                         testing::Values(MarkCase{"x_in_the_plane", 3, 2, Label::X, 11},
                                         MarkCase{"x0_at_the_left_edge", -10, 0, Label::X0, 15},
                                         MarkCase{"y0_at_the_top_edge", 0, 10, Label::Y0, 15},
                                         MarkCase{"y_at_the_right_edge", 10, -4, Label::Y, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mark, ReachesBeyondThePlotArea) {
  // At the plot area's top-left corner, half the box lies left of it and all of it above it.
  Scene scene;
  scene.Add(graph::kP0Markers, -10, 10, Label::X0);
  const Buffer image = Painted(scene);
  const raster::PixelBox area = raster::PlotArea(kChart, raster_test::Metrics(false));
  int outside = 0;
  for (int row = 0; row < area.top; ++row) {
    for (int column = 0; column < area.left; ++column) outside += image.At(column, row) == kYellow;
  }
  EXPECT_GT(outside, 10);
}

TEST(Mark, NoneForAnEmptyLabel) {
  Scene scene;
  scene.Add(graph::kP0Markers, 3, 2);
  EXPECT_TRUE(BoxOf(Painted(scene), kYellow).Empty());
}

}  // namespace
