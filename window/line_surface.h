#pragma once
// Where the line series' pixels go during one paint of the chart. The lines are set pixel by pixel by
// the chart's own rasteriser, in device pixels (sharp at any device pixel ratio), into a transparent
// layer over the plot area that the painter then lays onto its device, so that the painter's clip, its
// device and everything it drew before stay its own business.
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "window/plane_mapping.h"
#include "window/segment_raster.h"

namespace window {

class LineSurface {
 public:
  LineSurface(QPainter& painter, const QRectF& plotArea);
  ~LineSurface() { Flush(); }
  LineSurface(const LineSurface&) = delete;
  LineSurface& operator=(const LineSurface&) = delete;

  // The canvas for the next lines, its clip the plot area in device pixels.
  const Canvas& Lines();
  // The plane in the canvas's pixels.
  const PlaneMapping& Mapping() const { return mapping_; }
  // Shows what was drawn so far; the painter may then draw over it.
  void Flush();

 private:
  QPainter& painter_;
  bool inDevicePixels_ = false;  // false: the painter's transform is more than a scale, work in logical pixels
  PlaneMapping mapping_;
  Canvas canvas_;
  QImage layer_;
  bool layerInUse_ = false;
};

}  // namespace window
