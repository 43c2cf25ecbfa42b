// Draws the two slope-formula pictures of secantlab from stroke glyphs and writes them as JPEG
// files. The build does not run it: run it by hand after changing a glyph or a layout and commit
// what it writes.
//
//   formula_pictures <output folder> [--preview]
//
// --preview also writes each picture, as decoded back from its JPEG file, as PNGs beside it: at
// its own size and four times enlarged, for looking at the letters pixel by pixel.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "glyphs.h"

namespace {

// How an element's strokes are scaled into its box.
enum class Fit {
  Keep,  // one scale both ways, as large as fits (see Element::match), centred in the box
  Word,  // as tall as the box, and widened to its width: small words read better broad
  Fill,  // stretched to the box's inner edges: the equals sign and the fraction bars
};

// One piece of a formula: a glyph string drawn into a box of pixels. The box is inclusive, counted
// from 0 at the top left, and holds every pixel of ink, round pen ends included.
// In the string, '_' sets the next character as a subscript and ' ' is a thin space.
struct Element {
  const char* text;
  int left, right, top, bottom;
  double pen;  // stroke width in pixels
  Fit fit;
  char match = 0;  // Keep elements with the same nonzero mark share one scale, the largest that
                   // fits all of them: numerator and denominator letters of one size
};

struct Picture {
  const char* file;
  std::vector<Element> elements;
};

constexpr int kWidth = 228;
constexpr int kHeight = 50;

// K with subscript секушей = (y − y0)/(x − x0) = Δy/Δx, shown by the secant button.
const Picture kSecantSlope = {
    "secant_slope",
    {
        {"K", 12, 23, 6, 21, 2.3, Fit::Keep},
        {"секушей", 27, 90, 12, 25, 1.5, Fit::Word},
        {"=", 93, 100, 13, 18, 2.0, Fit::Fill},
        // The numerator stops a row short of its box so that the tail of y clears the bar.
        {"y − y_0", 103, 140, 2, 14, 2.0, Fit::Keep, 'a'},
        {"—", 103, 140, 16, 17, 2.0, Fit::Fill},
        {"x − x_0", 103, 140, 18, 32, 2.0, Fit::Keep, 'a'},
        {"=", 146, 153, 16, 21, 2.0, Fit::Fill},
        {"Δy", 160, 196, 0, 18, 2.2, Fit::Keep, 'b'},
        {"—", 160, 196, 19, 20, 2.0, Fit::Fill},
        {"Δx", 160, 196, 21, 36, 2.2, Fit::Keep, 'b'},
    },
};

// K with subscript касательной = lim over Δx → 0 of Δy/Δx, shown by the tangent button.
const Picture kTangentSlope = {
    "tangent_slope",
    {
        {"K", 4, 16, 4, 20, 2.3, Fit::Keep},
        {"касательной", 19, 116, 9, 21, 1.5, Fit::Word},
        {"=", 121, 129, 9, 14, 2.0, Fit::Fill},
        {"lim", 138, 174, 0, 23, 2.3, Fit::Keep},
        {"Δx → 0", 136, 174, 24, 36, 1.6, Fit::Keep},
        {"Δy", 179, 210, 0, 16, 2.2, Fit::Keep, 'a'},
        {"—", 179, 210, 17, 18, 2.0, Fit::Fill},
        {"Δx", 179, 210, 19, 35, 2.2, Fit::Keep, 'a'},
    },
};

// Spacing and subscripts, in x-height units of the string.
constexpr double kLetterGap = 0.4;
constexpr double kThinSpace = 0.16;
constexpr double kSubscriptGap = 0.3;
constexpr double kSubscriptScale = 0.62;
constexpr double kSubscriptDrop = 0.28;
constexpr double kSubscriptPen = 0.8;  // subscripts are drawn with a thinner pen

struct Stroke {
  std::vector<QPointF> points;
  double penScale;
};

// Sets a glyph string on one line, in glyph units (y up, baseline 0).
std::vector<Stroke> SetLine(const QString& text) {
  std::vector<Stroke> strokes;
  double cursor = 0;
  bool first = true;
  bool subscript = false;
  for (char32_t character : text.toUcs4()) {
    if (character == U'_') {
      subscript = true;
      continue;
    }
    if (character == U' ') {
      cursor += kThinSpace;
      continue;
    }
    const Glyph* glyph = FindGlyph(character);
    if (glyph == nullptr) {
      std::fprintf(stderr, "formula_pictures: no glyph for U+%04X\n", unsigned(character));
      std::exit(1);
    }
    const double scale = subscript ? kSubscriptScale : 1.0;
    const double drop = subscript ? kSubscriptDrop : 0.0;
    if (!first) cursor += subscript ? kSubscriptGap : kLetterGap;
    double width = 0;
    for (const auto& points : glyph->strokes) {
      Stroke stroke{{}, subscript ? kSubscriptPen : 1.0};
      for (const QPointF& p : points) {
        stroke.points.emplace_back(cursor + p.x() * scale, p.y() * scale - drop);
        width = std::max(width, p.x() * scale);
      }
      strokes.push_back(std::move(stroke));
    }
    cursor += width;
    first = false;
    subscript = false;
  }
  return strokes;
}

// An element's strokes set in glyph units, and the part of its box that they are fitted into.
struct Placement {
  std::vector<Stroke> strokes;
  QRectF bounds;   // of the stroke centres, glyph units, y up
  QRectF inner;    // pixels: the box less half a pen on every side
  QRectF fitBox;   // pixels: inner, shrunk to the pen's grid lines
  double largest;  // the largest uniform scale that fits, pixels per glyph unit
};

// Stroke centres stay half a pen inside the box so that the round ends do too, and go on the pixel
// grid so that upright and level strokes come out solid instead of smeared over two half-grey
// rows: on pixel centres for a pen with an odd number of whole pixels, on pixel edges for an even
// one.
double GridOf(double penWidth) { return int(std::floor(penWidth)) % 2 == 1 ? 0.5 : 0.0; }

Placement Place(const Element& element) {
  Placement placement;
  placement.strokes = SetLine(QString::fromUtf8(element.text));
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Stroke& stroke : placement.strokes) {
    for (const QPointF& p : stroke.points) {
      minX = std::min(minX, p.x());
      maxX = std::max(maxX, p.x());
      minY = std::min(minY, p.y());
      maxY = std::max(maxY, p.y());
    }
  }
  placement.bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));

  const double half = element.pen / 2;
  placement.inner = QRectF(QPointF(element.left + half, element.top + half),
                           QPointF(element.right + 1 - half, element.bottom + 1 - half));
  // Fitting between the outermost grid lines inside the box means rounding to the grid never
  // squeezes two strokes together at its edges.
  const double grid = GridOf(element.pen);
  const QRectF& inner = placement.inner;
  placement.fitBox = QRectF(QPointF(std::ceil(inner.left() - grid) + grid, std::ceil(inner.top() - grid) + grid),
                            QPointF(std::floor(inner.right() - grid) + grid, std::floor(inner.bottom() - grid) + grid));
  const double scaleX = placement.fitBox.width() / placement.bounds.width();
  placement.largest =
      placement.bounds.height() > 0 ? std::min(scaleX, placement.fitBox.height() / placement.bounds.height()) : scaleX;
  return placement;
}

