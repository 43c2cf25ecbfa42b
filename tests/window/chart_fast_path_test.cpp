// The chart widget shows exactly the rasteriser's pixels, every segment set one by one by the line
// primitive, on any device: rendered by Qt onto a pixmap, in part, and on screen frame after frame. Any
// differing pixel fails. (That the fast path gives the pixels of every segment drawn alone is tested
// over plain buffers, tests/raster.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/secant.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "graph/point_p0.h"
#include "graph/tangent_point.h"
#include "window/chart.h"
#include "window/chart_painter.h"

namespace {

const QSize kChart{1025, 713};

window::ChartLook TangentlabLook() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);
  return {QStringLiteral("TChart"), font};
}

struct State {
  const char* name;
  std::function<void(graph::SeriesSink&)> build;
};

void PrintTo(const State& state, std::ostream* out) { *out << state.name; }

// tangentlab after its coefficient bars and then its x0 bar moved.
State Tangentlab(const char* name, graph::CoefficientBars bars, int scrollBar4) {
  return {name, [=](graph::SeriesSink& store) {
            graph::PlaneState plane;
            graph::RedrawCurve(plane, graph::Curve::Parabola, bars, graph::kStepThousandth, store);
            graph::PlaceTangentPoint(plane, scrollBar4, store);
          }};
}

// secantlab: the line, P0, then P1 and the secant.
State Secantlab(const char* name, graph::CoefficientBars bars, int scrollBar4, int scrollBar5) {
  return {name, [=](graph::SeriesSink& store) {
            graph::PlaneState plane;
            graph::RedrawCurve(plane, graph::Curve::Line, bars, graph::kStepThousandth, store);
            graph::PlacePointP0(plane, scrollBar4, store);
            graph::ConstructSecant(plane, scrollBar5, store);
          }};
}

// Points put straight into the series, for what the constructions never make.
State Points(const char* name, int index, std::vector<graph::PlotPoint> points) {
  return {name, [=](graph::SeriesSink& store) {
            for (const graph::PlotPoint& p : points) store.AppendPoint(index, p.x, p.y, p.label, p.color);
          }};
}

std::vector<graph::PlotPoint> Zigzag() {
  // Up and down inside one pixel column and across a few, the colour changing on every point: where
  // segments overlap, the last one's colour must win.
  std::vector<graph::PlotPoint> points;
  const graph::Color colours[] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}};
  for (int i = 0; i < 90; ++i) {
    points.push_back({1 + i * 0.0021, (i % 2 ? 4.0 : -3.0) + i * 0.01, graph::Label::None, colours[i % 3]});
  }
  return points;
}

std::vector<graph::PlotPoint> GapInColumn() {
  // In pixel column 600: a steep segment over rows 302 and 303, a shallow one that passes row 304's
  // centre (and sets nothing, passing no column centre), a steep one over rows 305 and 306.
  const QRectF area = window::PlotArea(kChart, TangentlabLook());
  const auto plane = [&](double column, double row) {
    return graph::PlotPoint{(column - area.center().x()) / (area.width() / 20),
                            (area.center().y() - row) / (area.height() / 20)};
  };
  return {plane(600.51, 302.1), plane(600.55, 304.3), plane(600.95, 304.65), plane(600.96, 306.8)};
}

std::vector<graph::PlotPoint> Arc(double centre, int count) {
  std::vector<graph::PlotPoint> points;
  double t = 3.141592653589793;
  for (int i = 0; i < count; ++i, t -= 0.001) points.push_back({centre + std::cos(t), std::sin(t)});
  return points;
}

