#pragma once
// The chart on the desktop: the rasteriser paints every pixel but the texts into a QImage, and Qt
// measures and draws the title and the marks' labels over them when the rasteriser says they are due.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <span>

#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_raster.h"

namespace window {

struct ChartLook {
  QString title;    // empty: no title (secantlab, slopeplot); "TChart" in tangentlab
  QFont titleFont;  // drawn in white; tangentlab: "Arial", pixel size 19
};

using raster::LineDrawing;

// The texts' sizes as Qt's fonts give them on device (the image painted into; null: the screen).
raster::TextMetrics MeasureTexts(const ChartLook& look, const QPaintDevice* device = nullptr);

// Where the plane from -10 to 10 lies inside a chart of this size (logical pixels).
QRectF PlotArea(QSize chartSize, const ChartLook& look);

// The whole chart into image (32 bits per pixel), at the image's device pixel ratio, its top-left
// corner at origin (device pixels, and may be fractional). The series are kinds.size() or
// series.SeriesCount(), whichever is fewer. Returns the device pixels the chart covers.
QRect PaintChart(QImage& image, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                 const graph::SeriesStore& series, LineDrawing drawing = LineDrawing::Fast, QPointF origin = {});

}  // namespace window
