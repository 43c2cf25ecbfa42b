#pragma once
// A line series as pixels: its points joined in stored order, each segment in the color of the point
// it ends at. DrawEverySegment hands every segment to the line primitive in turn. DrawPolyline gives
// the very same pixels faster: a curve of 20001 points crosses a plot area of about a thousand pixel
// columns, so most of its segments begin and end inside one column, and there the primitive's pixels
// are known without running it; and the points beyond an edge of the plot area, often most of them,
// set nothing at all.
#include <cstdint>
#include <span>

#include "graph/plot_point.h"
#include "raster/plane_mapping.h"
#include "raster/segment_raster.h"

namespace raster {

void DrawEverySegment(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points);
void DrawPolyline(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points);

}  // namespace raster
