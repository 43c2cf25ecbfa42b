#include "window/line_surface.h"

#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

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
  const PixelBox plotPixels{pixel(offsetX + scale * plotArea.left()), pixel(offsetY + scale * plotArea.top()),
                            pixel(offsetX + scale * plotArea.right()), pixel(offsetY + scale * plotArea.bottom())};
  canvas_.lineWidth = std::max(1, pixel(scale));
  direct_ = AttachToImage(plotPixels);
  if (!direct_) {
    canvas_.clip = plotPixels;
    canvas_.originX = plotPixels.left;
    canvas_.originY = plotPixels.top;
  }
}

bool LineSurface::AttachToImage(const PixelBox& plotPixels) {
  QPaintEngine* engine = painter_.paintEngine();
  if (!inDevicePixels_ || engine == nullptr || engine->type() != QPaintEngine::Raster) return false;
  // Pixels set straight are opaque and replace what is there: only right for plain source-over.
  if (painter_.opacity() != 1.0 || painter_.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  // On a widget, the engine's device is the backing store's image, not the widget.
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  QImage* image = static_cast<QImage*>(device);
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      return false;
  }

  // The system clip (a widget's exposed region less its opaque children) and the painter's own clip.
  const QRect bounds = image->rect();
  QRegion allowed = engine->systemClip();
  if (allowed.isEmpty()) allowed = bounds;
  if (painter_.hasClipping()) allowed &= painter_.deviceTransform().map(painter_.clipRegion());
  const QRect plotRect =
      QRect(plotPixels.left, plotPixels.top, plotPixels.right - plotPixels.left, plotPixels.bottom - plotPixels.top) &
      bounds & allowed.boundingRect();

  // The engine writes into the buffer it took when it began; so do we. bits() could detach a shared
  // image into a copy that the engine never sees.
  canvas_.bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
  canvas_.stride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
  canvas_.originX = 0;
  canvas_.originY = 0;
  if (plotRect.isEmpty()) return true;  // canvas_.clip stays empty: nothing to draw
  canvas_.clip = {plotRect.left(), plotRect.top(), plotRect.right() + 1, plotRect.bottom() + 1};

  for (const QRect& rect : QRegion(plotRect).subtracted(allowed)) {
    keptRects_.push_back(rect);
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
      const std::uint32_t* pixels = canvas_.Row(row) + rect.left();
      keptPixels_.insert(keptPixels_.end(), pixels, pixels + rect.width());
    }
  }
  return true;
}

LineSurface::~LineSurface() {
  Flush();
  const std::uint32_t* kept = keptPixels_.data();
  for (const QRect& rect : keptRects_) {
    for (int row = rect.top(); row <= rect.bottom(); ++row, kept += rect.width()) {
      std::memcpy(canvas_.Row(row) + rect.left(), kept, static_cast<std::size_t>(rect.width()) * sizeof *kept);
    }
  }
}

const Canvas& LineSurface::Lines() {
  if (!direct_ && !layerInUse_ && !canvas_.clip.Empty()) {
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
