#include "window/chart.h"

#include <QPainter>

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
  update();
}

void Chart::paintEvent(QPaintEvent*) {
  dirty_ = false;
  QPainter painter(this);
  PaintChart(painter, size(), look_, kinds_, store_);
}

QImage Chart::Render(qreal devicePixelRatio) const {
  QImage image(size() * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  RenderInto(image);
  return image;
}

void Chart::RenderInto(QImage& image) const {
  QPainter painter(&image);
  PaintChart(painter, size(), look_, kinds_, store_);
}

}  // namespace window
