#include "raster/segment_raster.h"

#include <cmath>

namespace raster {
namespace {

// The point of keep-out where it meets the vertical line x = edge; keep lies on the inside of it. The
// fraction of the way is at most 1, so the far end's size never swamps the near end's position.
DevicePoint OnVertical(DevicePoint keep, DevicePoint out, double edge) {
  const double fraction = (edge - keep.x) / (out.x - keep.x);
  return {edge, Clamp(keep.y + fraction * (out.y - keep.y), keep.y, out.y)};
}

DevicePoint OnHorizontal(DevicePoint keep, DevicePoint out, double edge) {
  const double fraction = (edge - keep.y) / (out.y - keep.y);
  return {Clamp(keep.x + fraction * (out.x - keep.x), keep.x, out.x), edge};
}

}  // namespace

bool ClipSegment(DevicePoint& a, DevicePoint& b, const PixelBox& box) {
  const double left = box.left, right = box.right, top = box.top, bottom = box.bottom;
  const auto inside = [&](DevicePoint p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
  if (inside(a) && inside(b)) return true;
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;

  // One edge at a time: an end beyond it moves onto it, both beyond it leave nothing.
  if (a.x < left) {
    if (b.x < left) return false;
    a = OnVertical(b, a, left);
  } else if (b.x < left) {
    b = OnVertical(a, b, left);
  }
  if (a.x > right) {
    if (b.x > right) return false;
    a = OnVertical(b, a, right);
  } else if (b.x > right) {
    b = OnVertical(a, b, right);
  }
  if (a.y < top) {
    if (b.y < top) return false;
    a = OnHorizontal(b, a, top);
  } else if (b.y < top) {
    b = OnHorizontal(a, b, top);
  }
  if (a.y > bottom) {
    if (b.y > bottom) return false;
    a = OnHorizontal(b, a, bottom);
  } else if (b.y > bottom) {
    b = OnHorizontal(a, b, bottom);
  }
  return true;
}

void DrawSegment(const Canvas& canvas, DevicePoint a, DevicePoint b, Pixel color) {
  if (canvas.clip.Empty() || !ClipSegment(a, b, canvas.clip)) return;
  DrawInsideSegment(canvas, a, b, color);
}

void DrawInsideSegment(const Canvas& canvas, DevicePoint a, DevicePoint b, Pixel color) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  if (std::fabs(dx) >= std::fabs(dy)) {
    const int first = CentreBoundary(std::min(a.x, b.x));
    const int end = CentreBoundary(std::max(a.x, b.x));
    if (first >= end) return;  // no pixel centre passed; also every segment of length 0
    const double slope = dy / dx;
    for (int column = first; column < end; ++column) XMajorColumn(canvas, a, b, slope, column, color);
  } else {
    const int first = CentreBoundary(std::min(a.y, b.y));
    const int end = CentreBoundary(std::max(a.y, b.y));
    if (first >= end) return;
    const double slope = dx / dy;
    for (int row = first; row < end; ++row) YMajorRow(canvas, a, b, slope, row, color);
  }
}

}  // namespace raster
