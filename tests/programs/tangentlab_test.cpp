// tangentlab's real form driven through its bars and its slope box: the parabola, P0 with its tangent,
// guide and angle arc, the slope text, and what a move leaves standing from the moves before.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "tangentlab/form.h"
#include "scenario.h"

namespace {

using namespace programs_test;
using TForm1 = window::ProgramWindow<tangentlab::TForm1>;

std::string Edit1(const TForm1& form) { return form.Part<window::TEdit>("Edit1").Text(); }

TEST(TangentlabStart, OnlyTheEmptyPlaneBeforeAnyBarMoves) {
  TForm1 form;
  const graph::PlaneState& s = form.State();
  for (double field : {s.x0, s.x1, s.y0, s.y1, s.a, s.b, s.c, s.k, s.m}) EXPECT_EQ(field, 0);
  ASSERT_EQ(form.Chart1().Series().SeriesCount(), 12);
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(Series(form, n).empty()) << "Series" << n;
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Bar(form, n).Position(), 0) << "ScrollBar" << n;
  EXPECT_TRUE(Bar(form, 5).isHidden());
  EXPECT_EQ(Edit1(form), "");
  EXPECT_EQ(form.Part<window::TLabel>("Label1").text(), " tg(a)=");
  EXPECT_EQ(form.Chart1().Look().title, "TChart");
}

// One move of the x0 bar after the coefficient bars: the marker, the tangent from -8 to 8, the slope
// text, the guide to P0, and the arc of radius 1 round the tangent's crossing (xc, 0).
struct TangentCase {
  const char* name;
  std::vector<Move> moves;
  const char* text;
  double x0, y0;
  Pt tangentLeft, tangentRight;
  int arcPoints;
  double xc;
  // The arc is kept in ascending x and x falls as the angle grows: its first point has the largest angle.
  double firstT, lastT;
  double xTolerance;  // the arc's x: a few units in the last place, which is huge when xc is
};

const TangentCase kTangentCases[] = {
    {"a = 1, x0 = 1", {{1, 5}, {4, 20}}, "2", 1, 1, {-8, -17}, {8, 15}, 1108, 0.5, 1.1069999999999889, 0, 1e-12},
    {"a = 1, x0 = -1", {{1, 5}, {4, -20}}, "-2", -1, 1, {-8, 15}, {8, -17}, 2035, -0.5, 2.0344439357957027,
     0.00044393579581571835, 1e-12},
    {"b = 1, x0 moved away and back to 0", {{2, 1}, {4, 1}, {4, 0}}, "1", 0, 0, {-8, -8}, {8, 8}, 786, 0,
     0.7850000000000006, 0, 1e-12},
    {"b = -1, x0 moved away and back to 0", {{2, -1}, {4, 1}, {4, 0}}, "-1", 0, 0, {-8, 8}, {8, -8}, 2357, 0,
     2.356194490192345, 0.00019449019249331154, 1e-12},
    {"a = 1, x0 = 0.25", {{1, 5}, {4, 5}}, "0.5", 0.25, 0.0625, {-8, -4.0625}, {8, 3.9375}, 464, 0.125,
     0.46300000000000036, 0, 1e-12},
    {"every bar at its end: the steepest rise", {{1, 20}, {2, 10}, {3, 10}, {4, 200}}, "90", 10, 510, {-8, -1110},
     {8, 330}, 1560, 4.333333333333333, 1.558999999999939, 0, 1e-12},
    {"every bar at its start: the steepest fall", {{1, 20}, {2, -10}, {3, -10}, {4, -200}}, "-90", -10, 490,
     {-8, 310}, {8, -1130}, 1582, -4.555555555555555, 1.5819069806925041, 0.0009069806925672474, 1e-12},
    {"slope exactly 0: no arc", {{1, 5}, {2, -1}, {4, 10}}, "0", 0.5, -0.25, {-8, -0.25}, {8, -0.25}, 0, 0, 0, 0, 0},
    // In extended precision 2*0.2*2.5 - 1 is 2^-54, not 0: a tiny slope and one arc point far away.
    {"tiny positive slope", {{1, 1}, {2, -1}, {4, 50}}, "5.55111512312578E-17", 2.5, -1.25,
     {-8, -1.2500000000000004}, {8, -1.2499999999999996}, 1, 2.251799813685248e16, 0, 0, 16},
    {"tiny negative slope", {{1, -18}, {2, 9}, {4, 25}}, "-2.22044604925031E-16", 1.25, 5.625,
     {-8, 5.625000000000002}, {8, 5.624999999999998}, 3142, 2.533274790395904e16, 3.141592653589793,
     0.0005926535900280458, 16},
};

