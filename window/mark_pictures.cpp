#include "window/mark_pictures.h"

#include <algorithm>
#include <cstring>

namespace window {

std::vector<QRgb> MarkPictures::Take(const QImage& image, const QRect& pixels) {
  std::vector<QRgb> taken;
  taken.reserve(static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()));
  for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row)) + pixels.left();
    taken.insert(taken.end(), line, line + pixels.width());
  }
  return taken;
}

bool MarkPictures::Put(QImage& image, const QRect& pixels, const QString& text, QPointF phase) const {
  const auto width = static_cast<std::size_t>(pixels.width());
  for (const Picture& picture : pictures_) {
    if (picture.size != pixels.size() || picture.phase != phase || picture.text != text) continue;
    bool same = true;
    for (int row = 0; same && row < pixels.height(); ++row) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(pixels.top() + row)) + pixels.left();
      same = std::equal(line, line + width, picture.before.begin() + static_cast<std::ptrdiff_t>(row * width));
    }
    if (!same) continue;
    for (int row = 0; row < pixels.height(); ++row) {
      std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(pixels.top() + row)) + pixels.left(),
                  picture.after.data() + row * width, width * sizeof(QRgb));
    }
    return true;
  }
  return false;
}

void MarkPictures::Keep(const QImage& image, const QRect& pixels, const QString& text, QPointF phase,
                        std::vector<QRgb> before) {
  Picture picture{text, pixels.size(), phase, std::move(before), Take(image, pixels)};
  if (pictures_.size() < kKept) {
    pictures_.push_back(std::move(picture));
    return;
  }
  pictures_[next_] = std::move(picture);
  next_ = (next_ + 1) % kKept;
}

}  // namespace window
