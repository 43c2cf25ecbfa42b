// slopeplot's real form driven through its two bars: the line y = b*x + c, sampled at 0.01 after a move
// of the b bar and at 0.1 after a move of the c bar, and the moves that must run nothing.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "slopeplot/form.h"
#include "scenario.h"

namespace {

using namespace programs_test;
using TForm1 = window::ProgramWindow<slopeplot::TForm1>;

TEST(SlopeplotStart, OneEmptySeriesAndBothBarsAtZero) {
  TForm1 form;
  EXPECT_EQ(form.Chart1().Series().SeriesCount(), 1);
  EXPECT_TRUE(Series(form, 1).empty());
  EXPECT_EQ(Bar(form, 2).Position(), 0);
  EXPECT_EQ(Bar(form, 3).Position(), 0);
  EXPECT_EQ(form.FindPart<window::TScrollBar>("ScrollBar1"), nullptr);
  EXPECT_EQ(form.FindPart<window::TScrollBar>("ScrollBar4"), nullptr);
}

// Which bar moved last sets the step, and so the count and the last abscissa; both bars set the line.
TEST(SlopeplotLine, EachMoveRedrawsTheWholeLineFromBothBars) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    double b, c;
    std::size_t count;
    Pt last;
    double leftoverX0;
  };
  const Case cases[] = {
      {"ScrollBar2 to 1 first: y = x", {{2, 1}}, 1, 0, 2001, {9.999999999999662, 9.999999999999662},
       10.009999999999662},
      {"ScrollBar3 to 1 first: y = 1", {{3, 1}}, 0, 1, 201, {9.999999999999963, 1}, 10.099999999999962},
      {"ScrollBar3 after ScrollBar2 keeps the slope: y = 2x - 3", {{2, 2}, {3, -3}}, 2, -3, 201,
       {9.999999999999963, 16.999999999999925}, 10.099999999999962},
      {"ScrollBar2 back to 0: a line on the x-axis, not an empty plane", {{2, 1}, {2, 0}}, 0, 0, 2001,
       {9.999999999999662, 0}, 10.009999999999662},
      // Far outside the plane, appended unchanged.
      {"both at Max, ScrollBar2 last", {{3, 10}, {2, 10}}, 10, 10, 2001, {9.999999999999662, 109.99999999999662},
       10.009999999999662},
      {"both at Max, ScrollBar3 last", {{2, 10}, {3, 10}}, 10, 10, 201, {9.999999999999963, 109.99999999999963},
       10.099999999999962},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    Apply(form, c.moves);
    const Points line = Series(form, 1);
    ASSERT_EQ(line.size(), c.count);
    EXPECT_EQ(line.front(), (Pt{-10, -10 * c.b + c.c}));
    EXPECT_EQ(line.back(), c.last);
    for (std::size_t i = 0; i < line.size(); ++i) {
      ASSERT_NEAR(line[i].y, c.b * line[i].x + c.c, 1e-12) << "point " << i;
      if (i > 0) {
        ASSERT_LT(line[i - 1].x, line[i].x) << "point " << i;
      }
    }
    EXPECT_EQ(form.State().b, c.b);
    EXPECT_EQ(form.State().c, c.c);
    EXPECT_EQ(form.State().x0, c.leftoverX0);
    EXPECT_EQ(form.State().y0, c.last.y);
  }
}

TEST(SlopeplotLine, OnTheDiagonalEveryOrdinateEqualsItsAbscissa) {
  TForm1 form;
  Apply(form, {{2, 1}});
  for (const Pt& p : Series(form, 1)) ASSERT_EQ(p.y, p.x);
}

// A request that lands on a bar's current end changes nothing and runs nothing. The other bar moved
// last, so a stray redraw would show at once: it would change the step, and with it the point count.
TEST(SlopeplotLine, ARequestBeyondABarsEndRunsNoHandler) {
  struct Case {
    const char* name;
    int bar;
    int end;
    void (*request)(window::TScrollBar&);
  };
  const Case cases[] = {
      {"ScrollBar2 at Max, set to Max", 2, 10, [](window::TScrollBar& b) { b.SetPosition(10); }},
      {"ScrollBar2 at Max, set beyond", 2, 10, [](window::TScrollBar& b) { b.SetPosition(11); }},
      {"ScrollBar2 at Max, End key", 2, 10, [](window::TScrollBar& b) { QTest::keyClick(&b, Qt::Key_End); }},
      {"ScrollBar2 at Max, Right key", 2, 10, [](window::TScrollBar& b) { QTest::keyClick(&b, Qt::Key_Right); }},
      {"ScrollBar2 at Min, Left key", 2, -10, [](window::TScrollBar& b) { QTest::keyClick(&b, Qt::Key_Left); }},
      {"ScrollBar3 at Max, Right key", 3, 10, [](window::TScrollBar& b) { QTest::keyClick(&b, Qt::Key_Right); }},
      {"ScrollBar3 at Min, Home key", 3, -10, [](window::TScrollBar& b) { QTest::keyClick(&b, Qt::Key_Home); }},
      {"ScrollBar3 at Min, set below", 3, -10, [](window::TScrollBar& b) { b.SetPosition(-11); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    const int other = c.bar == 2 ? 3 : 2;
    Apply(form, {{c.bar, c.end}, {other, 5}});
    const Points line = Series(form, 1);
    ASSERT_EQ(line.size(), other == 2 ? 2001u : 201u);

    auto& bar = Bar(form, c.bar);
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    c.request(bar);
    EXPECT_EQ(bar.Position(), c.end);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Series(form, 1), line);
  }
}

}  // namespace
