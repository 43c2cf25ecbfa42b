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

#include "chart_states.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "window/chart.h"
#include "window/chart_painter.h"

namespace {

const QSize kChart{1025, 713};

window::ChartLook TangentlabLook() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);
  return {QStringLiteral("TChart"), font};
}

using raster_test::kStates;
using raster_test::State;
using raster_test::Tangentlab;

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
