#pragma once
// The chart painted frame after frame into the same pixels. Most of a frame is what the frame before
// it showed: the background, the axes, the title, and every series whose points did not move. So the
// pixels each series set are remembered (a footprint per series), and the next frame erases those boxes and
// paints the series again over the restored background, which gives exactly the pixels of a frame
// painted from nothing. What changed is handed back, so that only that goes to the screen.
#include <span>
#include <vector>

#include "raster/chart_raster.h"

namespace raster {

class ChartFrame {
 public:
  // Paints chart into buffer. When buffer holds the picture this frame painted last, with the same
  // device and the same chart and texts, only over the boxes of the last picture's series; otherwise
  // all of it. Returns the device boxes whose pixels may have changed.
  std::span<const PixelBox> Paint(const PixelBuffer& buffer, const DeviceTransform& device, const ChartPicture& chart,
                                  TextSink& texts);

  // The next paint starts from nothing: the buffer's pixels were changed by someone else.
  void Forget() { painted_ = false; }

 private:
  bool painted_ = false;
  PixelBuffer buffer_;
  DeviceTransform device_;
  ChartSize size_;
  bool hasTitle_ = false;
  std::vector<Footprint> drawn_;   // per series, the device pixels it set in the last picture
  std::vector<PixelBox> changed_;
};

}  // namespace raster
