// secantlab's real form driven through its bars and buttons: P0 and P1 on the line with their markers
// and guides, the secant with its delta-x leg, and the two formula pictures.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "secantlab/form.h"
#include "scenario.h"

namespace {

using namespace programs_test;
using TForm1 = window::ProgramWindow<secantlab::TForm1>;

// The chart keeps every series in ascending x, equal abscissas in the order they arrived: the "y0"
// marker, on the y-axis, comes before the "x0" marker whenever x0 > 0.
TEST(SecantlabP0, TheX0BarMarksP0OnBothAxesAndJoinsIt) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    Points markers, guideToXAxis, guideToYAxis;
  };
  const Case cases[] = {
      {"y = 2x + 1, x0 = 1",
       {{2, 2}, {3, 1}, {4, 20}},
       {{0, 3, "y0"}, {1, 0, "x0"}},
       {{1, 0}, {1, 3}},
       {{0, 3}, {1, 3}}},
      {"y = 2x + 1, x0 moved away and back to 0",
       {{2, 2}, {3, 1}, {4, 1}, {4, 0}},
       {{0, 0, "x0"}, {0, 1, "y0"}},
       {{0, 0}, {0, 1}},
       {{0, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    Apply(form, c.moves);
    EXPECT_EQ(Series(form, 2), c.markers);
    EXPECT_EQ(Series(form, 3), c.guideToXAxis);
    EXPECT_EQ(Series(form, 4), c.guideToYAxis);
    EXPECT_EQ(form.State().a, 0) << "no bar of secantlab sets a";
  }
}

// A move of the x bar: P1's markers, the secant from -10 to 10 through P0 and P1, and the delta-x leg
// from P0 towards x1, only when P1 lies higher.
TEST(SecantlabSecant, TheXBarDrawsTheSecantAndTheLegOnlyWhenP1IsHigher) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    double k, m;
    Points p1Markers, secant, leg;
  };
  const Case cases[] = {
      {"first move after start: all on the x-axis", {{5, 20}}, 0, 0,
       {{0, 0, "y"}, {1, 0, "x"}}, {{-10, 0}, {10, 0}}, {}},
      {"P1 right of P0 and higher", {{2, 2}, {3, 1}, {4, 20}, {5, 40}}, 2, 1,
       {{0, 5, "y"}, {2, 0, "x"}}, {{-10, -19}, {10, 21}}, {{1, 3}, {2, 3}}},
      {"P1 left of P0 and lower", {{2, 2}, {3, 1}, {4, 20}, {5, -20}}, 2, 1,
       {{-1, 0, "x"}, {0, -1, "y"}}, {{-10, -19}, {10, 21}}, {}},
      // Appended from P0 leftwards; the chart keeps it in ascending x.
      {"falling line, P1 left of P0 and higher", {{2, -2}, {3, 1}, {4, 20}, {5, -20}}, -2, 1,
       {{-1, 0, "x"}, {0, 3, "y"}}, {{-10, 21}, {10, -19}}, {{-1, -1}, {1, -1}}},
      {"flat line: equal heights draw no leg", {{3, 1}, {4, 20}, {5, 40}}, 0, 1,
       {{0, 1, "y"}, {2, 0, "x"}}, {{-10, 1}, {10, 1}}, {}},
      // x1 = x0 = 0.35: the difference quotient would be 0/0; the slope is the tangent's, exactly b.
      {"equal bar positions", {{2, 2}, {3, 1}, {4, 7}, {5, 7}}, 2, 1,
       {{0, 1.7, "y"}, {0.35, 0, "x"}}, {{-10, -19}, {10, 21}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    Apply(form, c.moves);
    EXPECT_EQ(form.State().k, c.k);
    EXPECT_EQ(form.State().m, c.m);
    EXPECT_EQ(Series(form, 5), c.p1Markers);
    EXPECT_EQ(Series(form, 10), c.secant);
    EXPECT_EQ(Series(form, 11), c.leg);
    for (int n : {8, 9, 12}) EXPECT_TRUE(Series(form, n).empty()) << "Series" << n;
  }
}

// After a coefficient move the markers go but the guides stay, and x0, y0 hold the redraw's running
// point just beyond the plane's right edge: the next secant starts its leg there.
TEST(SecantlabSecant, AfterACoefficientMoveTheSecantTakesTheRedrawsLeftoverPoint) {
  TForm1 form;
  Apply(form, {{4, 20}});  // P0 = (1, 0) on the still undrawn line y = 0
  const Points guideToXAxis = Series(form, 3), guideToYAxis = Series(form, 4);
  Apply(form, {{2, -1}});  // y = -x
  EXPECT_TRUE(Series(form, 2).empty());
  EXPECT_EQ(Series(form, 3), guideToXAxis);
  EXPECT_EQ(Series(form, 4), guideToYAxis);
  EXPECT_EQ(form.State().x0, 10.000999999999793);
  EXPECT_EQ(form.State().y0, -9.999999999999794);

  Apply(form, {{5, 100}});  // P1 = (5, -5), higher than the leftover point
  EXPECT_EQ(Series(form, 11), (Points{{5, -9.999999999999794}, {10.000999999999793, -9.999999999999794}}));
  EXPECT_NEAR(form.State().k, -0.9998, 1e-4) << "close to b while x1 is far from 10";
  EXPECT_TRUE(Series(form, 2).empty()) << "the secant draws no P0 marker";
}

TEST(SecantlabSecant, EachPointBarLeavesTheOtherPointsDrawingAlone) {
  TForm1 form;
  Apply(form, {{2, 2}, {3, 1}, {4, 20}, {5, 40}});
  const auto before = AllSeries(form);
  Apply(form, {{4, 30}});
  for (int n = 5; n <= 11; ++n) EXPECT_EQ(Series(form, n), before[n - 1]) << "x0 bar changed Series" << n;
  EXPECT_NE(Series(form, 2), before[1]);

  const auto afterX0 = AllSeries(form);
  Apply(form, {{5, 60}});
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Series(form, n), afterX0[n - 1]) << "x bar changed Series" << n;
  EXPECT_NE(Series(form, 5), afterX0[4]);
}

// Each button shows its picture for good and touches nothing else, before or after any bar has moved.
TEST(SecantlabButtons, EachButtonShowsItsPictureAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    std::vector<int> clicks;  // ButtonN
    bool image1, image2;
  };
  const std::vector<Move> drawn{{2, 2}, {3, 1}, {4, 20}, {5, 40}};
  const Case cases[] = {
      {"no click", {}, {}, false, false},
      {"Button1 before any bar moved", {}, {1}, false, true},
      {"Button2 before any bar moved", {}, {2}, true, false},
      {"Button2 then Button1 over a drawn secant", drawn, {2, 1}, true, true},
      {"further clicks change nothing", drawn, {1, 1, 2, 2, 1}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Apply(form, c.moves);
    const auto series = AllSeries(form);
    const graph::PlaneState s = form.State();
    for (int n : c.clicks) QTest::mouseClick(&form.Part<window::TButton>("Button" + std::to_string(n)), Qt::LeftButton);

    auto& image1 = form.Part<window::TImage>("Image1");
    auto& image2 = form.Part<window::TImage>("Image2");
    EXPECT_EQ(!image1.isHidden(), c.image1);
    EXPECT_EQ(!image2.isHidden(), c.image2);
    EXPECT_EQ(image2.geometry(), QRect(520, 536, 228, 50)) << "the secant's formula";
    EXPECT_EQ(image1.geometry(), QRect(520, 608, 228, 50)) << "the tangent's formula";
    EXPECT_EQ(AllSeries(form), series);
    const graph::PlaneState t = form.State();
    EXPECT_EQ((std::vector<double>{t.x0, t.x1, t.y0, t.y1, t.a, t.b, t.c, t.k, t.m}),
              (std::vector<double>{s.x0, s.x1, s.y0, s.y1, s.a, s.b, s.c, s.k, s.m}));
  }
}

}  // namespace
