#include "window/chart_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "window/line_surface.h"
#include "window/point_marks.h"
#include "window/polyline_raster.h"

namespace window {
namespace {

inline constexpr double kSideMargin = 0.03;  // of the chart's width, left and right
inline constexpr double kEndMargin = 0.04;   // of its height, top and bottom
inline constexpr int kTitleGap = 4;          // between the title's text and the plot area
inline constexpr int kAxisWidth = 2;

int TitleHeight(const QFont& font) { return static_cast<int>(std::ceil(QFontMetricsF(font).height())); }

void PaintAxes(QPainter& painter, const QRectF& plotArea) {
  const QPointF centre = plotArea.center();
  const double half = kAxisWidth / 2.0;
  painter.fillRect(QRectF(plotArea.left(), centre.y() - half, plotArea.width(), kAxisWidth), Qt::white);
  painter.fillRect(QRectF(centre.x() - half, plotArea.top(), kAxisWidth, plotArea.height()), Qt::white);
}

void PaintTitle(QPainter& painter, QSize chartSize, const QRectF& plotArea, const ChartLook& look) {
  const QRectF band(plotArea.left(), std::round(chartSize.height() * kEndMargin), plotArea.width(),
                    TitleHeight(look.titleFont));
  painter.save();
  painter.setFont(look.titleFont);
  painter.setPen(Qt::white);
  painter.drawText(band, Qt::AlignCenter, look.title);
  painter.restore();
}

void DrawLineSeries(LineSurface& surface, std::span<const graph::PlotPoint> points, LineDrawing drawing) {
  if (points.size() < 2) return;
  if (drawing == LineDrawing::Fast) {
    DrawPolyline(surface.Lines(), surface.Mapping(), points);
  } else {
    DrawEverySegment(surface.Lines(), surface.Mapping(), points);
  }
}

}  // namespace

QRectF PlotArea(QSize chartSize, const ChartLook& look) {
  const int width = chartSize.width(), height = chartSize.height();
  const int side = static_cast<int>(std::lround(width * kSideMargin));
  const int end = static_cast<int>(std::lround(height * kEndMargin));
  const int left = side;
  int top = end;
  if (!look.title.isEmpty()) top += TitleHeight(look.titleFont) + kTitleGap;
  int right = std::max(left, width - side);
  int bottom = std::max(top, height - end);
  // One pixel less on the right or at the bottom rather than an axis astride a pixel.
  right -= (right - left) % 2;
  bottom -= (bottom - top) % 2;
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void PaintChart(QPainter& painter, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                const graph::SeriesStore& series) {
  PaintChart(painter, chartSize, look, kinds, series, LineDrawing::Fast);
}

void PaintChart(QPainter& painter, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                const graph::SeriesStore& series, LineDrawing drawing) {
  const QRectF plotArea = PlotArea(chartSize, look);
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), chartSize), Qt::black);
  PaintAxes(painter, plotArea);
  if (!look.title.isEmpty()) PaintTitle(painter, chartSize, plotArea, look);
  {
    LineSurface lines(painter, plotArea);
    const int count = std::min(static_cast<int>(kinds.size()), series.SeriesCount());
    for (int index = 0; index < count; ++index) {
      const std::span<const graph::PlotPoint> points = series.Points(index);
      if (kinds[static_cast<std::size_t>(index)] == graph::SeriesKind::Line) {
        DrawLineSeries(lines, points, drawing);
      } else if (!points.empty()) {
        lines.Flush();  // a later series covers an earlier one
        PaintMarkers(painter, plotArea, points);
        PaintMarks(painter, chartSize, plotArea, points);
      }
    }
  }
  painter.restore();
}

}  // namespace window
