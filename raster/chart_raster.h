#pragma once
// The whole chart but its texts, as pixels: black background, the two white axes crossing in the
// middle of the plot area, and the series in index order over them, each point series' marks after its
// markers. The title and the marks' labels go to the front end's TextSink when they are due. It paints a
// snapshot of the series as they stand and computes nothing about the function.
#include <limits>
#include <span>

#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_layout.h"
#include "raster/chart_texts.h"
#include "raster/device_transform.h"
#include "raster/footprint.h"
#include "raster/pixel_buffer.h"

namespace raster {

// How line series are set: segment by segment, or with runs of segments that fall into one pixel column
// merged into one span. Both give the same pixels; the second is what the front ends use.
enum class LineDrawing { Fast, EverySegment };

struct ChartPicture {
  ChartSize size;                        // logical pixels
  TextMetrics texts;                     // as the front end measured them
  std::span<const graph::SeriesKind> kinds;
  const graph::SeriesStore& series;      // kinds.size() or series.SeriesCount() of them, whichever is fewer
};

// Paints the chart into buffer, its logical pixels mapped by device; every device pixel of the chart is
// set. Allocates nothing.
void PaintChart(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart, TextSink& texts,
                LineDrawing drawing = LineDrawing::Fast);

// Series by index: [first, end).
struct SeriesRange {
  int first = 0;
  int end = std::numeric_limits<int>::max();
};

// The parts of a picture, for painting only part of one (chart_frame.h): the background, axes and title
// that every picture has, and the series over them (those of range), each series' set pixels grown
// into drawn[index].
void PaintBackground(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart);
// The background alone over one box of device pixels, as the whole picture's has it there.
void PaintBackground(const PixelBuffer& buffer, const PixelBox& box);
void PaintAxes(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart);
void PaintTitle(const ChartPicture& chart, TextSink& texts);
void PaintSeries(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart, TextSink& texts,
                 LineDrawing drawing, std::span<Footprint> drawn, SeriesRange range = {});
// How many series the picture paints.
int SeriesCount(const ChartPicture& chart);
// The device pixels of the band above the plot area, which holds the title and nothing else.
PixelBox TitleBandPixels(const DeviceTransform& device, const ChartPicture& chart);

}  // namespace raster
