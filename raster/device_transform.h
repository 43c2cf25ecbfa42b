#pragma once
// From the chart's logical pixels to the buffer's device pixels: the device pixel ratio and where the
// chart's top-left corner lies in the buffer.
#include <cmath>

#include "raster/pixel_buffer.h"

namespace raster {

struct DeviceTransform {
  double ratio = 1;    // device pixels per logical pixel
  double offsetX = 0;  // the chart's top-left corner, in device pixels
  double offsetY = 0;

  double X(double x) const { return offsetX + ratio * x; }
  double Y(double y) const { return offsetY + ratio * y; }

  // The device pixels a filled logical box covers: each edge moved to the nearest pixel boundary, a
  // half away from zero. At a fractional ratio that is how a desktop painter fills a rectangle, so the
  // chart's fills keep the pixels they always had.
  PixelBox Cover(const PixelBox& logical) const {
    return {Nearest(X(logical.left)), Nearest(Y(logical.top)), Nearest(X(logical.right)), Nearest(Y(logical.bottom))};
  }
  // A line's width in device pixels: the ratio rounded, and at least one.
  int LineWidth() const { return std::max(1, static_cast<int>(std::lround(ratio))); }

 private:
  static int Nearest(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }
};

}  // namespace raster
