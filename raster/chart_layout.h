#pragma once
// Where the parts of the chart lie, in logical pixels: the plot area that the plane from -10 to 10
// fills, and the band of the title above it.
#include "raster/chart_texts.h"
#include "raster/pixel_buffer.h"

namespace raster {

struct ChartSize {
  int width = 0;  // logical pixels
  int height = 0;
};

// The chart less 3 % of its width left and right and 4 % of its height top and bottom, and less the
// title's room when there is one. Its edges are whole pixels and its width and height even, so that the
// axes' crossing falls on a pixel corner and each 2-pixel axis covers whole pixels.
PixelBox PlotArea(ChartSize chart, const TextMetrics& texts);

// The band the title is centred in: as wide as the plot area, from the top margin down.
PixelBox TitleBand(ChartSize chart, const TextMetrics& texts);

}  // namespace raster
