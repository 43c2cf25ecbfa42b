#pragma once
// From the plane (-10 to 10 on both axes) to pixels: x grows to the right, y upwards, so the pixel row
// falls as y rises. Computed in double from the plane's exact coordinates; nothing is rounded to a pixel
// here, so points far outside the plane map to far-away positions that the clipping then cuts off.
#include "raster/device_transform.h"
#include "raster/pixel_buffer.h"
#include "raster/segment_raster.h"

namespace raster {

inline constexpr double kPlaneHalfWidth = 10;  // both axes run from -10 to 10

struct PlaneMapping {
  double zeroX = 0;  // where x = 0 and y = 0 lie
  double zeroY = 0;
  double unitX = 1;  // pixels per plane unit
  double unitY = 1;

  DevicePoint operator()(double x, double y) const { return {zeroX + x * unitX, zeroY - y * unitY}; }
};

// The plane spread over plotArea (logical pixels), seen through the device transform (the identity:
// logical pixels themselves).
inline PlaneMapping MapPlane(const PixelBox& plotArea, const DeviceTransform& device = {}) {
  const double centreX = (plotArea.left + plotArea.right) / 2.0;
  const double centreY = (plotArea.top + plotArea.bottom) / 2.0;
  const double scale = device.ratio;
  return {device.offsetX + scale * centreX, device.offsetY + scale * centreY,
          scale * plotArea.Width() / (2 * kPlaneHalfWidth), scale * plotArea.Height() / (2 * kPlaneHalfWidth)};
}

}  // namespace raster
