// What a change repaints. A bar step changes the bar and, through its handler, the chart; nothing else
// on the window changes, so nothing else is painted again: not the bars over the chart, and under the
// moved bar only the chart's pixels there. That rests on the style painting every pixel of a bar
// whatever lies beneath, which is checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "graph/series_table.h"
#include "qt_test_main.h"
#include "window/chart.h"
#include "window/controls.h"

namespace {

// Counts the paint events each watched widget receives, and keeps the regions they asked for.
class PaintCounter final : public QObject {
 public:
  std::map<const QObject*, int> paints;
  std::map<const QObject*, QRegion> regions;
  void Watch(QWidget& widget) {
    widget.installEventFilter(this);
    paints[&widget] = 0;
  }
  void Reset() {
    for (auto& [widget, count] : paints) count = 0;
    regions.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints[watched];
      regions[watched] += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

// A chart with two bars and an edit box over it, as the lessons lay them.
struct Window {
  QWidget top;
  window::Chart* chart = new window::Chart(graph::kLessonSeriesCount, {}, &top);
  window::TScrollBar* first = new window::TScrollBar(chart);
  window::TScrollBar* second = new window::TScrollBar(chart);
  window::TEdit* edit = new window::TEdit(chart);
  PaintCounter counter;

  Window() {
    top.setFixedSize(window::kChartSize);
    first->setGeometry(56, 88, 121, 17);
    second->setGeometry(56, 112, 121, 17);
    edit->setGeometry(904, 56, 121, 37);
    for (QWidget* widget : std::vector<QWidget*>{chart, first, second, edit}) counter.Watch(*widget);
    top.show();
    for (int i = 0; i < 100 && !(top.windowHandle() && top.windowHandle()->isExposed()); ++i) {
      QApplication::processEvents();
    }
    QApplication::processEvents();
    counter.Reset();
  }
  int Paints(const QWidget* widget) { return counter.paints[widget]; }
  // The chart's picture is painted once the handler has returned, then Qt repaints what changed.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
};

// A changed chart repaints what changed, and the controls over it only where that reaches them and
// their own pixels show the chart (the edit box's rounded corners) and the chart's pixels beneath them
// changed; the bars never.
struct ChangeCase {
  const char* name;
  double x0, y0, x1, y1;
  bool editRepainted;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ChangedChart : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedChart, RepaintsItAndOnlyTheControlsItReaches) {
  const ChangeCase& c = GetParam();
  Window window;
  window.chart->AppendPoint(graph::kGraph, c.x0, c.y0, graph::Label::None, graph::kWhite);
  window.chart->AppendPoint(graph::kGraph, c.x1, c.y1, graph::Label::None, graph::kWhite);
  Window::Settle();
  EXPECT_EQ(window.Paints(window.chart), 1) << c.name;
  EXPECT_EQ(window.Paints(window.first), 0) << c.name;
  EXPECT_EQ(window.Paints(window.second), 0) << c.name;
  EXPECT_EQ(window.Paints(window.edit), c.editRepainted ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, ChangedChart,
                         testing::Values(ChangeCase{"under_both_bars", -9.5, 7.5, -7, 5.5, false},
                                         ChangeCase{"under_the_edit_box", 8.5, 9, 9.5, 8.5, true},
                                         // Past the box's lower left corner: the boxes of what changed
                                         // reach under it, but none of the pixels beneath it changes.
                                         ChangeCase{"beside_the_edit_box", 7.44, 9.051, 9.31, 6.204, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Repaint, AMovedBarRepaintsItselfAndTheChartOnlyBeneathIt) {
  Window window;
  window.first->SetPosition(7);
  Window::Settle();
  EXPECT_EQ(window.Paints(window.first), 1);
  EXPECT_EQ(window.Paints(window.second), 0);
  EXPECT_EQ(window.Paints(window.edit), 0);
  EXPECT_TRUE(window.counter.regions[window.chart].subtracted(window.first->geometry()).isEmpty());
}

// A step repaints only the thumb's old and new places, so what the screen shows of the bar after a
// run of moves must be what the bar shows painted whole, by every way of moving it.
TEST(Repaint, AMovedBarOnScreenLooksAsPaintedWhole) {
  struct Move {
    const char* name;
    std::function<void(window::TScrollBar&)> make;
  };
  const auto key = [](Qt::Key which, int times) {
    return [which, times](window::TScrollBar& bar) {
      bar.setFocus();
      for (int i = 0; i < times; ++i) QTest::keyClick(&bar, which);
    };
  };
  const Move moves[] = {
      {"Right keys, focused", key(Qt::Key_Right, 5)},
      {"Right then Left keys", [key](window::TScrollBar& bar) { key(Qt::Key_Right, 9)(bar), key(Qt::Key_Left, 4)(bar); }},
      {"to the end and back", [key](window::TScrollBar& bar) { key(Qt::Key_End, 1)(bar), key(Qt::Key_Left, 3)(bar); }},
      {"to the end", key(Qt::Key_End, 1)},
      {"from the start and back to it", [key](window::TScrollBar& bar) { key(Qt::Key_Right, 2)(bar), key(Qt::Key_Home, 1)(bar); }},
      {"by the program, unfocused", [](window::TScrollBar& bar) { bar.SetPosition(40), bar.SetPosition(41); }},
      {"the thumb dragged", [](window::TScrollBar& bar) {
         const QPoint thumb = test_support::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
         QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
         for (int dx = 1; dx <= 12; ++dx) QTest::mouseMove(&bar, thumb + QPoint(dx, 0));
         QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(12, 0));
       }},
  };
  for (const Move& move : moves) {
    Window window;
    window.first->SetPosition(20);
    Window::Settle();
    window.counter.Reset();
    move.make(*window.first);
    ASSERT_NE(window.first->Position(), 20) << move.name;
    Window::Settle();
    const QImage onScreen = window.top.screen()->grabWindow(window.top.winId()).toImage()
                                .copy(window.first->geometry()).convertToFormat(QImage::Format_RGB32);
    const QImage whole = window.first->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(onScreen == whole) << move.name;
  }
}

// Between the ends, a step repaints less than the whole bar: the two places of the thumb.
TEST(Repaint, ABarStepRepaintsTheThumbsPlaces) {
  Window window;
  window.first->SetPosition(50);
  Window::Settle();
  window.counter.Reset();
  window.first->SetPosition(51);
  Window::Settle();
  const QRegion painted = window.counter.regions[window.first];
  EXPECT_FALSE(painted.isEmpty());
  EXPECT_NE(painted, QRegion(window.first->rect()));
}

// The bars claim to paint all their pixels: on black and on white beneath, the same picture.
TEST(Repaint, ABarPaintsEveryPixelWhateverLiesBeneath) {
  Window window;
  window.first->setRange(-10, 10);
  for (int position : {-10, -3, 0, 10}) {
    for (bool focused : {false, true}) {
      window.first->SetPosition(position);
      if (focused) window.first->setFocus();
      QApplication::processEvents();
      QImage onBlack(window.first->size(), QImage::Format_RGB32), onWhite(window.first->size(), QImage::Format_RGB32);
      onBlack.fill(Qt::black);
      onWhite.fill(Qt::white);
      window.first->render(&onBlack, QPoint(), QRegion(), {});
      window.first->render(&onWhite, QPoint(), QRegion(), {});
      EXPECT_TRUE(onBlack == onWhite) << "position " << position << (focused ? ", focused" : "");
    }
  }
}

}  // namespace
