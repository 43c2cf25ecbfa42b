#include "window/point_marks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

#include "window/plane_mapping.h"

namespace window {
namespace {

const QColor kMarkFill(255, 255, 128);
inline constexpr int kMarkPadding = 2;  // between the text and the frame, left and right

QColor PointColour(const graph::PlotPoint& point) {
  return QColor(point.color.red, point.color.green, point.color.blue);
}

QFont MarkFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  // Its own hinting: Qt turns hinting off for the whole process on a scaled screen, which would shade
  // the glyphs' edges differently from one screen scale to another.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

}  // namespace

bool PointPixel(const QRectF& plotArea, const graph::PlotPoint& point, const QRectF& bounds, double margin,
                QPoint& pixel) {
  const DevicePoint at = MapPlane(plotArea)(point.x, point.y);
  // Written so that a NaN fails too.
  if (!(at.x >= bounds.left() - margin && at.x <= bounds.right() + margin && at.y >= bounds.top() - margin &&
        at.y <= bounds.bottom() + margin)) {
    return false;
  }
  pixel = QPoint(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
  return true;
}

void PaintMarkers(QPainter& painter, const QRectF& plotArea, std::span<const graph::PlotPoint> points) {
  if (points.empty()) return;
  painter.save();
  painter.setClipRect(plotArea, Qt::IntersectClip);
  for (const graph::PlotPoint& point : points) {
    QPoint centre;
    if (!PointPixel(plotArea, point, plotArea, kMarkerSize, centre)) continue;
    const QRect square(centre.x() - kMarkerSize / 2, centre.y() - kMarkerSize / 2, kMarkerSize, kMarkerSize);
    painter.fillRect(square, Qt::black);
    painter.fillRect(square.adjusted(1, 1, -1, -1), PointColour(point));
  }
  painter.restore();
}

void PaintMarks(QPainter& painter, QSize chartSize, const QRectF& plotArea, std::span<const graph::PlotPoint> points) {
  const QFont font = MarkFont();
  const QFontMetricsF metrics(font, painter.device());
  const QRectF chart(QPointF(0, 0), QSizeF(chartSize));
  bool fontSet = false;
  for (const graph::PlotPoint& point : points) {
    const std::string_view label = graph::LabelText(point.label);
    if (label.empty()) continue;
    const QString text = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * (kMarkPadding + 1);
    width |= 1;  // odd, so that the box has a middle pixel to stand on the point
    const int height = static_cast<int>(std::ceil(metrics.height())) + 2;
    QPoint at;
    if (!PointPixel(plotArea, point, chart, width + height, at)) continue;
    // Centred on the point's pixel, its lower edge on the point.
    const QRect box(at.x() - width / 2, at.y() - height, width, height);
    if (!fontSet) {
      painter.save();
      painter.setFont(font);
      painter.setPen(Qt::black);
      fontSet = true;
    }
    painter.fillRect(box, Qt::black);
    painter.fillRect(box.adjusted(1, 1, -1, -1), kMarkFill);
    painter.drawText(box, Qt::AlignCenter, text);
  }
  if (fontSet) painter.restore();
}

}  // namespace window
