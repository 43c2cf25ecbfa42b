#pragma once
// From the plane (-10 to 10 on both axes) to pixels: x grows to the right, y upwards, so the pixel row
// falls as y rises. Computed in double from the plane's exact coordinates; nothing is rounded to a pixel
// here, so points far outside the plane map to far-away positions that the clipping then cuts off.
#include <QRectF>

#include "window/segment_raster.h"

namespace window {

inline constexpr double kPlaneHalfWidth = 10;  // both axes run from -10 to 10

struct PlaneMapping {
  double zeroX = 0;  // where x = 0 and y = 0 lie
  double zeroY = 0;
  double unitX = 1;  // pixels per plane unit
  double unitY = 1;

  DevicePoint operator()(double x, double y) const { return {zeroX + x * unitX, zeroY - y * unitY}; }
};

// The plane spread over plotArea (logical pixels), seen through a scale and a translation to device
// pixels (scale 1, no offset: logical pixels themselves).
inline PlaneMapping MapPlane(const QRectF& plotArea, double scale = 1, double offsetX = 0, double offsetY = 0) {
  const QPointF centre = plotArea.center();
  return {offsetX + scale * centre.x(), offsetY + scale * centre.y(),
          scale * plotArea.width() / (2 * kPlaneHalfWidth), scale * plotArea.height() / (2 * kPlaneHalfWidth)};
}

}  // namespace window
