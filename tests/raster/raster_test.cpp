// The rasteriser as a front end meets it: texts handed over at the moment they are due, with boxes
// laid out from the sizes the front end measured, and the pixels in the channel order it asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_frame.h"
#include "raster/chart_raster.h"
#include "raster/plane_mapping.h"
#include "raster_fixture.h"

namespace {

using raster_test::Buffer;
using raster_test::kBlack;
using raster_test::kChart;
using raster_test::kWhite;
using raster_test::kYellow;
using raster_test::Metrics;
using raster_test::RecordingTexts;

TEST(Texts, ComeWhenDueAndLaterSeriesCoverThem) {
  // The "x0" mark (series 1) stands on (2, 0); the tangent (series 2, drawn after it) crosses its box.
  graph::SeriesStore store(graph::kLessonSeriesCount);
  store.AppendPoint(graph::kP0Markers, 2, 0, graph::Label::X0, graph::kWhite);
  store.AppendPoint(graph::kTangent, -8, 0.1, graph::Label::None, graph::kWhite);
  store.AppendPoint(graph::kTangent, 8, 0.1, graph::Label::None, graph::kWhite);
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  const raster::TextMetrics metrics = Metrics(true);
  Buffer buffer = Buffer::ForChart(1);
  const raster::PixelBox plot = raster::PlotArea(kChart, metrics);
  const int tangentRow = static_cast<int>(std::floor(raster::MapPlane(plot)(0, 0.1).y));

  RecordingTexts texts;
  raster::Pixel underTheTextThen = 0;
  texts.onDraw = [&](const raster::PlacedText& text) {
    if (text.role == raster::TextRole::Mark) underTheTextThen = buffer.At(text.left + 1, tangentRow);
  };
  raster::PaintChart(buffer.view, {}, {kChart, metrics, kinds, store}, texts);

  ASSERT_EQ(texts.texts.size(), 2u);
  const raster::PlacedText& title = texts.texts[0];
  EXPECT_EQ(title.role, raster::TextRole::Title);
  EXPECT_EQ(title.left, plot.left);
  EXPECT_EQ(title.width, plot.Width());
  EXPECT_EQ(title.height, 22) << "the title's line height, rounded up";
  EXPECT_LE(title.top + title.height, plot.top);

  const raster::PlacedText& mark = texts.texts[1];
  EXPECT_EQ(mark.role, raster::TextRole::Mark);
  EXPECT_EQ(mark.text, "x0");
  EXPECT_EQ(mark.width, 17) << "ceil(10.3) and 3 pixels each side, odd";
  EXPECT_EQ(mark.height, 16) << "ceil(13.2) and the frame";
  const raster::DevicePoint at = raster::MapPlane(plot)(2, 0);
  EXPECT_EQ(mark.top + mark.height, static_cast<int>(std::floor(at.y))) << "its lower edge on the point";
  EXPECT_EQ(mark.left + mark.width / 2, static_cast<int>(std::floor(at.x))) << "centred on the point";
  ASSERT_TRUE(tangentRow > mark.top && tangentRow < mark.top + mark.height - 1);

  EXPECT_EQ(underTheTextThen, kYellow) << "the box is painted before its label, the tangent after it";
  EXPECT_EQ(buffer.At(mark.left + 1, tangentRow), kWhite);
  EXPECT_EQ(buffer.At(mark.left, mark.top), kBlack) << "the frame";
}

TEST(Pixels, FollowTheChannelOrderAsked) {
  // Yellow marks and white lines on black: every pixel the same but for red and blue trading places.
  graph::SeriesStore store(graph::kLessonSeriesCount);
  for (double x : {-10.0, -3.0, 4.5, 10.0}) store.AppendPoint(graph::kP1Markers, x, x / 2, graph::Label::Y, {10, 200, 250});
  for (int i = -100; i <= 100; ++i) store.AppendPoint(graph::kGraph, i / 10.0, i * i / 1000.0, graph::Label::None, {250, 20, 1});
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  for (double ratio : {1.0, 1.5, 2.0}) {
    Buffer argb = Buffer::ForChart(ratio, 0, 0, raster::ChannelOrder::Argb);
    Buffer abgr = Buffer::ForChart(ratio, 0, 0, raster::ChannelOrder::Abgr);
    RecordingTexts texts;
    raster::PaintChart(argb.view, {ratio}, {kChart, Metrics(false), kinds, store}, texts);
    raster::PaintChart(abgr.view, {ratio}, {kChart, Metrics(false), kinds, store}, texts);
    int differing = 0, colored = 0;
    for (std::size_t i = 0; i < argb.pixels.size(); ++i) {
      const raster::Pixel p = argb.pixels[i];
      const raster::Pixel swapped = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
      differing += abgr.pixels[i] != swapped;
      colored += (p & 0xFFFFFFu) != 0 && p != kWhite;
    }
    EXPECT_EQ(differing, 0) << "ratio " << ratio;
    EXPECT_GT(colored, 100) << "ratio " << ratio << ": the series' own colors show";
  }
}

// A tangentlab-like chart whose parts a step changes one by one: the parabola a*x^2 - 4, and P0's
// marker, tangent and arc at x0.
struct TangentScene {
  graph::SeriesStore store{graph::kLessonSeriesCount};
  double a = 1, x0 = 1;

