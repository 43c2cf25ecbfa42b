// Footprints: the boxes of pixels a series set, which the next frame puts back. A footprint that misses
// a pixel leaves it standing in every later frame; one that is far too large copies most of the chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "raster/chart_raster.h"
#include "raster/footprint.h"
#include "raster_fixture.h"

namespace raster {

// For gtest's messages, found beside the type.
void PrintTo(const PixelBox& box, std::ostream* out) {
  *out << "{" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << "}";
}

}  // namespace raster

namespace {

using raster::PixelBox;

std::vector<PixelBox> Boxes(const raster::Footprint& footprint) {
  std::vector<PixelBox> boxes;
  footprint.ForEachBox([&](const PixelBox& box) { boxes.push_back(box); });
  return boxes;
}

struct FootprintCase {
  const char* name;
  std::vector<PixelBox> added;
  std::vector<PixelBox> boxes;  // strip by strip
};

TEST(Footprint, KeepsOneBoxPerStripOfColumns) {
  const FootprintCase cases[] = {
      {"one box inside a strip", {{3, 4, 10, 9}}, {{3, 4, 10, 9}}},
      {"two in one strip: their union", {{3, 4, 10, 9}, {20, 1, 30, 2}}, {{3, 1, 30, 9}}},
      // One box over a sloping line's ends would be most of the chart.
      {"across three strips: cut at each strip's edge", {{10, 0, 150, 5}}, {{10, 0, 64, 5}, {64, 0, 128, 5}, {128, 0, 150, 5}}},
      {"a staircase stays a staircase", {{0, 0, 64, 2}, {64, 40, 128, 42}}, {{0, 0, 64, 2}, {64, 40, 128, 42}}},
      {"left of the buffer: cut at column 0", {{-20, 3, 5, 4}}, {{0, 3, 5, 4}}},
      {"an empty box adds nothing", {{5, 5, 5, 9}}, {}},
  };
  for (const FootprintCase& c : cases) {
    raster::Footprint footprint;
    for (const PixelBox& box : c.added) footprint.Add(box);
    EXPECT_EQ(Boxes(footprint), c.boxes) << c.name;
    EXPECT_EQ(footprint.Empty(), c.boxes.empty()) << c.name;
    footprint.Clear();
    EXPECT_TRUE(footprint.Empty()) << c.name;
    EXPECT_TRUE(Boxes(footprint).empty()) << c.name << ": cleared";
  }
}

// Every pixel a series sets lies in its footprint: a line steep and shallow and cut at the edges, the
// markers and the marks, whose glyphs may reach beyond their boxes.
TEST(Footprint, HoldsEveryPixelItsSeriesSet) {
  raster_test::Scene scene;
  scene.Add(graph::kGraph, -12, -9).Add(graph::kGraph, -3, 9.5).Add(graph::kGraph, 11, -2);
  scene.Add(graph::kP0Markers, 2, 3, graph::Label::X0).Add(graph::kP0Markers, -10, 10, graph::Label::Y0);
  scene.Add(graph::kTangent, -8, 40).Add(graph::kTangent, 8, -30);
  scene.Add(graph::kP1Markers, 9.9, -9.9, graph::Label::Y);
  for (const double ratio : {1.0, 1.5, 2.0}) {
    raster_test::Buffer buffer = raster_test::Buffer::ForChart(ratio);
    const raster::DeviceTransform device{ratio};
    const raster::ChartPicture picture = scene.Picture(true);
    raster::PaintBackground(buffer.view, device, picture);
    raster::PaintAxes(buffer.view, device, picture);
    for (int index = 0; index < graph::kLessonSeriesCount; ++index) {
      const std::vector<raster::Pixel> before = buffer.pixels;
      std::vector<raster::Footprint> drawn(static_cast<std::size_t>(graph::kLessonSeriesCount));
      raster_test::RecordingTexts texts;
      raster::PaintSeries(buffer.view, device, picture, texts, raster::LineDrawing::Fast, drawn, {index, index + 1});
      const std::vector<PixelBox> boxes = Boxes(drawn[static_cast<std::size_t>(index)]);
      // The label's own pixels, which the front end draws, lie in its box and the glyphs' margin.
      for (const raster::PlacedText& text : texts.texts) {
        const int margin = raster::kMarkGlyphMargin;
        const PixelBox reach = device.Cover({text.left - margin, text.top - margin, text.left + text.width + margin,
                                             text.top + text.height + margin}).Intersected(buffer.view.Bounds());
        for (int row = reach.top; row < reach.bottom; ++row) {
          for (int column = reach.left; column < reach.right; ++column) {
            buffer.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(buffer.view.width) +
                          static_cast<std::size_t>(column)] ^= 0x00010101u;
          }
        }
      }
      int outside = 0;
      for (int row = 0; row < buffer.view.height; ++row) {
        for (int column = 0; column < buffer.view.width; ++column) {
          const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(buffer.view.width) +
                                 static_cast<std::size_t>(column);
          if (before[at] == buffer.pixels[at]) continue;
          outside += std::none_of(boxes.begin(), boxes.end(), [&](const PixelBox& box) {
            return column >= box.left && column < box.right && row >= box.top && row < box.bottom;
          });
        }
      }
      EXPECT_EQ(outside, 0) << "series " << index << ", ratio " << ratio;
    }
  }
}

}  // namespace
