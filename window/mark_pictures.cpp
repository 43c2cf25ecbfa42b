/*
 * Searches the kept pictures one by one, comparing size, phase and text before any pixels; Keep
 * must be called after the label is drawn, since it reads the result from the image.
 */
#include "window/mark_pictures.h"

#include <cstring>

#include "window/image_pixels.h"

namespace window {

bool MarkPictures::Put(QImage& image, const QRect& pixels, const QString& text, QPointF phase) const {
  const auto width = static_cast<std::size_t>(pixels.width());
  for (const Picture& picture : pictures_) {
    if (picture.size != pixels.size() || picture.phase != phase || picture.text != text) continue;
    // The size check above must come first: before is read without a bound of its own.
    if (!SamePixels(image, pixels, picture.before.data())) continue;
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
  Picture picture{text, pixels.size(), phase, std::move(before), {}};
  AppendPixels(image, pixels, picture.after);
  if (pictures_.size() < kKept) {
    pictures_.push_back(std::move(picture));
    return;
  }
  pictures_[next_] = std::move(picture);
  // Slots are replaced in turn: from 15 the index wraps to 0.
  next_ = (next_ + 1) % kKept;
}

}  // namespace window