  void Parabola() {
    store.EmptySeries(graph::kGraph);
    for (int i = -1000; i <= 1000; ++i) {
      const double x = i / 100.0;
      store.AppendPoint(graph::kGraph, x, a * x * x - 4, graph::Label::None, graph::kWhite);
    }
  }
  void Markers() {
    store.EmptySeries(graph::kP0Markers);
    store.AppendPoint(graph::kP0Markers, x0, a * x0 * x0 - 4, graph::Label::X0, {255, 255, 0});
  }
  void Tangent() {
    store.EmptySeries(graph::kTangent);
    const double slope = 2 * a * x0, y0 = a * x0 * x0 - 4;
    store.AppendPoint(graph::kTangent, -8, y0 + slope * (-8 - x0), graph::Label::None, graph::kWhite);
    store.AppendPoint(graph::kTangent, 8, y0 + slope * (8 - x0), graph::Label::None, graph::kWhite);
  }
  void Arc() {
    store.EmptySeries(graph::kArc);
    for (int i = 0; i <= 200; ++i) {
      const double angle = std::atan(2 * a * x0) * i / 200;
      store.AppendPoint(graph::kArc, x0 + std::cos(angle), std::sin(angle), graph::Label::None, {255, 0, 0});
    }
  }
  void Point() { Markers(), Tangent(), Arc(); }
};

// How many pixels differ between before and after outside every box of changed.
int Unreported(const std::vector<raster::Pixel>& before, const Buffer& after, std::span<const raster::PixelBox> changed) {
  int unreported = 0;
  for (int row = 0; row < after.view.height; ++row) {
    for (int column = 0; column < after.view.width; ++column) {
      const std::size_t at = static_cast<std::size_t>(row) * after.view.width + column;
      if (before[at] == after.pixels[at]) continue;
      unreported += std::none_of(changed.begin(), changed.end(), [&](const raster::PixelBox& box) {
        return column >= box.left && column < box.right && row >= box.top && row < box.bottom;
      });
    }
  }
  return unreported;
}

// Frame after frame into the same buffer: each frame must show exactly the picture painted from
// nothing, and every pixel that differs from the frame before must lie in a box the frame reports,
// whichever series changed: the parabola, only what follows it, a point series between, or nothing.
TEST(Frames, EachFrameIsItsPictureAndReportsAllItChanged) {
  TangentScene scene;
  struct Step {
    const char* name;
    std::function<void(TangentScene&)> change;
  };
  const Step steps[] = {
      {"first frame", [](TangentScene& s) { s.Parabola(), s.Point(); }},
      {"the point moves", [](TangentScene& s) { s.x0 = 1.5, s.Point(); }},
      {"and again", [](TangentScene& s) { s.x0 = -2, s.Point(); }},
      {"the parabola changes", [](TangentScene& s) { s.a = 0.5, s.Parabola(), s.Point(); }},
      {"the point moves after it", [](TangentScene& s) { s.x0 = 3, s.Point(); }},
      {"nothing changes", [](TangentScene&) {}},
      {"only the marker", [](TangentScene& s) { s.x0 = 2.5, s.Markers(); }},
      {"only the arc, after the marker", [](TangentScene& s) { s.x0 = 0.5, s.Arc(); }},
      {"the tangent emptied", [](TangentScene& s) { s.store.EmptySeries(graph::kTangent); }},
      {"the parabola alone", [](TangentScene& s) { s.a = -1, s.Parabola(); }},
      {"the same points again", [](TangentScene& s) { s.Parabola(); }},
  };
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  for (double ratio : {1.0, 2.0}) {
    Buffer frame = Buffer::ForChart(ratio), fresh = Buffer::ForChart(ratio);
    raster::ChartFrame painter;
    RecordingTexts texts;
    for (const Step& step : steps) {
      step.change(scene);
      const std::vector<raster::Pixel> before = frame.pixels;
      const raster::ChartPicture picture{kChart, Metrics(true), kinds, scene.store};
      const std::span<const raster::PixelBox> changed = painter.Paint(frame.view, {ratio}, picture, texts);
      raster::PaintChart(fresh.view, {ratio}, picture, texts);
      EXPECT_TRUE(frame.pixels == fresh.pixels) << step.name << ", ratio " << ratio;
      EXPECT_EQ(Unreported(before, frame, changed), 0) << step.name << ", ratio " << ratio;
    }
  }
}

}  // namespace