void DrawElement(QPainter& painter, const Element& element, const Placement& placement, double scaleX, double scaleY) {
  const QRectF& bounds = placement.bounds;
  const double originX = placement.fitBox.center().x() - bounds.center().x() * scaleX;
  const double originY = placement.fitBox.center().y() + bounds.center().y() * scaleY;
  const QRectF& inner = placement.inner;
  for (const Stroke& stroke : placement.strokes) {
    const double penWidth = element.pen * stroke.penScale;
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A thinner subscript pen may have the other grid; a point that its grid would push out
    // of the box moves to the next grid line inside instead.
    const double grid = GridOf(penWidth);
    const auto snap = [grid](double value, double low, double high) {
      double snapped = std::round(value - grid) + grid;
      if (snapped < low) snapped += 1;
      if (snapped > high) snapped -= 1;
      return snapped;
    };
    std::vector<QPointF> points;
    for (const QPointF& p : stroke.points) {
      points.emplace_back(snap(originX + p.x() * scaleX, inner.left(), inner.right()),
                          snap(originY - p.y() * scaleY, inner.top(), inner.bottom()));
    }
    if (points.size() == 1)
      painter.drawPoint(points.front());
    else
      painter.drawPolyline(points.data(), int(points.size()));
  }
}

// scale 1 is the picture the window description names; scale 2 the same drawing at twice the pixels,
// for screens at twice the text size, so that the formulas stay sharp there instead of stretched.
QImage DrawPicture(const Picture& picture, int scale) {
  std::vector<Placement> placements;
  for (const Element& element : picture.elements) placements.push_back(Place(element));

  QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  for (std::size_t i = 0; i < picture.elements.size(); ++i) {
    const Element& element = picture.elements[i];
    const Placement& placement = placements[i];
    double scaleX = placement.fitBox.width() / placement.bounds.width();
    double scaleY = placement.bounds.height() > 0 ? placement.fitBox.height() / placement.bounds.height() : 0;
    if (element.fit == Fit::Keep) {
      scaleX = placement.largest;
      for (std::size_t j = 0; j < picture.elements.size(); ++j) {
        if (element.match != 0 && picture.elements[j].match == element.match)
          scaleX = std::min(scaleX, placements[j].largest);
      }
      scaleY = scaleX;
    } else if (element.fit == Fit::Word && (scaleX < scaleY || scaleX > 1.6 * scaleY)) {
      std::fprintf(stderr, "formula_pictures: \"%s\" widened %.2f times\n", element.text, scaleX / scaleY);
    }
    DrawElement(painter, element, placement, scaleX, scaleY);
  }
  painter.end();

  QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  // 96 dots per inch (192 at scale 2): the JPEG writer stores dots per meter as dots per inch.
  constexpr int kDotsPerMeter = 3780;
  gray.setDotsPerMeterX(kDotsPerMeter * scale);
  gray.setDotsPerMeterY(kDotsPerMeter * scale);
  return gray;
}

