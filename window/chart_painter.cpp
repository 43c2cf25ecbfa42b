#include "window/chart_painter.h"

#include <QFontMetricsF>
#include <QColor>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <optional>

#include "raster/chart_style.h"
#include "window/image_pixels.h"

namespace window {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor ColorOf(raster::TextRole role) {
  const graph::Color color = raster::TextColor(role);
  return QColor(color.red, color.green, color.blue);
}

QFont MarkFont() {
  QFont font(Text(raster::kMarkFontFamily));
  font.setPointSize(raster::kMarkFontPoints);
  // Its own hinting: Qt turns hinting off for the whole process on a scaled screen, which would shade
  // the glyphs' edges differently from one screen scale to another.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

const QFont& KeptMarkFont() {
  static const QFont font = MarkFont();
  return font;
}

raster::PixelBuffer BufferOf(QImage& image) {
  // bits() before any painter: it detaches a shared image here, never under a painter's feet.
  return {reinterpret_cast<raster::Pixel*>(image.bits()),
          image.bytesPerLine() / static_cast<qsizetype>(sizeof(raster::Pixel)), image.width(), image.height(),
          raster::ChannelOrder::Argb};
}

// Draws each text with a QPainter on the image the rasteriser paints into, at the moment it is due.
// The painter is opened for the first text only: most frames of secantlab and slopeplot have none.
// With a kept title band, the title's pixels are drawn once and copied in every frame after: the band
// above the plot area holds nothing else when the title is due.
class QtTexts final : public raster::TextSink {
 public:
  // origin: the chart's corner in logical pixels of the image.
  QtTexts(QImage& image, const ChartLook& look, QPointF origin, QImage* keptTitleBand = nullptr, QRect band = {},
          MarkPictures* marks = nullptr)
      : image_(image), look_(look), origin_(origin), keptTitleBand_(keptTitleBand), band_(band), marks_(marks) {}

  void Draw(const raster::PlacedText& text) override {
    if (text.role == raster::TextRole::Title && keptTitleBand_ != nullptr && !keptTitleBand_->isNull()) {
      CopyBand(*keptTitleBand_, QPoint(), image_, band_.topLeft(), band_.size());
      return;
    }
    const QRectF box(text.left, text.top, text.width, text.height);
    if (text.role == raster::TextRole::Title) {
      OpenPainter();
      painter_->setFont(look_.titleFont);
      painter_->setPen(ColorOf(raster::TextRole::Title));
      painter_->drawText(box, Qt::AlignCenter, look_.title);
      if (keptTitleBand_ != nullptr) {
        ClosePainter();
        *keptTitleBand_ = QImage(band_.size(), image_.format());
        CopyBand(image_, band_.topLeft(), *keptTitleBand_, QPoint(), band_.size());
      }
    } else {
      DrawMark(box, Text(text.text));
    }
  }

 private:
  void OpenPainter() {
    if (painter_) return;
    painter_.emplace(&image_);
    painter_->translate(origin_);
  }
  // The pixels are all in the image once the painter has ended.
  void ClosePainter() { painter_.reset(); }

  void DrawMark(const QRectF& box, const QString& label) {
    const qreal ratio = image_.devicePixelRatio();
    const raster::DeviceTransform device{ratio, origin_.x() * ratio, origin_.y() * ratio};
    const int margin = raster::kMarkGlyphMargin;
    const raster::PixelBox reach = device.Cover({static_cast<int>(box.left()) - margin, static_cast<int>(box.top()) - margin,
                                                 static_cast<int>(box.right()) + margin, static_cast<int>(box.bottom()) + margin});
    const QRect pixels(reach.left, reach.top, reach.Width(), reach.Height());
    // Kept only whole: a mark cut by the chart's edge is drawn each time.
    const bool kept = marks_ != nullptr && image_.rect().contains(pixels);
    const QPointF corner((box.left() + origin_.x()) * ratio, (box.top() + origin_.y()) * ratio);
    const QPointF phase(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));
    std::vector<QRgb> before;
    if (kept) {
      ClosePainter();  // the image's pixels are read and written directly, never under a painter
      if (marks_->Put(image_, pixels, label, phase)) return;
      AppendPixels(image_, pixels, before);
    }
    OpenPainter();
    painter_->setFont(KeptMarkFont());
    painter_->setPen(ColorOf(raster::TextRole::Mark));
    painter_->drawText(box, Qt::AlignCenter, label);
    if (kept) {
      ClosePainter();
      marks_->Keep(image_, pixels, label, phase, std::move(before));
    }
  }

  static void CopyBand(const QImage& from, QPoint at, QImage& to, QPoint where, QSize size) {
    for (int row = 0; row < size.height(); ++row) {
      std::memcpy(to.scanLine(where.y() + row) + where.x() * 4, from.constScanLine(at.y() + row) + at.x() * 4,
                  static_cast<std::size_t>(size.width()) * 4);
    }
  }

  QImage& image_;
  const ChartLook& look_;
  QPointF origin_;
  QImage* keptTitleBand_;
  QRect band_;  // device pixels of the image
  MarkPictures* marks_;
  std::optional<QPainter> painter_;
};

QRect ToQRect(const raster::PixelBox& box) { return QRect(box.left, box.top, box.Width(), box.Height()); }

}  // namespace