const State kStates[] = {
    {"empty", [](graph::SeriesSink&) {}},
    Tangentlab("parabola_1_0_0_at_1", {5, 0, 0}, 20),
    Tangentlab("parabola_4_10_10_at_10", {20, 10, 10}, 200),
    Tangentlab("parabola_4_10_10_at_minus_10", {20, 10, 10}, -200),
    Tangentlab("parabola_4_minus_10_minus_10_tangent_to_minus_1130", {20, -10, -10}, -200),
    Tangentlab("parabola_1_2_1_arc_of_3042", {5, 2, 1}, -21),
    Tangentlab("parabola_minus_4_0_10", {-20, 0, 10}, 7),
    Tangentlab("parabola_0_2_minus_3", {1, 2, -3}, -3),
    Tangentlab("tiny_slope_one_arc_point_at_2_25e16", {1, -1, 0}, 50),
    Tangentlab("tiny_slope_arc_of_3142_at_2_53e16", {-18, 9, 0}, 25),
    Secantlab("steep_line_10x_minus_10", {0, 10, -10}, 20, 60),
    Secantlab("steep_line_minus_10x_plus_3", {0, -10, 3}, -40, 100),
    Secantlab("flat_line_x_over_1_secant_from_leftover_p0", {0, 1, 0}, 0, 200),
    Points("line_far_outside_both_ends", graph::kSecant, {{-10, 1130}, {10, -1130}}),
    Points("inside_to_1e16", graph::kSecant, {{2, 3}, {1e16, 5}}),
    Points("inside_to_1e16_on_both_axes", graph::kSecant, {{2, 3}, {1e16, 1e16}}),
    Points("arc_of_3142_at_minus_2_25e16", graph::kArc, Arc(-2.2518e16, 3142)),
    Points("arc_crossing_the_left_edge", graph::kArc, Arc(-10.2, 3142)),
    Points("arc_round_the_top_right_corner", graph::kArc, {Arc(9.7, 3142)}),
    Points("colours_changing_on_a_zigzag", graph::kTangent, Zigzag()),
    {"lines_on_the_four_edges",
     [](graph::SeriesSink& store) {
       for (auto [index, x0, y0, x1, y1] : {std::tuple{graph::kSecant, -10.0, -6.0, -10.0, 7.0}, {graph::kDeltaXLeg, 10.0, -6.0, 10.0, 7.0},
                                            {graph::kP1HorizontalGuide, -7.0, 10.0, 6.0, 10.0},
                                            {graph::kP0VerticalGuide, -7.0, -10.0, 6.0, -10.0}}) {
         store.AppendPoint(index, x0, y0, graph::Label::None, graph::kWhite);
         store.AppendPoint(index, x1, y1, graph::Label::None, graph::kWhite);
       }
     }},
    Tangentlab("guide_on_the_right_edge_x0_at_its_end", {5, 0, 0}, 200),
    Secantlab("line_on_the_bottom_edge", {0, 0, -10}, 0, 0),
    {"column_with_a_row_left_out",  // built when run: it needs the plot area, and so the application
     [](graph::SeriesSink& store) {
       for (const graph::PlotPoint& p : GapInColumn()) store.AppendPoint(graph::kTangent, p.x, p.y, p.label, p.color);
     }},
};

// The device: its pixel ratio, and where the chart lies on it (a widget inside a larger window).
struct Device {
  const char* name;
  double ratio;
  QPoint offset;
};

void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

const Device kDevices[] = {{"ratio_1", 1, {0, 0}}, {"ratio_2", 2, {0, 0}}, {"ratio_1_5_shifted", 1.5, {17, 11}}};

QSize DeviceSize(const Device& device) {
  return (QSizeF(kChart + QSize(device.offset.x(), device.offset.y())) * device.ratio).toSize();
}

