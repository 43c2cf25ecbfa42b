#include "window/chart.h"

#include <QPainter>
#include <cmath>

namespace window {

Chart::Chart(int seriesCount, ChartLook look, QWidget* parent)
    : QWidget(parent), store_(seriesCount), kinds_(graph::SeriesKinds(seriesCount)), look_(std::move(look)) {
  setObjectName("Chart1");
  setFixedSize(kChartSize);
  // Everything is painted, every pixel: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void Chart::EmptySeries(int index) {
  store_.EmptySeries(index);
  MarkDirty();
}

void Chart::AppendPoint(int index, double x, double y, graph::Label label, graph::Color color) {
  store_.AppendPoint(index, x, y, label, color);
  // Every append but the first of a handler finds the repaint already asked for: only test the flag.
  if (!dirty_) MarkDirty();
}

void Chart::MarkDirty() {
  if (dirty_) return;
  dirty_ = true;
  frameStale_ = true;
  update();
}

void Chart::paintEvent(QPaintEvent*) {
  dirty_ = false;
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
    frame_.setDevicePixelRatio(ratio);
    frameFraction_ = fraction;
    frameStale_ = true;
  }
  if (frameStale_) {
    frameCovered_ = PaintChart(frame_, size(), look_, kinds_, store_, LineDrawing::Fast, fraction);
    frameStale_ = false;
  }
  // Copied in device pixels, one for one: Qt neither scales nor blends it, and copies only what the
  // paint event's region lets through.
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  frame_.setDevicePixelRatio(1);
  painter.drawImage(whole + frameCovered_.topLeft(), frame_, frameCovered_);
  frame_.setDevicePixelRatio(ratio);
}

QImage Chart::Render(qreal devicePixelRatio) const {
  QImage image(size() * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  RenderInto(image);
  return image;
}

void Chart::RenderInto(QImage& image) const { PaintChart(image, size(), look_, kinds_, store_); }

}  // namespace window
