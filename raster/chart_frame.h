#pragma once
// The chart painted frame after frame into the same pixels. Most of a frame is what the frame before
// it showed: the background, the axes, the title, and every series whose points did not move. So the
// pixels each series set are remembered (a footprint per series), and the next frame puts back what
// lay beneath those boxes and paints the series again over it, which gives exactly the pixels of a
// frame painted from nothing. What changed is handed back, so that only that goes to the screen.
//
// When leading line series did not change, what lies beneath is kept as a picture of its own, the
// underlay: the background, the axes and those series. Moving the point along a parabola then leaves
// the parabola's 20001 points alone: only the tangent, its arc and its marks are put back and painted.
// When the first series changed, the background is filled in again and the axes painted over it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/chart_raster.h"

namespace raster {

class ChartFrame {
 public:
  // Paints chart into buffer. When buffer holds the picture this frame painted last, with the same
  // device and the same chart and texts, only over the boxes of the series that changed since and of
  // those painted after them; otherwise all of it. Returns the device boxes whose pixels may have
  // changed.
  std::span<const PixelBox> Paint(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart,
                                  TextSink& texts);

  // The next paint starts from nothing: the buffer's pixels were changed by someone else.
  void Forget() { painted_ = false; }

 private:
  // A series as it was painted: it holds the same points while it has been neither emptied nor grown.
  struct SeriesMark {
    std::uint64_t emptyings = 0;
    std::size_t points = 0;
    bool operator==(const SeriesMark&) const = default;
  };
  static SeriesMark MarkOf(const ChartPicture& chart, int index);

  // Whether buffer holds what this frame painted last, for the same device and chart.
  bool HoldsLastPicture(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart) const;
  // Puts back what lies beneath the series from firstChanged on and paints them again.
  void PaintOver(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart, TextSink& texts,
                 int firstChanged);
  // Puts back what lies beneath the footprints of the series from first on (the underlay when it holds
  // the series before first, the background otherwise) and clears them. Returns whether any of them
  // reached into band.
  bool PutBackBeneath(const PixelBuffer& buffer, const PixelBox& band, int first);
  void PaintAnew(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart, TextSink& texts);
  // The underlay with the first `count` series, which are lines: they hand no text over.
  void PaintUnderlay(const DeviceTransform& device, const ChartPicture& chart, TextSink& texts, int count);
  void PutUnderlayBack(const PixelBuffer& buffer, const PixelBox& box) const;

  bool painted_ = false;
  const graph::SeriesStore* series_ = nullptr;
  PixelBuffer buffer_;
  DeviceTransform device_;
  ChartSize size_;
  bool hasTitle_ = false;
  std::vector<Footprint> drawn_;   // per series, the device pixels it set in the last picture
  std::vector<SeriesMark> marks_;  // per series, what it was in the last picture
  std::vector<Pixel> underlayPixels_;
  PixelBuffer underlay_;
  int underlaySeries_ = -1;        // how many series the underlay holds; -1: none painted yet
  std::vector<PixelBox> changed_;
};

}  // namespace raster
