#pragma once
// What a point series shows at each point: its marker, a square in the point's colour, cut off at the
// plot area like everything a series draws; and its label in a mark above the point, which is not cut
// off and may reach into the chart's margins.
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <span>

#include "graph/plot_point.h"

namespace window {

inline constexpr int kMarkerSize = 9;  // logical pixels, the black outline included

void PaintMarkers(QPainter& painter, const QRectF& plotArea, std::span<const graph::PlotPoint> points);
void PaintMarks(QPainter& painter, QSize chartSize, const QRectF& plotArea, std::span<const graph::PlotPoint> points);

// The logical pixel that holds the point (x, y), or false when it lies more than margin pixels outside
// bounds: far points never reach integer arithmetic.
bool PointPixel(const QRectF& plotArea, const graph::PlotPoint& point, const QRectF& bounds, double margin,
                QPoint& pixel);

}  // namespace window
