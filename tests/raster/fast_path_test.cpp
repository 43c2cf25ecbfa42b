// The fast way of drawing a line series gives exactly the pixels of the plain way, every segment set
// one by one by the line primitive: for the lessons' own constructions, for what lies far outside the
// plane, for lines on the plot area's edges, at whole and fractional device pixel ratios and with the
// chart's corner inside a larger buffer. Any differing pixel fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "chart_states.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_raster.h"
#include "raster_fixture.h"

namespace {

using raster_test::Buffer;
using raster_test::kChart;
using raster_test::kStates;
using raster_test::State;

// The device: its pixel ratio, and where the chart's corner lies in the buffer (logical pixels).
struct Device {
  const char* name;
  double ratio;
  int offsetX, offsetY;
};

void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

const Device kDevices[] = {{"ratio_1", 1, 0, 0}, {"ratio_2", 2, 0, 0}, {"ratio_1_5_shifted", 1.5, 17, 11}};

Buffer Render(const State& state, const Device& device, raster::LineDrawing drawing) {
  graph::SeriesStore store(graph::kLessonSeriesCount);
  state.build(store);
  Buffer buffer = Buffer::ForChart(device.ratio, device.offsetX, device.offsetY);
  const raster::DeviceTransform transform{device.ratio, device.offsetX * device.ratio, device.offsetY * device.ratio};
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  raster_test::RecordingTexts texts;
  raster::PaintChart(buffer.view, transform, {kChart, raster_test::Metrics(true), kinds, store}, texts, drawing);
  return buffer;
}

using Case = std::tuple<State, Device>;

class FastPath : public testing::TestWithParam<Case> {};

TEST_P(FastPath, GivesThePixelsOfEverySegmentDrawnAlone) {
  const auto& [state, device] = GetParam();
  EXPECT_TRUE(raster_test::SamePixels(Render(state, device, raster::LineDrawing::EverySegment),
                                      Render(state, device, raster::LineDrawing::Fast)))
      << state.name << ", " << device.name;
}

INSTANTIATE_TEST_SUITE_P(States, FastPath, testing::Combine(testing::ValuesIn(kStates), testing::ValuesIn(kDevices)),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
