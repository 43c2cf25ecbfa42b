#include "window/chart.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <cmath>

#include "window/image_pixels.h"

namespace window {
namespace {

// The bars paint every pixel of their own whatever lies beneath (a test holds the style to that), and
// so does every control that fills its background.
bool PaintsAllItsPixels(const QWidget& control) {
  return qobject_cast<const QScrollBar*>(&control) != nullptr || control.autoFillBackground();
}

}  // namespace

Chart::Chart(int seriesCount, ChartLook look, QWidget* parent)
    : QWidget(parent), ObservedSeries(seriesCount), kinds_(graph::SeriesKinds(seriesCount)), look_(std::move(look)) {
  setObjectName("Chart1");
  setFixedSize(kChartSize);
  // Everything is painted, every pixel: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void Chart::FrameDue() {
  frameStale_ = true;
  if (frame_.isNull()) {
    update(QRegion(rect()) - SortControls());  // never painted yet: all of it, when Qt asks
    return;
  }
  // Painted once the handler has returned, before Qt asks for the repaint: only then is it known what
  // changed, and only that is worth copying to the screen.
  if (!framePending_) {
    framePending_ = true;
    QMetaObject::invokeMethod(this, [this] {
      framePending_ = false;
      if (frameStale_) PaintFrame();
    }, Qt::QueuedConnection);
  }
}

void Chart::PaintFrame(const QRegion& beingPainted) {
  Painted();
  frameStale_ = false;
  const qreal ratio = frame_.devicePixelRatio();
  const QRegion opaqueControls = SortControls();
  const QRegion changed = framePainter_.PaintOver(frame_, size(), look_, kinds_, Series(), frameFraction_);
  frameHasPicture_ = true;
  // From the frame's device pixels to the chart's logical pixels, outwards.
  QRegion logical;
  for (const QRect& box : changed) {
    const int left = static_cast<int>(std::floor((box.left() - frameFraction_.x()) / ratio));
    const int top = static_cast<int>(std::floor((box.top() - frameFraction_.y()) / ratio));
    const int right = static_cast<int>(std::ceil((box.right() + 1 - frameFraction_.x()) / ratio));
    const int bottom = static_cast<int>(std::ceil((box.bottom() + 1 - frameFraction_.y()) / ratio));
    logical += QRect(left, top, right - left, bottom - top);
  }
  // Not under the controls that paint every pixel of their own: Qt would paint each of them again over
  // the new picture, though none of their pixels changes.
  update((logical & rect()) - beingPainted - opaqueControls - ControlsOverUnchangedPixels());
}

QRegion Chart::SortControls() {
  beneath_.clear();
  beneathPixels_.clear();
  QRegion opaque;
  // A new frame's pixels are nothing yet that the screen has shown: nothing beneath is worth keeping.
  const bool keep = frameHasPicture_;
  const raster::DeviceTransform device{frame_.devicePixelRatio(), frameFraction_.x(), frameFraction_.y()};
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible()) continue;
    const QRect at = child->geometry();
    if (PaintsAllItsPixels(*child)) {
      opaque += at;
      continue;
    }
    if (!keep) continue;
    const raster::PixelBox box = device.Cover({at.left(), at.top(), at.right() + 1, at.bottom() + 1});
    const QRect pixels = QRect(box.left, box.top, box.Width(), box.Height()) & frame_.rect();
    if (pixels.isEmpty()) continue;
    beneath_.push_back({child, pixels, beneathPixels_.size()});
    AppendPixels(frame_, pixels, beneathPixels_);
  }
  return opaque;
}

QRegion Chart::ControlsOverUnchangedPixels() const {
  QRegion unchanged;
  for (const Beneath& control : beneath_) {
    if (SamePixels(frame_, control.device, beneathPixels_.data() + control.first)) unchanged += control.control->geometry();
  }
  return unchanged;
}

void Chart::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QTransform toDevice = painter.deviceTransform();
  if (!(toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m11() == toDevice.m22())) {
    // Rendered through a turned or sheared painter (QWidget::render can ask for that): Qt maps it.
    painter.drawImage(QRectF(rect()), Render(devicePixelRatioF()));
    return;
  }
  const qreal ratio = toDevice.m11();
  const QPointF corner(toDevice.dx(), toDevice.dy());
  const QPointF whole(std::floor(corner.x()), std::floor(corner.y()));
  const QPointF fraction = corner - whole;
  const QSize pixels(static_cast<int>(std::ceil(fraction.x() + width() * ratio)),
                     static_cast<int>(std::ceil(fraction.y() + height() * ratio)));
  if (frame_.size() != pixels || frame_.devicePixelRatio() != ratio || frameFraction_ != fraction) {
    frame_ = QImage(pixels, QImage::Format_RGB32);
    frameHasPicture_ = false;
    frame_.setDevicePixelRatio(ratio);
    frameFraction_ = fraction;
    const raster::PixelBox covered =
        raster::DeviceTransform{ratio, fraction.x(), fraction.y()}.Cover({0, 0, width(), height()});
    frameCovered_ = QRect(covered.left, covered.top, covered.Width(), covered.Height());
    frameStale_ = true;
  }
  // Stale when Qt asks before the posted paint has run (a grab, a first show): the parts changed
  // beyond this paint's region are asked for too.
  if (frameStale_) PaintFrame(event->region());
  // Copied in device pixels, one for one, so that Qt neither scales nor blends it; and rectangle by
  // rectangle of the region to paint (the chart less the controls lying on it): under a clip of one
  // rectangle Qt copies rows, under a clip of many it hands the rows to its thread pool, which costs
  // more in waking threads than the copy itself.
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  const QRegion region = painter.paintEngine()->systemClip();
  frame_.setDevicePixelRatio(1);
  const QPointF at = whole + frameCovered_.topLeft();
  if (region.isEmpty()) {
    painter.drawImage(at, frame_, frameCovered_);
  } else {
    for (const QRect& part : region) {
      painter.setClipRect(part);
      painter.drawImage(at, frame_, frameCovered_);
    }
  }
  frame_.setDevicePixelRatio(ratio);
}

QImage Chart::Render(qreal devicePixelRatio) const {
  QImage image(size() * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  RenderInto(image);
  return image;
}

void Chart::RenderInto(QImage& image) const { renderPainter_.Paint(image, size(), look_, kinds_, Series()); }

}  // namespace window
