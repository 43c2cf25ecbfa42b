#include "raster/chart_layout.h"

#include <algorithm>
#include <cmath>

namespace raster {
namespace {

inline constexpr double kSideMargin = 0.03;  // of the chart's width, left and right
inline constexpr double kEndMargin = 0.04;   // of its height, top and bottom
inline constexpr int kTitleGap = 4;          // between the title's text and the plot area

int TitleHeight(const TextMetrics& texts) { return static_cast<int>(std::ceil(texts.titleHeight)); }

}  // namespace

PixelBox PlotArea(ChartSize chart, const TextMetrics& texts) {
  const int side = static_cast<int>(std::lround(chart.width * kSideMargin));
  const int end = static_cast<int>(std::lround(chart.height * kEndMargin));
  const int left = side;
  int top = end;
  if (texts.hasTitle) top += TitleHeight(texts) + kTitleGap;
  int right = std::max(left, chart.width - side);
  int bottom = std::max(top, chart.height - end);
  // One pixel less on the right or at the bottom rather than an axis astride a pixel.
  right -= (right - left) % 2;
  bottom -= (bottom - top) % 2;
  return {left, top, right, bottom};
}

PixelBox TitleBand(ChartSize chart, const TextMetrics& texts) {
  const PixelBox plotArea = PlotArea(chart, texts);
  const int top = static_cast<int>(std::round(chart.height * kEndMargin));
  return {plotArea.left, top, plotArea.right, top + TitleHeight(texts)};
}

}  // namespace raster
