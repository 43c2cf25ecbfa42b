#include "raster/point_marks.h"

#include <cmath>

#include "raster/chart_style.h"
#include "raster/plane_mapping.h"

namespace raster {
namespace {

inline constexpr int kMarkPadding = 2;  // between the text and the frame, left and right

// A box outlined in the marks' frame colour, one logical pixel wide, and filled with fill; cut to clip (device pixels).
void PaintFramedBox(const PixelBuffer& buffer, const DeviceTransform& device, const PixelBox& box,
                    graph::Color fill, const PixelBox& clip, Footprint& touched) {
  const PixelBox outline = device.Cover(box).Intersected(clip).Intersected(buffer.Bounds());
  FillBox(buffer, outline, buffer.Of(kMarkFrameColor));
  FillBox(buffer, device.Cover(box.Shrunk(1)).Intersected(clip), buffer.Of(fill));
  touched.Add(outline);
}

// The logical pixel (column, row) that holds the point, or false when it lies more than margin pixels
// outside bounds: far points never reach integer arithmetic.
bool PointPixel(const PixelBox& plotArea, const graph::PlotPoint& point, const PixelBox& bounds, double margin,
                int& column, int& row) {
  const DevicePoint at = MapPlane(plotArea)(point.x, point.y);
  // Written so that a NaN fails too.
  if (!(at.x >= bounds.left - margin && at.x <= bounds.right + margin && at.y >= bounds.top - margin &&
        at.y <= bounds.bottom + margin)) {
    return false;
  }
  column = static_cast<int>(std::floor(at.x));
  row = static_cast<int>(std::floor(at.y));
  return true;
}

}  // namespace

void PaintMarkers(const PixelBuffer& buffer, const DeviceTransform& device, const PixelBox& plotArea,
                  std::span<const graph::PlotPoint> points, Footprint& touched) {
  const PixelBox clip = device.Cover(plotArea);
  for (const graph::PlotPoint& point : points) {
    int column = 0, row = 0;
    if (!PointPixel(plotArea, point, plotArea, kMarkerSize, column, row)) continue;
    const int half = kMarkerSize / 2;
    PaintFramedBox(buffer, device, {column - half, row - half, column - half + kMarkerSize, row - half + kMarkerSize},
                   point.color, clip, touched);
  }
}

void PaintMarks(const PixelBuffer& buffer, const DeviceTransform& device, ChartSize chart, const PixelBox& plotArea,
                std::span<const graph::PlotPoint> points, const TextMetrics& metrics, TextSink& texts,
                Footprint& touched) {
  const PixelBox chartBox{0, 0, chart.width, chart.height};
  for (const graph::PlotPoint& point : points) {
    const std::string_view label = graph::LabelText(point.label);
    if (label.empty()) continue;
    int width = static_cast<int>(std::ceil(metrics.LabelWidth(point.label))) + 2 * (kMarkPadding + 1);
    width |= 1;  // odd, so that the box has a middle pixel to stand on the point
    const int height = static_cast<int>(std::ceil(metrics.markHeight)) + 2;
    int column = 0, row = 0;
    if (!PointPixel(plotArea, point, chartBox, width + height, column, row)) continue;
    // Centred on the point's pixel, its lower edge on the point.
    const PixelBox box{column - width / 2, row - height, column - width / 2 + width, row};
    PaintFramedBox(buffer, device, box, kMarkFillColor, buffer.Bounds(), touched);
    touched.Add(device.Cover(box.Shrunk(-kMarkGlyphMargin)).Intersected(buffer.Bounds()));
    texts.Draw({TextRole::Mark, label, box.left, box.top, width, height});
  }
}

}  // namespace raster
