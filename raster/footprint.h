#pragma once
// The pixels a series set, kept as one box per strip of kStripWidth device columns: a sloping line's
// footprint is a staircase of small boxes along it rather than the one large box of its ends. Once
// grown to the chart's width it allocates nothing more.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "raster/pixel_buffer.h"

namespace raster {

class Footprint {
 public:
  static constexpr int kStripWidth = 64;

  void Add(PixelBox box) {
    box.left = std::max(box.left, 0);
    if (box.Empty()) return;
    const std::size_t last = static_cast<std::size_t>((box.right - 1) / kStripWidth);
    if (strips_.size() <= last) strips_.resize(last + 1);
    for (std::size_t strip = static_cast<std::size_t>(box.left / kStripWidth); strip <= last; ++strip) {
      const int stripLeft = static_cast<int>(strip) * kStripWidth;
      strips_[strip] = strips_[strip].United(
          {std::max(box.left, stripLeft), box.top, std::min(box.right, stripLeft + kStripWidth), box.bottom});
    }
    empty_ = false;
  }
  void Clear() {
    if (empty_) return;
    std::fill(strips_.begin(), strips_.end(), PixelBox{});
    empty_ = true;
  }
  bool Empty() const { return empty_; }
  // The non-empty boxes, strip by strip.
  template <class Visit>
  void ForEachBox(Visit&& visit) const {
    if (empty_) return;
    for (const PixelBox& box : strips_) {
      if (!box.Empty()) visit(box);
    }
  }

 private:
  std::vector<PixelBox> strips_;
  bool empty_ = true;
};

}  // namespace raster
