#pragma once
// The chart's look, the same on every front end: its size, its colours, and the fonts of its texts as
// the lessons name them. A front end turns the fonts into its own (a QFont, a CSS font); the rasteriser
// paints the colours.
#include <string_view>

#include "graph/plot_point.h"
#include "raster/chart_layout.h"
#include "raster/chart_texts.h"

namespace raster {

inline constexpr ChartSize kChartSize{1025, 713};  // logical pixels

inline constexpr graph::Color kBackgroundColor{0, 0, 0};
inline constexpr graph::Color kAxisColor{255, 255, 255};
inline constexpr graph::Color kMarkFrameColor{0, 0, 0};  // the outline of a marker and of a mark's box
inline constexpr graph::Color kMarkFillColor{255, 255, 128};

// The marks' labels: 8-point Arial, 11 pixels at 96 pixels per inch as the desktop rounds it.
inline constexpr std::string_view kMarkFontFamily = "Arial";
inline constexpr int kMarkFontPoints = 8;
inline constexpr int kMarkFontPixels = 11;

// The title is white on the black background, a mark's label black on its light box.
constexpr graph::Color TextColor(TextRole role) {
  return role == TextRole::Title ? graph::Color{255, 255, 255} : graph::Color{0, 0, 0};
}

}  // namespace raster
