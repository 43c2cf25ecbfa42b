#include "window/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <optional>

namespace window {
namespace {

QFont MarkFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  // Its own hinting: Qt turns hinting off for the whole process on a scaled screen, which would shade
  // the glyphs' edges differently from one screen scale to another.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

// Draws each text with a QPainter on the image the rasteriser paints into, at the moment it is due.
// The painter is opened for the first text only: most frames of secantlab and slopeplot have none.
class QtTexts final : public raster::TextSink {
 public:
  // origin: the chart's corner in logical pixels of the image.
  QtTexts(QImage& image, const ChartLook& look, QPointF origin) : image_(image), look_(look), origin_(origin) {}

  void Draw(const raster::PlacedText& text) override {
    if (!painter_) {
      painter_.emplace(&image_);
      painter_->translate(origin_);
    }
    const QRectF box(text.left, text.top, text.width, text.height);
    if (text.role == raster::TextRole::Title) {
      painter_->setFont(look_.titleFont);
      painter_->setPen(Qt::white);
      painter_->drawText(box, Qt::AlignCenter, look_.title);
    } else {
      painter_->setFont(MarkFont());
      painter_->setPen(Qt::black);
      painter_->drawText(box, Qt::AlignCenter,
                         QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())));
    }
  }

 private:
  QImage& image_;
  const ChartLook& look_;
  QPointF origin_;
  std::optional<QPainter> painter_;
};

}  // namespace

raster::TextMetrics MeasureTexts(const ChartLook& look, const QPaintDevice* device) {
  raster::TextMetrics texts;
  texts.hasTitle = !look.title.isEmpty();
  texts.titleHeight = QFontMetricsF(look.titleFont).height();
  const QFont markFont = MarkFont();
  const QFontMetricsF marks = device ? QFontMetricsF(markFont, device) : QFontMetricsF(markFont);
  texts.markHeight = marks.height();
  for (graph::Label label : {graph::Label::X0, graph::Label::Y0, graph::Label::X, graph::Label::Y}) {
    const std::string_view text = graph::LabelText(label);
    texts.labelWidths[static_cast<std::size_t>(label)] =
        marks.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  return texts;
}

QRectF PlotArea(QSize chartSize, const ChartLook& look) {
  const raster::PixelBox area = raster::PlotArea({chartSize.width(), chartSize.height()}, MeasureTexts(look));
  return QRectF(area.left, area.top, area.Width(), area.Height());
}

QRect PaintChart(QImage& image, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                 const graph::SeriesStore& series, LineDrawing drawing, QPointF origin) {
  Q_ASSERT(image.depth() == 32);
  const qreal ratio = image.devicePixelRatio();
  // bits() before any painter: it detaches a shared image here, never under a painter's feet.
  const raster::PixelBuffer buffer{reinterpret_cast<raster::Pixel*>(image.bits()),
                                   image.bytesPerLine() / static_cast<qsizetype>(sizeof(raster::Pixel)),
                                   image.width(), image.height(), raster::ChannelOrder::Argb};
  const raster::DeviceTransform device{ratio, origin.x(), origin.y()};
  const raster::ChartPicture chart{{chartSize.width(), chartSize.height()}, MeasureTexts(look, &image), kinds, series};
  QtTexts texts(image, look, origin / ratio);
  raster::PaintChart(buffer, device, chart, texts, drawing);
  const raster::PixelBox covered = device.Cover({0, 0, chartSize.width(), chartSize.height()});
  return QRect(covered.left, covered.top, covered.Width(), covered.Height());
}

}  // namespace window
