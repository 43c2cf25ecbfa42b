#pragma once
// The picture of the chart: black background, the two white axes crossing in the middle of the plot
// area, the optional title above it, and the series in index order over them. It draws a snapshot of
// the series as they stand and computes nothing about the function.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <span>

#include "graph/series_store.h"
#include "graph/series_table.h"

namespace window {

struct ChartLook {
  QString title;    // empty: no title (secantlab, slopeplot); "TChart" in tangentlab
  QFont titleFont;  // drawn in white; tangentlab: "Arial", pixel size 19
};

// Where the plane from -10 to 10 lies inside a chart of this size (logical pixels): the chart less 3 % of
// its width left and right and 4 % of its height top and bottom, and less the title's room when there is one.
// Its edges are whole pixels and its width and height even, so that the axes' crossing falls on a pixel
// corner and each 2-pixel axis covers whole pixels.
QRectF PlotArea(QSize chartSize, const ChartLook& look);

// How line series are set: segment by segment, or with runs of segments that fall into one pixel column
// merged into one span. Both give the same pixels; the second is what the window uses.
enum class LineDrawing { Fast, EverySegment };

// The whole chart as a snapshot of the series: computes nothing about the function. The series are
// kinds.size() or series.SeriesCount(), whichever is fewer. Leaves the painter's state as it found it.
void PaintChart(QPainter& painter, QSize chartSize, const ChartLook& look,
                std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series);
void PaintChart(QPainter& painter, QSize chartSize, const ChartLook& look,
                std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series, LineDrawing drawing);

}  // namespace window
