/*
 * Paints a chart in layers, each covering the one before: background, axes, title, then series by
 * rising index. Layout is worked out in logical pixels and turned into device pixels through the
 * DeviceTransform. PaintChart runs all the steps in that order; a caller repainting part of a
 * picture calls them singly and must keep the order. Nothing is remembered between calls, so what
 * each series touched is reported only through the caller's footprints.
 */
#include "raster/chart_raster.h"

#include <algorithm>

#include "raster/chart_style.h"
#include "raster/plane_mapping.h"
#include "raster/point_marks.h"
#include "raster/polyline_raster.h"

namespace raster {
namespace {

inline constexpr int kAxisWidth = 2;  // logical pixels, centred on x = 0 and y = 0

// The canvas for the line series: the buffer, the lines cut off at the plot area in device pixels.
Canvas LineCanvas(const PixelBuffer& buffer, const DeviceTransform& device, const PixelBox& plotArea) {
  Canvas canvas;
  canvas.bits = buffer.bits;
  canvas.stride = buffer.stride;
  // Cutting to the buffer as well keeps lines inside its memory when the chart reaches past its
  // edge. The result can be empty, which PaintSeries checks before drawing.
  canvas.clip = device.Cover(plotArea).Intersected(buffer.Bounds());
  canvas.lineWidth = device.LineWidth();
  canvas.order = buffer.order;
  return canvas;
}

}  // namespace

int SeriesCount(const ChartPicture& chart) {
  // The smaller count keeps an index valid for both kinds and series: 5 kinds with 3 stored series
  // give 3.
  return std::min(static_cast<int>(chart.kinds.size()), chart.series.SeriesCount());
}

void PaintBackground(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart) {
  PaintBackground(buffer, device.Cover({0, 0, chart.size.width, chart.size.height}));
}

void PaintBackground(const PixelBuffer& buffer, const PixelBox& box) { FillBox(buffer, box, buffer.Of(kBackgroundColor)); }

void PaintAxes(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart) {
  const PixelBox plotArea = PlotArea(chart.size, chart.texts);
  // The plot area's width and height are even: its centre is a pixel corner.
  const int centreX = (plotArea.left + plotArea.right) / 2, centreY = (plotArea.top + plotArea.bottom) / 2;
  const int half = kAxisWidth / 2;
  const Pixel white = buffer.Of(kAxisColor);
  // At 1025 x 713 without a title the plot area is 31 to 993 by 29 to 683, so the centre is (512,
  // 356) and this axis fills logical rows 355 and 356.
  FillBox(buffer, device.Cover({plotArea.left, centreY - half, plotArea.right, centreY + half}), white);
  FillBox(buffer, device.Cover({centreX - half, plotArea.top, centreX + half, plotArea.bottom}), white);
}

void PaintTitle(const ChartPicture& chart, TextSink& texts) {
  if (!chart.texts.hasTitle) return;
  const PixelBox band = TitleBand(chart.size, chart.texts);
  texts.Draw({TextRole::Title, {}, band.left, band.top, band.Width(), band.Height()});
}

PixelBox TitleBandPixels(const DeviceTransform& device, const ChartPicture& chart) {
  return device.Cover({0, 0, chart.size.width, PlotArea(chart.size, chart.texts).top});
}

void PaintSeries(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart, TextSink& texts,
                 LineDrawing drawing, std::span<Footprint> drawn, SeriesRange range) {
  const PixelBox plotArea = PlotArea(chart.size, chart.texts);
  Canvas lines = LineCanvas(buffer, device, plotArea);
  const PlaneMapping mapping = MapPlane(plotArea, device);
  Footprint unused;
  const int end = std::min(SeriesCount(chart), range.end);
  // Both ends are clamped, so the default range means every series, and {3, 9} with 5 series
  // paints 3 and 4.
  for (int index = std::max(range.first, 0); index < end; ++index) {
    const std::span<const graph::PlotPoint> points = chart.series.Points(index);
    // A series beyond the end of drawn, or each one when drawn is empty, records into a throwaway
    // footprint.
    Footprint& touched = static_cast<std::size_t>(index) < drawn.size() ? drawn[static_cast<std::size_t>(index)] : unused;
    if (chart.kinds[static_cast<std::size_t>(index)] == graph::SeriesKind::Line) {
      if (lines.clip.Empty()) continue;
      lines.touched = &touched;
      if (drawing == LineDrawing::Fast) {
        DrawPolyline(lines, mapping, points);
      } else {
        DrawEverySegment(lines, mapping, points);
      }
    } else {
      PaintMarkers(buffer, device, plotArea, points, touched);
      PaintMarks(buffer, device, chart.size, plotArea, points, chart.texts, texts, touched);
    }
  }
}

void PaintChart(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart, TextSink& texts,
                LineDrawing drawing) {
  PaintBackground(buffer, device, chart);
  PaintAxes(buffer, device, chart);
  PaintTitle(chart, texts);
  PaintSeries(buffer, device, chart, texts, drawing, {});
}

}  // namespace raster