QImage Render(const State& state, const Device& device, window::LineDrawing drawing) {
  graph::SeriesStore store(graph::kLessonSeriesCount);
  state.build(store);
  QImage image(DeviceSize(device), QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  image.setDevicePixelRatio(device.ratio);
  window::PaintChart(image, kChart, TangentlabLook(), graph::SeriesKinds(graph::kLessonSeriesCount), store, drawing,
                     QPointF(device.offset) * device.ratio);
  return image;
}

// The chart widget itself, rendered by Qt onto a pixmap: it paints into its own image and hands that
// over pixel for pixel, whatever the device's ratio and wherever on it the chart lies.
QImage RenderWidgetOnPixmap(const State& state, const Device& device) {
  window::Chart chart(graph::kLessonSeriesCount, TangentlabLook());
  state.build(chart);
  QPixmap pixmap(DeviceSize(device));
  pixmap.fill(Qt::darkBlue);
  pixmap.setDevicePixelRatio(device.ratio);
  chart.render(&pixmap, device.offset, QRegion(), QWidget::DrawChildren);
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The number of differing pixels, and the first of them in the message.
testing::AssertionResult SamePixels(const QImage& expected, const QImage& actual) {
  if (expected.size() != actual.size()) return testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  QPoint first;
  for (int row = 0; row < expected.height(); ++row) {
    for (int column = 0; column < expected.width(); ++column) {
      if ((expected.pixel(column, row) & 0xFFFFFFu) != (actual.pixel(column, row) & 0xFFFFFFu) && differing++ == 0) {
        first = QPoint(column, row);
      }
    }
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
                                     << ")";
}

using Case = std::tuple<State, Device>;

class ChartWidget : public testing::TestWithParam<Case> {};

TEST_P(ChartWidget, ShowsTheRasterisersPixels) {
  const auto& [state, device] = GetParam();
  EXPECT_TRUE(SamePixels(RenderWidgetOnPixmap(state, device), Render(state, device, window::LineDrawing::EverySegment)))
      << state.name << ", " << device.name;
}

INSTANTIATE_TEST_SUITE_P(States, ChartWidget, testing::Combine(testing::ValuesIn(kStates), testing::ValuesIn(kDevices)),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(PaintedRegion, IsAllTheChartChanges) {
  // Two rectangles across the parabola and the tangent asked for: inside them the full picture, outside
  // them the device as it was.
  const State state = Tangentlab("parabola_1_0_0_at_1", {5, 0, 0}, 20);
  const QImage full = Render(state, kDevices[0], window::LineDrawing::Fast);
  const QRegion region = QRegion(400, 100, 300, 200) + QRegion(250, 320, 120, 300);
  window::Chart chart(graph::kLessonSeriesCount, TangentlabLook());
  state.build(chart);
  QImage painted(kChart, QImage::Format_RGB32);
  painted.fill(Qt::darkBlue);
  QImage expected = painted;
  // The region is painted with its bounding corner at the offset given: at its own place here.
  chart.render(&painted, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
  {
    QPainter painter(&expected);
    painter.setClipRegion(region);
    painter.drawImage(0, 0, full);
  }
  EXPECT_TRUE(SamePixels(expected, painted));
}

// On screen: the chart's painter is the raster engine on the window's backing store, clipped to the
// exposed region less the opaque children lying over the chart, which the chart must not touch.
TEST(OnScreen, TheChartsPictureReachesTheBackingStoreAndLeavesOpaqueChildrenAlone) {
  QWidget top;
  top.setFixedSize(kChart);
  window::Chart plane(graph::kLessonSeriesCount, TangentlabLook(), &top);
  QWidget cover(&plane);  // opaque, over the vertex of the parabola that is drawn next
  cover.setAutoFillBackground(true);
  QPalette palette = cover.palette();
  palette.setColor(QPalette::Window, Qt::red);
  cover.setPalette(palette);
  cover.setGeometry(470, 330, 90, 50);
  top.show();
  for (int i = 0; i < 100 && !(top.windowHandle() && top.windowHandle()->isExposed()); ++i) {
    QApplication::processEvents();
  }
  ASSERT_TRUE(top.windowHandle()->isExposed());
  QApplication::processEvents();

  // The chart alone repaints, as after a bar's handler: its clip leaves the cover out.
  const State state = Tangentlab("parabola_1_0_0_at_1", {5, 0, 0}, 20);
  state.build(plane);
  plane.repaint();

  const QImage screen = top.screen()->grabWindow(top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.size(), kChart);
  QImage expected = Render(state, kDevices[0], window::LineDrawing::EverySegment);
  QPainter(&expected).fillRect(cover.geometry(), Qt::red);
  EXPECT_TRUE(SamePixels(expected, screen));
}

// Frame after frame on screen: each picture is painted over the last one, and only what changed goes
// to the backing store; every state of the table in turn must still show exactly its own pixels.
TEST(OnScreen, EachFramePaintedOverTheLastShowsExactlyItsOwnPicture) {
  QWidget top;
  top.setFixedSize(kChart);
  window::Chart plane(graph::kLessonSeriesCount, TangentlabLook(), &top);
  top.show();
  for (int i = 0; i < 100 && !(top.windowHandle() && top.windowHandle()->isExposed()); ++i) {
    QApplication::processEvents();
  }
  ASSERT_TRUE(top.windowHandle()->isExposed());
  for (const State& state : kStates) {
    for (int index = 0; index < graph::kLessonSeriesCount; ++index) plane.EmptySeries(index);
    state.build(plane);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QImage screen = top.screen()->grabWindow(top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SamePixels(Render(state, kDevices[0], window::LineDrawing::EverySegment), screen)) << state.name;
  }
}

}  // namespace
