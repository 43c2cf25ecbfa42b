#include "raster/chart_frame.h"

#include <algorithm>
#include <cstring>

namespace raster {

ChartFrame::SeriesMark ChartFrame::MarkOf(const ChartPicture& chart, int index) {
  return {chart.series.Emptyings(index), chart.series.Points(index).size()};
}

bool ChartFrame::HoldsLastPicture(const PixelBuffer& buffer, const DeviceTransform& device,
                                  const ChartPicture& chart) const {
  return painted_ && &chart.series == series_ && buffer.bits == buffer_.bits && buffer.stride == buffer_.stride &&
         buffer.width == buffer_.width && buffer.height == buffer_.height && buffer.order == buffer_.order &&
         device.ratio == device_.ratio && device.offsetX == device_.offsetX && device.offsetY == device_.offsetY &&
         chart.size.width == size_.width && chart.size.height == size_.height &&
         chart.texts.hasTitle == hasTitle_ && drawn_.size() == chart.kinds.size() &&
         marks_.size() == static_cast<std::size_t>(SeriesCount(chart));
}

std::span<const PixelBox> ChartFrame::Paint(const PixelBuffer& buffer, const DeviceTransform& device,
                                            const ChartPicture& chart, TextSink& texts) {
  changed_.clear();
  if (!HoldsLastPicture(buffer, device, chart)) {
    PaintAnew(buffer, device, chart, texts);
    return changed_;
  }
  // Every series from the first that changed is painted again, in order, so that each still covers
  // the ones before it; the lines before it stay in the underlay.
  const int count = static_cast<int>(marks_.size());
  int firstChanged = 0;
  while (firstChanged < count && MarkOf(chart, firstChanged) == marks_[static_cast<std::size_t>(firstChanged)]) {
    ++firstChanged;
  }
  if (firstChanged < count) PaintOver(buffer, device, chart, texts, firstChanged);  // else nothing moved
  return changed_;
}

void ChartFrame::PaintOver(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart,
                           TextSink& texts, int firstChanged) {
  const int count = static_cast<int>(marks_.size());
  int kept = 0;
  while (kept < firstChanged && chart.kinds[static_cast<std::size_t>(kept)] == graph::SeriesKind::Line) ++kept;
  // With no series kept, what lies beneath is the background and the axes: filling is cheaper than
  // copying, and the axes painted whole over it change no pixel outside the boxes.
  if (kept == 0) {
    underlaySeries_ = -1;  // its series, if it had any, are no longer what the chart holds
  } else if (underlaySeries_ != kept) {
    PaintUnderlay(device, chart, texts, kept);
  }

  const bool bandCovered = PutBackBeneath(buffer, TitleBandPixels(device, chart), kept);
  if (kept == 0) PaintAxes(buffer, device, chart);
  // The title lies under every series and in no line's plot area, so never in the underlay's series.
  if (bandCovered) PaintTitle(chart, texts);
  PaintSeries(buffer, device, chart, texts, LineDrawing::Fast, drawn_, {kept, count});
  for (int index = kept; index < count; ++index) {
    drawn_[static_cast<std::size_t>(index)].ForEachBox([&](const PixelBox& box) { changed_.push_back(box); });
    marks_[static_cast<std::size_t>(index)] = MarkOf(chart, index);
  }
}

bool ChartFrame::PutBackBeneath(const PixelBuffer& buffer, const PixelBox& band, int first) {
  bool bandCovered = false;
  for (std::size_t index = static_cast<std::size_t>(first); index < marks_.size(); ++index) {
    drawn_[index].ForEachBox([&](const PixelBox& box) {
      if (first > 0) {
        PutUnderlayBack(buffer, box);
      } else {
        PaintBackground(buffer, box);
      }
      changed_.push_back(box);
      bandCovered = bandCovered || box.Intersects(band);
    });
    drawn_[index].Clear();
  }
  return bandCovered;
}

void ChartFrame::PaintAnew(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart,
                           TextSink& texts) {
  drawn_.resize(chart.kinds.size());
  for (Footprint& footprint : drawn_) footprint.Clear();
  PaintBackground(buffer, device, chart);
  PaintAxes(buffer, device, chart);
  PaintTitle(chart, texts);
  PaintSeries(buffer, device, chart, texts, LineDrawing::Fast, drawn_);
  changed_.push_back(device.Cover({0, 0, chart.size.width, chart.size.height}).Intersected(buffer.Bounds()));
  marks_.resize(static_cast<std::size_t>(SeriesCount(chart)));
  for (int index = 0; index < static_cast<int>(marks_.size()); ++index) {
    marks_[static_cast<std::size_t>(index)] = MarkOf(chart, index);
  }
  painted_ = true;
  series_ = &chart.series;
  buffer_ = buffer;
  device_ = device;
  size_ = chart.size;
  hasTitle_ = chart.texts.hasTitle;
  underlaySeries_ = -1;  // painted for another device, perhaps
}

void ChartFrame::PaintUnderlay(const DeviceTransform& device, const ChartPicture& chart, TextSink& texts, int count) {
  underlayPixels_.resize(static_cast<std::size_t>(buffer_.width) * static_cast<std::size_t>(buffer_.height));
  underlay_ = {underlayPixels_.data(), buffer_.width, buffer_.width, buffer_.height, buffer_.order};
  PaintBackground(underlay_, device, chart);
  PaintAxes(underlay_, device, chart);
  // The same pixels as these series set in the buffer, so their footprints stand as they are.
  PaintSeries(underlay_, device, chart, texts, LineDrawing::Fast, {}, {0, count});
  underlaySeries_ = count;
}

void ChartFrame::PutUnderlayBack(const PixelBuffer& buffer, const PixelBox& box) const {
  const PixelBox cut = box.Intersected(buffer.Bounds());
  if (cut.Empty()) return;
  const std::size_t bytes = static_cast<std::size_t>(cut.Width()) * sizeof(Pixel);
  for (int row = cut.top; row < cut.bottom; ++row) std::memcpy(buffer.Row(row) + cut.left, underlay_.Row(row) + cut.left, bytes);
}

}  // namespace raster
