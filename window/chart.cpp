#include "window/chart.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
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
  // Not under the controls that paint every pixel of their own, whatever lies beneath: Qt would paint
  // each of them again over the new picture, though none of their pixels changes. The bars are such
  // controls (a test holds the style to that), and so is every control that fills its background.
  QRegion changed(rect());
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && (qobject_cast<const QScrollBar*>(child) != nullptr || child->autoFillBackground())) {
      changed -= child->geometry();
    }
  }
  update(changed);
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
  if (frameStale_ || !frame_.Fits(ratio, fraction)) {
    frame_.Paint(size(), look_, kinds_, store_, ratio, fraction);
    frameStale_ = false;
  }
  // Copied in device pixels, one for one, so that Qt neither scales nor blends it; and rectangle by
  // rectangle of the region to paint (the chart less the controls lying on it): under a clip of one
  // rectangle Qt copies rows, under a clip of many it hands the rows to its thread pool, which costs
  // more in waking threads than the copy itself.
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  const QRegion region = painter.paintEngine()->systemClip();
  QImage& image = frame_.Image();
  image.setDevicePixelRatio(1);
  const QPointF at = whole + frame_.Covered().topLeft();
  if (region.isEmpty()) {
    painter.drawImage(at, image, frame_.Covered());
  } else {
    for (const QRect& part : region) {
      painter.setClipRect(part);
      painter.drawImage(at, image, frame_.Covered());
    }
  }
  image.setDevicePixelRatio(ratio);
}

QImage Chart::Render(qreal devicePixelRatio) const {
  QImage image(size() * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  RenderInto(image);
  return image;
}

void Chart::RenderInto(QImage& image) const { PaintChart(image, size(), look_, kinds_, store_); }

}  // namespace window
