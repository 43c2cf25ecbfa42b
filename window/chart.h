#pragma once
// Chart1: the plane that fills the window. Constructions reach it through its observed series
// (form/observed_series.h): emptying and appending only ask for a frame. Its picture is kept in an image of its own: once the handler has
// returned, the series that changed are painted again over it, and Qt is asked to repaint just the
// pixels that changed; every region Qt asks for is a copy from the image, so a bar repainting over the
// plane, or the window uncovered, costs a copy of those pixels and no rasterising.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "form/observed_series.h"
#include "graph/series_table.h"
#include "raster/chart_style.h"
#include "window/chart_painter.h"

namespace window {

inline constexpr QSize kChartSize{raster::kChartSize.width, raster::kChartSize.height};  // logical pixels

class Chart final : public QWidget, public form::ObservedSeries {
  Q_OBJECT

 public:
  // The first seriesCount rows of the series table, in creation order.
  Chart(int seriesCount, ChartLook look, QWidget* parent = nullptr);

  const ChartLook& Look() const { return look_; }

  // The picture as the screen would show it, for tests and screenshots.
  QImage Render(qreal devicePixelRatio = 1) const;
  // The same picture into an image the caller keeps, so that painting frame after frame allocates
  // nothing: its size must be the chart's size times its device pixel ratio.
  void RenderInto(QImage& image) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The first change since the last frame: once the handler has returned, the frame is painted.
  void FrameDue() override;
  // Paints the kept picture anew and asks Qt to repaint what changed, less the controls that cover it
  // and less what is being painted already.
  void PaintFrame(const QRegion& beingPainted = {});
  // The visible controls lying on the chart, before a paint: returns where those that paint every pixel
  // of their own lie, and keeps the frame's pixels beneath the others, which let some of the chart show
  // through (a button's rounded corners).
  QRegion SortControls();
  // Where the controls lie whose pixels beneath did not change: they keep their picture, though the
  // boxes of what changed reach under them.
  QRegion ControlsOverUnchangedPixels() const;

  std::vector<graph::SeriesKind> kinds_;
  ChartLook look_;
  // The picture on screen, painted at the device pixel ratio and the fraction of a device pixel at
  // which the chart's corner falls on the screen, so that it is copied there pixel for pixel.
  QImage frame_;
  QPointF frameFraction_;
  QRect frameCovered_;  // the frame's pixels that are the chart's
  bool frameStale_ = true;
  bool frameHasPicture_ = false;
  bool framePending_ = false;  // a PaintFrame is posted
  ChartPainter framePainter_;
  struct Beneath {
    const QWidget* control;
    QRect device;            // in the frame's pixels
    std::size_t first;       // where its pixels start in beneathPixels_
  };
  std::vector<Beneath> beneath_;
  std::vector<QRgb> beneathPixels_;
  mutable ChartPainter renderPainter_;  // for the pictures that RenderInto gives
};

}  // namespace window
