#pragma once
// The chart's picture as memory: 32-bit pixels in rows, addressed in device pixels. On the desktop it
// is a QImage's own buffer, on the web the bytes a canvas's ImageData is filled from; the rasteriser
// paints into it and never learns which.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graph/plot_point.h"

namespace raster {

using Pixel = std::uint32_t;

// A rectangle of whole pixels [left, right) x [top, bottom), logical or device pixels as its name says.
// Seen as a continuous region by clipping, it is the closed box [left, right] x [top, bottom].
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  PixelBox Intersected(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelBox Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
  // The smallest box holding both; an empty box adds nothing.
  PixelBox United(const PixelBox& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool Intersects(const PixelBox& other) const { return !Intersected(other).Empty(); }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Where a pixel's channels lie in its 32-bit number.
enum class ChannelOrder {
  Argb,  // 0xAARRGGBB: a QImage of 32 bits per pixel
  Abgr,  // 0xAABBGGRR: a canvas's ImageData, whose bytes red, green, blue, alpha a little-endian
         // machine (WebAssembly always is one) reads as this number
};

// The opaque pixel of a color.
constexpr Pixel PixelOf(graph::Color color, ChannelOrder order) {
  const Pixel red = color.red, green = color.green, blue = color.blue;
  return order == ChannelOrder::Argb ? 0xFF000000u | red << 16 | green << 8 | blue
                                     : 0xFF000000u | blue << 16 | green << 8 | red;
}

struct PixelBuffer {
  Pixel* bits = nullptr;       // the pixel at column 0, row 0
  std::ptrdiff_t stride = 0;   // pixels from one row to the next
  int width = 0;               // device pixels
  int height = 0;
  ChannelOrder order = ChannelOrder::Argb;

  PixelBox Bounds() const { return {0, 0, width, height}; }
  Pixel* Row(int row) const { return bits + static_cast<std::ptrdiff_t>(row) * stride; }
  Pixel Of(graph::Color color) const { return PixelOf(color, order); }
};

// Sets every pixel of box that lies in the buffer: its first row pixel by pixel, the others copied
// from it, which the C library does at the memory's full speed whatever the optimisation level.
inline void FillBox(const PixelBuffer& buffer, const PixelBox& box, Pixel pixel) {
  const PixelBox cut = box.Intersected(buffer.Bounds());
  if (cut.Empty()) return;
  Pixel* const first = buffer.Row(cut.top) + cut.left;
  std::fill(first, first + cut.Width(), pixel);
  const std::size_t bytes = static_cast<std::size_t>(cut.Width()) * sizeof(Pixel);
  for (int row = cut.top + 1; row < cut.bottom; ++row) std::memcpy(buffer.Row(row) + cut.left, first, bytes);
}

}  // namespace raster
