#include "window/line_surface.h"

#include <algorithm>
#include <cmath>

namespace window {

LineSurface::LineSurface(QPainter& painter, const QRectF& plotArea) : painter_(painter) {
  const QTransform toDevice = painter.deviceTransform();
  double scale = 1, offsetX = 0, offsetY = 0;
  if (toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m11() == toDevice.m22()) {
    inDevicePixels_ = true;
    scale = toDevice.m11();
    offsetX = toDevice.dx();
    offsetY = toDevice.dy();
  }
  mapping_ = MapPlane(plotArea, scale, offsetX, offsetY);
  const auto pixel = [](double v) { return static_cast<int>(std::lround(v)); };
  canvas_.clip = {pixel(offsetX + scale * plotArea.left()), pixel(offsetY + scale * plotArea.top()),
                  pixel(offsetX + scale * plotArea.right()), pixel(offsetY + scale * plotArea.bottom())};
  canvas_.originX = canvas_.clip.left;
  canvas_.originY = canvas_.clip.top;
  canvas_.lineWidth = std::max(1, pixel(scale));
}

const Canvas& LineSurface::Lines() {
  if (!layerInUse_ && !canvas_.clip.Empty()) {
    if (layer_.isNull()) {
      layer_ = QImage(canvas_.clip.right - canvas_.clip.left, canvas_.clip.bottom - canvas_.clip.top,
                      QImage::Format_ARGB32_Premultiplied);
      canvas_.bits = reinterpret_cast<std::uint32_t*>(layer_.bits());
      canvas_.stride = layer_.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
    }
    layer_.fill(Qt::transparent);
    layerInUse_ = true;
  }
  return canvas_;
}

void LineSurface::Flush() {
  if (!layerInUse_) return;
  layerInUse_ = false;
  painter_.save();
  // In device pixels the layer goes on pixel for pixel: undo the painter's own scale for this one image.
  if (inDevicePixels_) painter_.setWorldTransform(painter_.deviceTransform().inverted() * painter_.worldTransform());
  painter_.drawImage(QPoint(canvas_.clip.left, canvas_.clip.top), layer_);
  painter_.restore();
}

}  // namespace window
