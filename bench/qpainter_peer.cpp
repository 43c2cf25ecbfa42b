// The peer the lessons are measured against on a real X server: the same 20001-point redraw of
// y = -3.6x^2 + b*x on every move of one bar, painted the plain way, by QPainter, into the widget's
// backing store. A window of the same size over the work area, its bar where tangentlab's b bar lies.
// With --bar-only the bar moves and nothing else is done: Qt's floor for a step of a bar.
#include <QApplication>
#include <QPainter>
#include <QPointF>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace {

const QSize kChart{1025, 713};
const QRectF kPlotArea(31, 52, 962, 632);  // as the lessons' chart leaves it, near enough for a peer

// The curve's points in pixels, as the redraw appends them.
class PixelPoints final : public graph::SeriesSink {
 public:
  std::vector<QPointF> points;
  void EmptySeries(int) override { points.clear(); }
  void AppendPoint(int, double x, double y, graph::Label, graph::Color) override {
    points.emplace_back(kPlotArea.center().x() + x * kPlotArea.width() / 20,
                        kPlotArea.center().y() - y * kPlotArea.height() / 20);
  }
};

class PeerChart final : public QWidget {
 public:
  explicit PeerChart(bool barOnly) {
    setWindowTitle(QStringLiteral("Form1"));
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setGeometry(56, 112, 121, 17);
    bar->setRange(-10, 10);
    connect(bar, &QScrollBar::valueChanged, this, [this, barOnly](int b) {
      if (barOnly) return;
      graph::PlaneState plane;
      graph::RedrawCurve(plane, graph::Curve::Parabola, {-18, b, 0}, graph::kStepThousandth, curve_);
      update(QRect(QPoint(0, 0), kChart));
    });
    bar->setFocus();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), kChart), Qt::black);
    painter.fillRect(QRectF(kPlotArea.left(), kPlotArea.center().y() - 1, kPlotArea.width(), 2), Qt::white);
    painter.fillRect(QRectF(kPlotArea.center().x() - 1, kPlotArea.top(), 2, kPlotArea.height()), Qt::white);
    painter.setClipRect(kPlotArea);
    painter.setPen(Qt::white);
    painter.drawPolyline(curve_.points.data(), static_cast<int>(curve_.points.size()));
  }

 private:
  PixelPoints curve_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PeerChart chart(application.arguments().contains(QStringLiteral("--bar-only")));
  if (QScreen* screen = chart.screen()) chart.setGeometry(screen->availableGeometry());
  chart.showMaximized();
  return application.exec();
}