TEST(TangentlabTangent, OneMoveOfTheX0BarDrawsP0TheTangentAndTheArc) {
  for (const TangentCase& c : kTangentCases) {
    SCOPED_TRACE(c.name);
    TForm1 form;
    Apply(form, c.moves);
    EXPECT_EQ(form.State().x0, c.x0);
    EXPECT_EQ(form.State().y0, c.y0);
    EXPECT_EQ(Edit1(form), c.text);
    EXPECT_EQ(Series(form, 2), (Points{{c.x0, 0, "x0"}}));
    EXPECT_EQ(Series(form, 3), (Points{c.tangentLeft, c.tangentRight}));
    EXPECT_EQ(Series(form, 4), (Points{{c.x0, 0}, {c.x0, c.y0}}));

    const Points arc = Series(form, 6);
    ASSERT_EQ(arc.size(), static_cast<std::size_t>(c.arcPoints));
    if (arc.empty()) continue;
    EXPECT_NEAR(arc.front().x, std::cos(c.firstT) + c.xc, c.xTolerance);
    EXPECT_NEAR(arc.front().y, std::sin(c.firstT), 1e-12);
    EXPECT_NEAR(arc.back().x, std::cos(c.lastT) + c.xc, c.xTolerance);
    EXPECT_NEAR(arc.back().y, std::sin(c.lastT), 1e-12);
    if (c.lastT == 0) {
      EXPECT_EQ(arc.back().y, 0) << "a rising tangent's arc starts on the x-axis";
    }
    if (c.xTolerance < 1) {
      for (const Pt& p : arc) {
        ASSERT_NEAR(std::hypot(p.x - c.xc, p.y), 1, 1e-12) << "arc point off the circle: x " << p.x;
        ASSERT_GE(p.y, 0);
      }
    }
  }
}

// A coefficient move redraws the graph and takes the marker away; the tangent, guide, arc and text stay
// as the x0 bar last made them until that bar moves again.
TEST(TangentlabTangent, ACoefficientMoveKeepsTheLastTangentUntilTheX0BarMoves) {
  TForm1 form;
  Apply(form, {{1, 5}});
  EXPECT_EQ(Series(form, 1).size(), 20001u);
  EXPECT_TRUE(Series(form, 3).empty()) << "no tangent before the x0 bar moves";
  EXPECT_EQ(Edit1(form), "") << "a coefficient bar never writes the slope box";

  Apply(form, {{4, 20}});
  const Points tangent = Series(form, 3), guide = Series(form, 4), arc = Series(form, 6);
  Apply(form, {{2, 1}});
  const Points graph = Series(form, 1);
  ASSERT_EQ(graph.size(), 20001u);
  EXPECT_EQ(graph.front(), (Pt{-10, 90}));  // y = x^2 + x
  EXPECT_TRUE(Series(form, 2).empty());
  EXPECT_EQ(Series(form, 3), tangent);
  EXPECT_EQ(Series(form, 4), guide);
  EXPECT_EQ(Series(form, 6), arc);
  EXPECT_EQ(Edit1(form), "2");
  EXPECT_EQ(form.State().x0, 10.000999999999793) << "the redraw leaves its running point in x0";

  Apply(form, {{4, 19}, {4, 20}});
  EXPECT_EQ(Edit1(form), "3");
  EXPECT_EQ(Series(form, 2), (Points{{1, 0, "x0"}}));
  EXPECT_EQ(Series(form, 3), (Points{{-8, -25}, {8, 23}}));
  EXPECT_EQ(Series(form, 4), (Points{{1, 0}, {1, 2}}));
  const Points newArc = Series(form, 6);
  ASSERT_EQ(newArc.size(), 1250u);
  EXPECT_NEAR(newArc.back().x, 4.0 / 3, 1e-15);
  EXPECT_EQ(newArc.back().y, 0);
  for (const Pt& p : newArc) ASSERT_NEAR(std::hypot(p.x - 1.0 / 3, p.y), 1, 1e-12) << "x " << p.x;
}

