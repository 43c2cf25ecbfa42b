#pragma once
// A line series as pixels: its points joined in stored order, each segment in the colour of the point
// it ends at. DrawEverySegment hands every segment to the line primitive in turn. DrawPolyline gives
// the very same pixels faster: a curve of 20001 points crosses a plot area of about a thousand pixel
// columns, so most of its segments begin and end inside one column, and there the primitive's pixels
// are known without running it; and the points beyond an edge of the plot area, often most of them,
// set nothing at all.
#include <cstdint>
#include <span>

#include "graph/plot_point.h"
#include "window/plane_mapping.h"
#include "window/segment_raster.h"

namespace window {

inline std::uint32_t PixelColour(graph::Color colour) {
  return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

void DrawEverySegment(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points);
void DrawPolyline(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points);

}  // namespace window