raster::TextMetrics MeasureTexts(const ChartLook& look, const QPaintDevice* device) {
  const QFont& markFont = KeptMarkFont();
  const QFontMetricsF marks = device ? QFontMetricsF(markFont, device) : QFontMetricsF(markFont);
  return raster::MeasuredTexts(!look.title.isEmpty(), QFontMetricsF(look.titleFont).height(), marks.height(),
                               [&](std::string_view label) { return marks.horizontalAdvance(Text(label)); });
}

QRectF PlotArea(QSize chartSize, const ChartLook& look) {
  const raster::PixelBox area = raster::PlotArea({chartSize.width(), chartSize.height()}, MeasureTexts(look));
  return QRectF(area.left, area.top, area.Width(), area.Height());
}

QRect PaintChart(QImage& image, QSize chartSize, const ChartLook& look, std::span<const graph::SeriesKind> kinds,
                 const graph::SeriesStore& series, LineDrawing drawing, QPointF origin) {
  Q_ASSERT(image.depth() == 32);
  const qreal ratio = image.devicePixelRatio();
  const raster::PixelBuffer buffer = BufferOf(image);
  const raster::DeviceTransform device{ratio, origin.x(), origin.y()};
  const raster::ChartPicture chart{{chartSize.width(), chartSize.height()}, MeasureTexts(look, &image), kinds, series};
  QtTexts texts(image, look, origin / ratio);
  raster::PaintChart(buffer, device, chart, texts, drawing);
  return ToQRect(device.Cover({0, 0, chartSize.width(), chartSize.height()}));
}

void ChartPainter::Fit(const QImage& image, const ChartLook& look, QPointF fraction) {
  Q_ASSERT(image.depth() == 32);
  const qreal ratio = image.devicePixelRatio();
  if (ratio != ratio_ || fraction != fraction_ || image.format() != format_) {
    ratio_ = ratio;
    fraction_ = fraction;
    format_ = image.format();
    texts_ = MeasureTexts(look, &image);
    titleBand_ = QImage();
    marks_.Clear();
  }
}

template <class Painting>
auto ChartPainter::WithPicture(QImage& image, QSize chartSize, const ChartLook& look,
                               std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                               QPointF fraction, Painting paint) {
  Fit(image, look, fraction);
  const raster::DeviceTransform device{ratio_, fraction.x(), fraction.y()};
  const raster::ChartPicture chart{{chartSize.width(), chartSize.height()}, texts_, kinds, series};
  QtTexts texts(image, look, fraction / ratio_, &titleBand_, ToQRect(raster::TitleBandPixels(device, chart)), &marks_);
  return paint(device, chart, texts);
}

QRect ChartPainter::Paint(QImage& image, QSize chartSize, const ChartLook& look,
                          std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                          QPointF fraction) {
  return WithPicture(image, chartSize, look, kinds, series, fraction,
                     [&](const raster::DeviceTransform& device, const raster::ChartPicture& chart, QtTexts& texts) {
                       raster::PaintChart(BufferOf(image), device, chart, texts);
                       frame_.Forget();  // painted from nothing, whatever frame_ holds
                       return ToQRect(device.Cover({0, 0, chartSize.width(), chartSize.height()}));
                     });
}

QRegion ChartPainter::PaintOver(QImage& image, QSize chartSize, const ChartLook& look,
                                std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                                QPointF fraction) {
  return WithPicture(image, chartSize, look, kinds, series, fraction,
                     [&](const raster::DeviceTransform& device, const raster::ChartPicture& chart, QtTexts& texts) {
                       QRegion changed;
                       for (const raster::PixelBox& box : frame_.Paint(BufferOf(image), device, chart, texts)) {
                         changed += ToQRect(box);
                       }
                       return changed;
                     });
}

}  // namespace window
