#pragma once
// The chart's picture on a page: its pixels, painted by the shared rasteriser at the screen's device
// pixel ratio, and the texts (title, marks' labels) that the browser draws over them.
#include <cstdint>
#include <string>
#include <vector>

#include "form/description.h"
#include "graph/series_store.h"

namespace web {

inline constexpr int kChartWidth = 1025;  // CSS pixels
inline constexpr int kChartHeight = 713;

struct ChartPicture {
  int width = 0;  // device pixels
  int height = 0;
  std::string textsJson;  // [{text, x, y, font, color, align, baseline}, ...] in CSS pixels
};

// Into frame, as RGBA bytes row after row; frame keeps its room from one frame to the next.
ChartPicture PaintChart(const form::ChartDescription& chart, const graph::SeriesStore& series, double devicePixelRatio,
                        std::vector<std::uint8_t>& frame);

}  // namespace web
