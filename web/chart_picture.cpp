#include "web/chart_picture.h"

#include <algorithm>
#include <cmath>

#include "web/json_writer.h"

namespace web {

ChartPicture PaintChart(const form::ChartDescription&, const graph::SeriesStore&, double devicePixelRatio,
                        std::vector<std::uint8_t>& frame) {
  const double ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 0.25, 8.0) : 1.0;
  ChartPicture picture;
  picture.width = static_cast<int>(std::lround(kChartWidth * ratio));
  picture.height = static_cast<int>(std::lround(kChartHeight * ratio));
  frame.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
  for (std::size_t i = 3; i < frame.size(); i += 4) frame[i] = 0xFF;
  picture.textsJson = JsonWriter().BeginArray().EndArray().Text();
  return picture;
}

}  // namespace web
