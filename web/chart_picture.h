#pragma once
// The chart's picture on a page: its pixels, painted by the shared rasteriser at the screen's device
// pixel ratio into the bytes of a canvas's ImageData, and the texts (the title, the marks' labels) that
// the browser draws over them with its own fonts. Each frame is painted over the last, as on the
// desktop, and says which pixels it changed, so that the page puts only those on the canvas.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/description.h"
#include "graph/plot_point.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_frame.h"
#include "raster/chart_texts.h"
#include "raster/pixel_buffer.h"

namespace web {

// A font as the page's canvas names it, with its line's ascent and descent in CSS pixels.
struct TextFont {
  std::string css;
  double ascent = 0;
  double descent = 0;
};

struct ChartFonts {
  TextFont title;
  TextFont mark;
  raster::TextMetrics metrics;
};

// The fonts the chart's texts are drawn in: the description's title font, and the marks' font
// (raster/chart_style.h); the labels' advances as the browser measures them.
ChartFonts MeasureChartFonts(const form::ChartDescription& chart);

// The CSS font of a description's font: its family stood in for by its metric-compatible look-alike.
std::string CssFont(const form::FontSpec& font);
// A colour as CSS writes it: "#rrggbb".
std::string CssColor(graph::Color color);

// A text of the frame as the page's script reads it straight from the module's memory, with no text
// to build or parse per frame (web/bridge.js knows this layout: 48 bytes on WebAssembly).
struct ShownText {
  double x = 0;  // CSS pixels, the text's centre
  double y = 0;  // its baseline
  const char* text = nullptr;  // UTF-8, held by the painter until its next frame
  const char* font = nullptr;  // its CSS font, held by the fonts
  std::uint32_t color = 0;     // 0xRRGGBB
  // What the frame paints over the text, when it does: the cover's first pixel in covers, and its
  // box in device pixels; coverOffset -1 when it paints nothing over it.
  std::int32_t coverOffset = -1;
  std::int32_t coverLeft = 0;
  std::int32_t coverTop = 0;
  std::int32_t coverWidth = 0;
  std::int32_t coverHeight = 0;

  friend bool operator==(const ShownText& l, const ShownText& r) {
    return l.x == r.x && l.y == r.y && std::string_view(l.text) == r.text && std::string_view(l.font) == r.font &&
           l.color == r.color && l.coverOffset == r.coverOffset && l.coverLeft == r.coverLeft &&
           l.coverTop == r.coverTop && l.coverWidth == r.coverWidth && l.coverHeight == r.coverHeight;
  }
};

// What a frame hands to the page: the size of its pixels, its texts, and which pixels changed.
struct PaintedFrame {
  int width = 0;  // device pixels
  int height = 0;
  // The title first, then the marks' labels; held by the painter until its next frame.
  std::span<const ShownText> texts;
  // The device pixels that may differ from the last frame's; all of them when there was none, or it
  // had another size. Held by the painter until its next frame.
  std::span<const raster::PixelBox> changed;
};

// A text as it was due: its box in device pixels, and the frame's pixels in that box at that moment.
struct DueText {
  raster::PlacedText text;
  raster::PixelBox box;
  std::vector<raster::Pixel> before;
};

class FramePainter {
 public:
  // Into Pixels(), row after row, as the bytes of a canvas's ImageData (red, green, blue, alpha), and
  // into Covers() what the frame paints over each text after it is due; both keep their room from one
  // frame to the next.
  PaintedFrame Paint(const form::ChartDescription& chart, const ChartFonts& fonts,
                   std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                   double devicePixelRatio);

  // The next frame is painted from nothing.
  void Forget() { frame_.Forget(); }

  const std::vector<raster::Pixel>& Pixels() const { return pixels_; }
  const std::vector<raster::Pixel>& Covers() const { return covers_; }

 private:
  raster::ChartFrame frame_;
  std::vector<raster::Pixel> pixels_;
  std::vector<raster::Pixel> covers_;
  std::vector<std::string> strings_;  // the texts' own, which texts_ points into
  std::vector<ShownText> texts_;
  // The title, as it was last due: a frame that leaves its band alone does not lay it out again.
  std::optional<DueText> title_;
};

}  // namespace web
