#pragma once
// What a point series shows at each point: its marker, a square in the point's color, cut off at the
// plot area like everything a series draws; and its label in a mark above the point, which is not cut
// off and may reach into the chart's margins.
#include <span>

#include "graph/plot_point.h"
#include "raster/chart_layout.h"
#include "raster/chart_texts.h"
#include "raster/device_transform.h"
#include "raster/footprint.h"
#include "raster/pixel_buffer.h"

namespace raster {

inline constexpr int kMarkerSize = 9;  // logical pixels, the black outline included

// Each point's marker; plotArea and the squares in logical pixels. touched grows to hold the device
// pixels set.
void PaintMarkers(const PixelBuffer& buffer, const DeviceTransform& device, const PixelBox& plotArea,
                  std::span<const graph::PlotPoint> points, Footprint& touched);
// Each labelled point's mark: the box painted, then its label handed to texts to draw on it. touched
// grows to hold the boxes with a margin for the glyphs.
void PaintMarks(const PixelBuffer& buffer, const DeviceTransform& device, ChartSize chart, const PixelBox& plotArea,
                std::span<const graph::PlotPoint> points, const TextMetrics& metrics, TextSink& texts,
                Footprint& touched);

}  // namespace raster