// "<file>.jpg", or "<file>@2x.jpg" at scale 2: the name by which Qt gives the picture its pixel ratio.
bool WritePicture(const Picture& picture, int scale, const QDir& folder, bool preview) {
  const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
  const QString path = folder.filePath(QString::fromUtf8(picture.file) + suffix + ".jpg");
  QImageWriter writer(path, "jpeg");
  // High quality keeps the ringing round thin black strokes faint; baseline, not progressive.
  writer.setQuality(95);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(DrawPicture(picture, scale))) {
    std::fprintf(stderr, "formula_pictures: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  if (preview) {
    const QImage decoded(path);
    for (int times : {1, 4}) {
      const QString previewPath =
          folder.filePath(QString("%1%2_x%3.png").arg(QString::fromUtf8(picture.file), suffix).arg(times));
      if (decoded.isNull() || !decoded.scaled(decoded.size() * times).save(previewPath)) {
        std::fprintf(stderr, "formula_pictures: cannot write %s\n", qPrintable(previewPath));
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  const bool preview = arguments.contains("--preview");
  if (arguments.size() != (preview ? 3 : 2) || arguments.at(1).startsWith("--")) {
    std::fprintf(stderr, "usage: formula_pictures <output folder> [--preview]\n");
    return 2;
  }
  const QDir folder(arguments.at(1));
  if (!folder.exists()) {
    std::fprintf(stderr, "formula_pictures: no folder %s\n", qPrintable(arguments.at(1)));
    return 1;
  }
  for (const Picture* picture : {&kSecantSlope, &kTangentSlope}) {
    for (int scale : {1, 2}) {
      if (!WritePicture(*picture, scale, folder, preview)) return 1;
    }
  }
  return 0;
}
