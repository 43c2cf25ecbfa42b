#pragma once
// A rectangle of a 32-bit image's pixels taken out row after row, to put back or to compare with the
// image later: what lay beneath a control before a frame, what a label was drawn over.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace window {

inline void AppendPixels(const QImage& image, const QRect& pixels, std::vector<QRgb>& to) {
  for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row)) + pixels.left();
    to.insert(to.end(), line, line + pixels.width());
  }
}

// Whether the image holds at pixels what was taken from there, row after row, into taken.
inline bool SamePixels(const QImage& image, const QRect& pixels, const QRgb* taken) {
  const auto width = static_cast<std::ptrdiff_t>(pixels.width());
  for (int row = pixels.top(); row <= pixels.bottom(); ++row, taken += width) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row)) + pixels.left();
    if (!std::equal(line, line + width, taken)) return false;
  }
  return true;
}

}  // namespace window
