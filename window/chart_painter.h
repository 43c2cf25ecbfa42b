#pragma once
// The chart on the desktop: the rasteriser paints every pixel but the texts into a QImage, and Qt
// measures and draws the title and the marks' labels over them when the rasteriser says they are due.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <span>

#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/chart_frame.h"
#include "raster/chart_raster.h"
#include "window/mark_pictures.h"

namespace window {

struct ChartLook {
  QString title;    // empty: no title (secantlab, slopeplot); "TChart" in tangentlab
  QFont titleFont;  // tangentlab: "Arial", pixel size 19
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

// The chart painted frame after frame, with what stays the same from frame to frame measured or drawn
// once: the texts' sizes, and the band above the plot area with the title in it, kept for the device
// pixel ratio and the fraction of a device pixel at which the chart's corner lies.
class ChartPainter {
 public:
  // Paints the chart into image (32 bits per pixel, at its device pixel ratio), its corner at fraction
  // (device pixels, each in [0, 1)). Returns the device pixels the chart covers.
  QRect Paint(QImage& image, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
              const graph::SeriesStore& series, QPointF fraction = {});
  // The same into an image that keeps the picture this painter painted last (raster::ChartFrame):
  // only what changed is painted again. Returns the device pixels that may have changed.
  QRegion PaintOver(QImage& image, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                    const graph::SeriesStore& series, QPointF fraction);

 private:
  void Fit(const QImage& image, const ChartLook& look, QPointF fraction);
  // What both ways of painting share: fits the kept state to image, then hands paint the device, the
  // picture and the sink that draws its texts.
  template <class Painting>
  auto WithPicture(QImage& image, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                   const graph::SeriesStore& series, QPointF fraction, Painting paint);

  raster::ChartFrame frame_;
  qreal ratio_ = 0;
  QPointF fraction_;
  QImage::Format format_ = QImage::Format_Invalid;
  raster::TextMetrics texts_;
  QImage titleBand_;  // empty until the title has been drawn once at this ratio and fraction
  MarkPictures marks_;  // kept for this ratio and fraction
};

}  // namespace window
