#pragma once
// The one line primitive of the chart: a straight segment between two points in device pixels, cut off
// in floating point at a clip box and set into 32-bit pixels. Every other way of drawing lines here
// (the polyline fast path) must produce exactly what this primitive produces, so the few formulas that
// decide a pixel live in this header and both call them.
//
// Which pixels a segment sets: along its major axis (x when |dx| >= |dy|), every pixel whose centre lies
// in the segment's half-open range (lo, hi] of that axis; across it, the segment's position at that
// centre, held between the segment's own ends, and the lineWidth pixels nearest to it. A position on
// the clip box's right or bottom edge lies at the corner after its last pixel; there the line moves in
// by one pixel rather than lie wholly beyond, so that lines on all four edges show alike.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster/footprint.h"
#include "raster/pixel_buffer.h"

namespace raster {

struct DevicePoint {
  double x = 0;
  double y = 0;
};

// A window onto 32-bit pixels addressed in device coordinates. Only pixels inside clip are ever written,
// and clip must lie inside the memory.
struct Canvas {
  Pixel* bits = nullptr;  // the pixel at (originX, originY)
  std::ptrdiff_t stride = 0;      // pixels from one row to the next
  int originX = 0;
  int originY = 0;
  PixelBox clip;
  int lineWidth = 1;  // pixels across a line: the device pixel ratio, rounded
  ChannelOrder order = ChannelOrder::Argb;
  Footprint* touched = nullptr;  // when given, grown to hold every pixel set

  Pixel Of(graph::Color color) const { return PixelOf(color, order); }

  // The first pixel of a row in memory, the one at column originX.
  Pixel* Row(int row) const { return bits + static_cast<std::ptrdiff_t>(row - originY) * stride; }
  // Offset of the pixels that a line of this width sets round a position v: floor(v + bias) is the first.
  double Bias() const { return 0.5 - 0.5 * lineWidth; }
};

// Cuts the segment a-b down to the part inside box (closed). Returns false when nothing is left. Each
// cut point is computed from the end that lies on the inside of that edge, never from the far end: a
// point 10^17 pixels away carries no precision to spare, the near end does. Ends that are inside are
// left exactly as they are.
bool ClipSegment(DevicePoint& a, DevicePoint& b, const PixelBox& box);

// Clips, then sets the segment's pixels in color.
void DrawSegment(const Canvas& canvas, DevicePoint a, DevicePoint b, Pixel color);
// The same for a segment that already lies inside the clip box, which clipping would leave as it is.
void DrawInsideSegment(const Canvas& canvas, DevicePoint a, DevicePoint b, Pixel color);

// floor() for the small values that remain after clipping (within a few pixels of the canvas).
inline int Floor(double v) {
  const int truncated = static_cast<int>(v);
  return truncated - (v < truncated ? 1 : 0);
}

// The pixels whose centres lie in (lo, hi] are [CentreBoundary(lo), CentreBoundary(hi)).
inline int CentreBoundary(double v) { return Floor(v + 0.5); }

inline double Clamp(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

// The first of the lineWidth pixels across a line at position v, on an axis whose clip ends at end.
inline int FirstAcross(const Canvas& canvas, double v, int end) { return std::min(Floor(v + canvas.Bias()), end - 1); }

// Sets pixels [first, first + count) of one row, cut to the clip box's columns.
inline void FillRow(const Canvas& canvas, int row, int first, int count, Pixel color) {
  const int begin = std::max(first, canvas.clip.left);
  const int end = std::min(first + count, canvas.clip.right);
  if (canvas.touched != nullptr && begin < end) canvas.touched->Add({begin, row, end, row + 1});
  Pixel* pixels = canvas.Row(row);
  for (int column = begin; column < end; ++column) pixels[column - canvas.originX] = color;
}

// Sets rows [firstRow, endRow) in columns [firstColumn, firstColumn + count), cut to the clip box.
inline void FillColumns(const Canvas& canvas, int firstColumn, int count, int firstRow, int endRow,
                        Pixel color) {
  const int begin = std::max(firstColumn, canvas.clip.left);
  const int end = std::min(firstColumn + count, canvas.clip.right);
  const int top = std::max(firstRow, canvas.clip.top);
  const int bottom = std::min(endRow, canvas.clip.bottom);
  if (canvas.touched != nullptr && begin < end && top < bottom) canvas.touched->Add({begin, top, end, bottom});
  for (int row = top; row < bottom; ++row) {
    Pixel* pixels = canvas.Row(row);
    for (int column = begin; column < end; ++column) pixels[column - canvas.originX] = color;
  }
}

// One column of an x-major clipped segment a-b, slope = dy / dx.
inline void XMajorColumn(const Canvas& canvas, DevicePoint a, DevicePoint b, double slope, int column,
                         Pixel color) {
  const double centre = static_cast<double>(column) + 0.5;
  const double y = Clamp(a.y + (centre - a.x) * slope, a.y, b.y);
  const int top = FirstAcross(canvas, y, canvas.clip.bottom);
  FillColumns(canvas, column, 1, top, top + canvas.lineWidth, color);
}

// One row of a y-major clipped segment a-b, slope = dx / dy.
inline void YMajorRow(const Canvas& canvas, DevicePoint a, DevicePoint b, double slope, int row,
                      Pixel color) {
  const double centre = static_cast<double>(row) + 0.5;
  const double x = Clamp(a.x + (centre - a.y) * slope, a.x, b.x);
  FillRow(canvas, row, FirstAcross(canvas, x, canvas.clip.right), canvas.lineWidth, color);
}

}  // namespace raster
