#pragma once
// What the rasteriser's tests share: the lessons' chart over a plain pixel buffer, texts measured as a
// front end might have measured them, and a sink that keeps the texts it was handed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "graph/plot_point.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_raster.h"
#include "raster/chart_style.h"

namespace raster_test {

inline constexpr raster::ChartSize kChart = raster::kChartSize;
inline constexpr raster::Pixel kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kYellow = 0xFFFFFF80u;
inline constexpr raster::Pixel kUnpainted = 0x12345678u;  // what a buffer holds before the chart

// Sizes as a front end's fonts might give them: not whole pixels, as a font engine gives them.
inline raster::TextMetrics Metrics(bool title) {
  raster::TextMetrics texts;
  texts.hasTitle = title;
  texts.titleHeight = 21.4;
  texts.markHeight = 13.2;
  texts.labelWidths = {0, 10.3, 10.3, 5.6, 5.6};
  return texts;
}

// A buffer of its own pixels, every one unpainted at first.
struct Buffer {
  std::vector<raster::Pixel> pixels;
  raster::PixelBuffer view;
  Buffer(int width, int height, raster::ChannelOrder order = raster::ChannelOrder::Argb)
      : pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kUnpainted),
        view{pixels.data(), width, width, height, order} {}
  // The chart's size at a device pixel ratio, with room for its corner at offset (logical pixels).
  static Buffer ForChart(double ratio, int offsetX = 0, int offsetY = 0,
                         raster::ChannelOrder order = raster::ChannelOrder::Argb) {
    return Buffer(static_cast<int>(std::lround((kChart.width + offsetX) * ratio)),
                  static_cast<int>(std::lround((kChart.height + offsetY) * ratio)), order);
  }
  raster::Pixel At(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(view.width) + static_cast<std::size_t>(column)];
  }
};

// Keeps what it was handed, and lets a test look at the pixels at that moment.
struct RecordingTexts final : raster::TextSink {
  std::vector<raster::PlacedText> texts;
  std::function<void(const raster::PlacedText&)> onDraw = [](const raster::PlacedText&) {};
  void Draw(const raster::PlacedText& text) override {
    texts.push_back(text);
    onDraw(text);
  }
};

// The lessons' twelve series, each filled as a test says.
struct Scene {
  std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  graph::SeriesStore store{graph::kLessonSeriesCount};
  Scene& Add(int index, double x, double y, graph::Label label = graph::Label::None) {
    store.AppendPoint(index, x, y, label, graph::kWhite);
    return *this;
  }
  raster::ChartPicture Picture(bool title = false) const { return {kChart, Metrics(title), kinds, store}; }
};

// The scene painted from nothing into a fresh buffer at a whole device pixel ratio.
inline Buffer Painted(const Scene& scene, int ratio = 1, bool title = false,
                      raster::LineDrawing drawing = raster::LineDrawing::Fast) {
  Buffer buffer = Buffer::ForChart(ratio);
  RecordingTexts texts;
  raster::PaintChart(buffer.view, {static_cast<double>(ratio)}, scene.Picture(title), texts, drawing);
  return buffer;
}

// The number of differing pixels, and the first of them in the message.
inline testing::AssertionResult SamePixels(const Buffer& expected, const Buffer& actual) {
  if (expected.view.width != actual.view.width || expected.view.height != actual.view.height) {
    return testing::AssertionFailure() << "sizes differ";
  }
  int differing = 0, firstColumn = 0, firstRow = 0;
  for (int row = 0; row < expected.view.height; ++row) {
    for (int column = 0; column < expected.view.width; ++column) {
      if (expected.At(column, row) != actual.At(column, row) && differing++ == 0) {
        firstColumn = column;
        firstRow = row;
      }
    }
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstColumn << ", "
                                     << firstRow << ")";
}

}  // namespace raster_test