TEST(TangentlabSlopeBox, TypedTextChangesNothingAndStaysUntilTheX0BarMoves) {
  TForm1 form;
  Apply(form, {{1, 5}, {4, 20}});
  const auto series = AllSeries(form);
  const graph::PlaneState state = form.State();

  auto& edit = form.Part<window::TEdit>("Edit1");
  edit.selectAll();
  QTest::keyClicks(&edit, "abc");
  EXPECT_EQ(Edit1(form), "abc");
  EXPECT_EQ(AllSeries(form), series);
  EXPECT_EQ(form.State().x0, state.x0);
  EXPECT_EQ(form.State().y0, state.y0);

  Apply(form, {{2, 1}});
  EXPECT_EQ(Edit1(form), "abc") << "a coefficient move must not replace the typed text";
  Apply(form, {{4, 21}});
  EXPECT_EQ(Edit1(form), "3.1");  // 2 * 1.05 + 1
}

// The hidden x bar still runs the secant construction, which shares Series6 with the arc: each removes
// what the other drew.
TEST(TangentlabHiddenBar, TheSecantAndTheArcReplaceEachOtherInSeries6) {
  TForm1 form;
  Apply(form, {{1, 5}, {4, 20}});
  const Points arc = Series(form, 6);
  ASSERT_EQ(arc.size(), 1108u);

  auto& bar5 = Bar(form, 5);
  ASSERT_TRUE(bar5.isHidden());
  bar5.SetPosition(40);  // x1 = 2 on y = x^2; P0 = (1, 1)
  EXPECT_EQ(Series(form, 6), (Points{{2, 0}, {2, 4}}));
  EXPECT_EQ(Series(form, 5), (Points{{0, 4, "y"}, {2, 0, "x"}}));
  EXPECT_EQ(Series(form, 7), (Points{{0, 4}, {2, 4}}));
  EXPECT_EQ(Series(form, 10), (Points{{-10, -32}, {10, 28}}));  // k = 3, m = -2
  EXPECT_EQ(Series(form, 11), (Points{{1, 1}, {2, 1}}));
  for (int n : {8, 9, 12}) EXPECT_TRUE(Series(form, n).empty()) << "Series" << n;
  EXPECT_EQ(form.State().k, 3);
  EXPECT_EQ(form.State().m, -2);

  const auto afterSecant = AllSeries(form);
  Apply(form, {{4, 19}, {4, 20}});
  EXPECT_EQ(Series(form, 6), arc);
  for (int n : {5, 7, 10, 11}) EXPECT_EQ(Series(form, n), afterSecant[n - 1]) << "Series" << n;
}

// The slope text takes the user's decimal symbol, whether it was set before the window was created or
// changed while it runs.
TEST(TangentlabSlopeBox, TheTextFollowsTheDecimalSymbol) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    const char* text;
  };
  const Case cases[] = {
      {"slope 0.5", {{1, 5}, {4, 5}}, "0,5"},
      {"slope 2.5", {{1, 5}, {4, 25}}, "2,5"},
      {"slope 2", {{1, 5}, {4, 20}}, "2"},
      {"tiny positive slope", {{1, 1}, {2, -1}, {4, 50}}, "5,55111512312578E-17"},
      {"tiny negative slope", {{1, -18}, {2, 9}, {4, 25}}, "-2,22044604925031E-16"},
  };
  const QLocale german(QLocale::German, QLocale::Germany);
  for (const Case& c : cases) {
    {
      SCOPED_TRACE(std::string(c.name) + ", comma set while running");
      TForm1 form;
      form.setLocale(german);
      Apply(form, c.moves);
      EXPECT_EQ(Edit1(form), c.text);
    }
    {
      SCOPED_TRACE(std::string(c.name) + ", comma set before start");
      const QLocale before;
      QLocale::setDefault(german);
      TForm1 form;
      QLocale::setDefault(before);
      Apply(form, c.moves);
      EXPECT_EQ(Edit1(form), c.text);
    }
  }
}

}  // namespace
