#pragma once
// Where the line series' pixels go during one paint of the chart. The lines are set pixel by pixel by
// the chart's own rasteriser, in device pixels, so they are sharp at any device pixel ratio. Two ways:
// - straight into the painter's image, when the painter is the raster engine on a 32-bit QImage (also
//   a widget's backing store on screen) and maps logical to device pixels by a scale and a shift. The
//   painter's clip still holds: pixels outside it are kept at the start and put back at the end.
// - otherwise into a transparent layer over the plot area that the painter lays onto its device.
// Both give the same pixels.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <vector>

#include "window/plane_mapping.h"
#include "window/segment_raster.h"

namespace window {

class LineSurface {
 public:
  LineSurface(QPainter& painter, const QRectF& plotArea);
  ~LineSurface();
  LineSurface(const LineSurface&) = delete;
  LineSurface& operator=(const LineSurface&) = delete;

  // The canvas for the next lines, its clip the plot area in device pixels.
  const Canvas& Lines();
  // The plane in the canvas's pixels.
  const PlaneMapping& Mapping() const { return mapping_; }
  // Shows what was drawn so far; the painter may then draw over it.
  void Flush();
  // True when the lines go straight into the painter's image.
  bool Direct() const { return direct_; }

 private:
  bool AttachToImage(const PixelBox& plotPixels);

  QPainter& painter_;
  bool inDevicePixels_ = false;  // false: the painter's transform is more than a scale, work in logical pixels
  bool direct_ = false;
  PlaneMapping mapping_;
  Canvas canvas_;
  QImage layer_;
  bool layerInUse_ = false;
  std::vector<QRect> keptRects_;  // outside the painter's clip, in device pixels
  std::vector<std::uint32_t> keptPixels_;
};

}  // namespace window
