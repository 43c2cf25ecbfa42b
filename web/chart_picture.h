#pragma once
// The chart's picture on a page: its pixels, painted by the shared rasteriser at the screen's device
// pixel ratio into the bytes of a canvas's ImageData, and the texts (the title, the marks' labels) that
// the browser draws over them with its own fonts.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "form/description.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_texts.h"
#include "raster/pixel_buffer.h"

namespace web {

inline constexpr int kChartWidth = 1025;  // CSS pixels
inline constexpr int kChartHeight = 713;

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

// The fonts the chart's texts are drawn in: the description's title font, and the marks' 8-point Arial
// (11 pixels at 96 pixels per inch, as the desktop rounds it); the labels' advances as the browser
// measures them.
ChartFonts MeasureChartFonts(const form::ChartDescription& chart);

// The CSS font of a description's font: its family stood in for by its metric-compatible look-alike.
std::string CssFont(const form::FontSpec& font);

struct ChartFrame {
  int width = 0;  // device pixels
  int height = 0;
  // [{text, x, y, font, color, cover}, ...]: CSS pixels, x centred, y the baseline; cover (when the
  // frame paints over the text) {offset into covers, left, top, width, height in device pixels}.
  std::string textsJson;
};

// Into frame, row after row, as the bytes of a canvas's ImageData (red, green, blue, alpha), and into
// covers what the frame paints over each text after it is due; both keep their room from one frame to
// the next.
ChartFrame PaintChartFrame(const form::ChartDescription& chart, const ChartFonts& fonts,
                           std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                           double devicePixelRatio, std::vector<raster::Pixel>& frame,
                           std::vector<raster::Pixel>& covers);

}  // namespace web
