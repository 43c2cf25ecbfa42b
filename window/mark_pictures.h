#pragma once
// The marks' labels as Qt drew them, each with the pixels it was drawn over. Drawing a label costs a
// painter, a font and a text layout; the same label drawn over the same pixels at the same fraction of
// a device pixel gives the same pixels, so those are copied instead. Moving the point along a curve
// draws its "x0" anew in every frame, nearly always over the same framed box.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

namespace window {

class MarkPictures {
 public:
  // Puts into image, at pixels, what drawing text there gave over the same pixels before. False when
  // there is no such drawing kept: the caller draws it and hands it to Keep.
  bool Put(QImage& image, const QRect& pixels, const QString& text, QPointF phase) const;
  // Keeps what drawing text at pixels did: before holds the pixels it was drawn over.
  void Keep(const QImage& image, const QRect& pixels, const QString& text, QPointF phase, std::vector<QRgb> before);
  void Clear() { pictures_.clear(); }

 private:
  struct Picture {
    QString text;
    QSize size;
    QPointF phase;  // the drawing's fraction of a device pixel
    std::vector<QRgb> before, after;
  };
  static constexpr std::size_t kKept = 16;  // more than the four labels at a few places each
  std::vector<Picture> pictures_;
  std::size_t next_ = 0;  // the one to give up when all are kept
};

}  // namespace window
