#include "raster/chart_frame.h"

#include <algorithm>

namespace raster {

std::span<const PixelBox> ChartFrame::Paint(const PixelBuffer& buffer, const DeviceTransform& device,
                                            const ChartPicture& chart, TextSink& texts) {
  const bool same = painted_ && buffer.bits == buffer_.bits && buffer.stride == buffer_.stride &&
                    buffer.width == buffer_.width && buffer.height == buffer_.height && buffer.order == buffer_.order &&
                    device.ratio == device_.ratio && device.offsetX == device_.offsetX &&
                    device.offsetY == device_.offsetY && chart.size.width == size_.width &&
                    chart.size.height == size_.height && chart.texts.hasTitle == hasTitle_ &&
                    drawn_.size() == chart.kinds.size();
  changed_.clear();
  if (!same) {
    drawn_.resize(chart.kinds.size());
    for (Footprint& footprint : drawn_) footprint.Clear();
    PaintBackground(buffer, device, chart);
    PaintAxes(buffer, device, chart);
    PaintTitle(chart, texts);
    PaintSeries(buffer, device, chart, texts, LineDrawing::Fast, drawn_);
    changed_.push_back(device.Cover({0, 0, chart.size.width, chart.size.height}).Intersected(buffer.Bounds()));
    painted_ = true;
    buffer_ = buffer;
    device_ = device;
    size_ = chart.size;
    hasTitle_ = chart.texts.hasTitle;
    return changed_;
  }

  // Back to the background where the last picture's series lay; the axes and, where it was covered,
  // the title over it, as every picture has them before its series.
  const PixelBox band = TitleBandPixels(device, chart);
  bool bandCovered = false;
  const Pixel background = buffer.Of({0, 0, 0});
  for (Footprint& footprint : drawn_) {
    footprint.ForEachBox([&](const PixelBox& box) {
      FillBox(buffer, box, background);
      changed_.push_back(box);
      bandCovered = bandCovered || box.Intersects(band);
    });
    footprint.Clear();
  }
  PaintAxes(buffer, device, chart);
  if (bandCovered) PaintTitle(chart, texts);
  PaintSeries(buffer, device, chart, texts, LineDrawing::Fast, drawn_);
  for (const Footprint& footprint : drawn_) footprint.ForEachBox([&](const PixelBox& box) { changed_.push_back(box); });
  return changed_;
}

}  // namespace raster
