// A move of the x0 bar: tangentlab's marker, tangent, guide, angle arc and slope, and secantlab's two
// markers and two guides.
#include "graph/point_p0.h"
#include "graph/tangent_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/number_text.h"
#include "graph/secant.h"
#include "graph/series_table.h"
#include "recording_chart.h"
#include "reference_math.h"
#include "tangent_formulas.h"

namespace {

using graph::CoefficientBars;
using graph::Curve;
using graph::Extended;
using graph::Label;
using graph::PlaneState;
using graph_test::Append;
using graph_test::ChartCall;
using graph_test::Crossing;
using graph_test::Empty;
using graph_test::RecordingChart;
using graph_test::SameDouble;
using graph_test::Slope;

// The arc point of angle t round the centre (xc, 0), radius 1.
ChartCall ArcPoint(double t, Extended xc) {
  // The cosine and the centre are added in extended precision and rounded once, in the cast below.
  // Rounding the centre to double first could change the last bit, and the arc points are compared
  // exactly.
  const Extended x = graph_test::LibraryCosine(t) + xc;
  const Extended y = graph_test::LibrarySine(t);
  return Append(graph::kArc, static_cast<double>(x), static_cast<double>(y));
}

// Ordinates of the tangent at X = -8 and X = 8, the two abscissas at which the construction
// appends it.
struct TangentEnds {
  double atMinus8;
  double atPlus8;
};

// One setting of the four bars with the figures it must give. The first position over 5 is a, the
// second and third are b and c as they stand, and the fourth over 20 is x0. All figures are
// compared exactly except a centre marked approximate.
struct TangentCase {
  std::string name;  // the positions of ScrollBar1, 2, 3 and 4
  CoefficientBars bars;
  int position;
  double a, b, c, x0, y0;
  Extended slope;
  std::string text;
  std::optional<TangentEnds> ends;  // absent where no figure is known
  std::optional<double> xc;         // the centre as a double; absent when s = 0
  bool xcApproximate;               // the figure is only given to 5 digits
  // For s > 0 the parameter t climbs from 0 in steps of 0.001 while it stays below atan(s); for s
  // < 0 it falls from pi + atan(s) towards 0. Slope 2 gives atan 1.10715, hence t = 0 to 1.107 and
  // 1108 points.
  std::size_t arcPoints;
  // The last t carries the drift of repeated stepping (1.1069999999999889, not 1.107), so a loop
  // that multiplied an index by the step would give other points. Both fields go unread when the
  // slope is 0.
  double firstT, lastT;
};

// Five times this double is 1 + 2^-54, which is why a = 0.2, b = -1, x0 = 2.5 leaves a slope of
// 2^-54 instead of 0.
const double kA02 = 0x1.999999999999ap-3;   // the double nearest 0.2
// Likewise 2.5 times this double is -9 - 2^-52, so b = 9 at x0 = 1.25 leaves -2^-52.
const double kAm36 = -0x1.ccccccccccccdp+1;  // the double nearest -3.6

// Worked through for "20, 10, 10, 200": a = 4, b = 10, c = 10, x0 = 10, so y0 = 400 + 100 + 10 =
// 510 and s = 2*4*10 + 10 = 90. The tangent is 90*(-18) + 510 = -1110 at -8 and 90*(-2) + 510 =
// 330 at 8, and the centre is 10 - 510/90 = 4.333.
const TangentCase kTangentCases[] = {
    {"5, 0, 0, 20", {5, 0, 0}, 20, 1, 0, 0, 1, 1, 2, "2", TangentEnds{-17, 15}, 0.5, false, 1108, 0,
     1.1069999999999889},
    {"5, 0, 0, -20", {5, 0, 0}, -20, 1, 0, 0, -1, 1, -2, "-2", TangentEnds{15, -17}, -0.5, false, 2035,
     2.0344439357957027, 0.00044393579581571835},
    {"0, 1, 0, 0", {0, 1, 0}, 0, 0, 1, 0, 0, 0, 1, "1", TangentEnds{-8, 8}, 0, false, 786, 0, 0.7850000000000006},
    {"0, -1, 0, 0", {0, -1, 0}, 0, 0, -1, 0, 0, 0, -1, "-1", TangentEnds{8, -8}, 0, false, 2357, 2.356194490192345,
     0.00019449019249331154},
    {"5, 0, 0, 5", {5, 0, 0}, 5, 1, 0, 0, 0.25, 0.0625, 0.5, "0.5", TangentEnds{-4.0625, 3.9375}, 0.125, false, 464,
     0, 0.46300000000000036},
    {"20, 10, 10, 200", {20, 10, 10}, 200, 4, 10, 10, 10, 510, 90, "90", TangentEnds{-1110, 330}, 4.333333333333333,
     false, 1560, 0, 1.558999999999939},
    {"20, -10, -10, -200", {20, -10, -10}, -200, 4, -10, -10, -10, 490, -90, "-90", TangentEnds{310, -1130},
     -4.555555555555555, false, 1582, 1.5819069806925041, 0.0009069806925672474},
    {"5, -1, 0, 10: slope exactly 0", {5, -1, 0}, 10, 1, -1, 0, 0.5, -0.25, 0, "0", TangentEnds{-0.25, -0.25},
     std::nullopt, false, 0, 0, 0},
    // Slopes that exist only because the sum is formed in extended precision (in double both are 0).
    {"1, -1, 0, 50: slope 2^-54", {1, -1, 0}, 50, kA02, -1, 0, 2.5, -1.25, 0x1p-54, "5.55111512312578E-17",
     TangentEnds{-1.2500000000000004, -1.2499999999999996}, 2.2518e16, true, 1, 0, 0},
    {"-18, 9, 0, 25: slope -2^-52", {-18, 9, 0}, 25, kAm36, 9, 0, 1.25, 5.625, -0x1p-52, "-2.22044604925031E-16",
     std::nullopt, 2.5333e16, true, 3142, 3.141592653589793, 0.0005926535900280458},
};

TEST(PlaceTangentPoint, ReproducesTheFiguresOfEachRun) {
  for (const TangentCase& c : kTangentCases) {
    SCOPED_TRACE("bars " + c.name);
    PlaneState state;
    RecordingChart chart;
    // The redraw comes first because it puts a, b and c into the state, from which the
    // construction takes them. Its calls are then dropped so that index 0 below is the
    // construction's first call.
    graph::RedrawCurve(state, Curve::Parabola, c.bars, graph::kStepThousandth, chart);
    chart.ForgetCalls();
    const Extended s = graph::PlaceTangentPoint(state, c.position, chart);

    EXPECT_TRUE(SameDouble(state.a, c.a)) << "a";
    EXPECT_TRUE(SameDouble(state.b, c.b)) << "b";
    EXPECT_TRUE(SameDouble(state.c, c.c)) << "c";
    EXPECT_TRUE(SameDouble(state.x0, c.x0)) << "x0";
    EXPECT_TRUE(SameDouble(state.y0, c.y0)) << "y0";
    EXPECT_EQ(s, c.slope) << "slope";
    // The table's slope and this recomputation guard each other: a wrong literal fails here even
    // if the construction agrees with it.
    EXPECT_EQ(s, Slope(c.a, c.b, c.x0)) << "slope against its grouping";
    EXPECT_EQ(graph::NumberText(s), c.text);

    const auto& calls = chart.Calls();
    // Four emptyings and five appends precede the arc. This must stop the test on failure, since
    // the lines below index calls 5 and 6 and split the list at 9.
    ASSERT_GE(calls.size(), 9u);
    // Where the table has no figures, the recorded ordinates stand in for them, so for such a row
    // only the series and the abscissas of the two tangent points are compared.
    const TangentEnds ends = c.ends.value_or(TangentEnds{calls[5].y, calls[6].y});
    const std::vector<ChartCall> expectedStart = {
        Empty(graph::kP0Markers),
        Empty(graph::kTangent),
        Empty(graph::kP0VerticalGuide),
        Empty(graph::kArc),
        Append(graph::kP0Markers, c.x0, 0, Label::X0),
        Append(graph::kTangent, -8, ends.atMinus8),
        Append(graph::kTangent, 8, ends.atPlus8),
        Append(graph::kP0VerticalGuide, c.x0, 0),
        Append(graph::kP0VerticalGuide, c.x0, c.y0),
    };
    EXPECT_EQ(std::vector<ChartCall>(calls.begin(), calls.begin() + 9), expectedStart);
    const std::vector<ChartCall> arc(calls.begin() + 9, calls.end());
    ASSERT_EQ(arc.size(), c.arcPoints) << "arc points";
    EXPECT_TRUE(std::all_of(arc.begin(), arc.end(), [](const ChartCall& p) { return p.index == graph::kArc; }));
    EXPECT_EQ(chart.Points(graph::kP0Markers).size(), 1u) << "Series2 holds the one marker";

    // With s = 0 the tangent never crosses the x-axis at a single point, so there is no centre to
    // divide out. The arc is empty too, and front() and back() below need at least one point.
    if (!c.xc) continue;
    const Extended xc = Crossing(c.a, c.b, c.c, c.x0, s);
    if (c.xcApproximate) {
      // The tolerance is relative, because the centre is near 2e16 and known to five digits only:
      // 2.5 + 1.25 * 2^54 is about 2.2518e16.
      EXPECT_NEAR(static_cast<double>(xc) / *c.xc, 1.0, 1e-4) << "centre";
    } else {
      EXPECT_EQ(static_cast<double>(xc), *c.xc) << "centre";
    }
    // The first and the last arc point identify the first and last t: sine is steep enough at these
    // angles that no other double t gives the same point.
    EXPECT_EQ(arc.front(), ArcPoint(c.firstT, xc)) << "first t " << c.firstT;
    EXPECT_EQ(arc.back(), ArcPoint(c.lastT, xc)) << "last t " << c.lastT;

    // X falls as t grows, so the stored (ascending x) arc is the appended line, reversed for s > 0.
    std::vector<ChartCall> stored = graph_test::Contents(chart.Store(), graph::kArc);
    // For s < 0 t falls, X rises and no reversal is needed. Reversing is only right while no two x
    // tie, since tied points are stored in order of arrival. Near 2.5e16 doubles are 4 apart and
    // the cosine spans only 2, so many points tie there; that row has a negative slope and is
    // compared unreversed.
    if (s > 0) std::reverse(stored.begin(), stored.end());
    EXPECT_EQ(stored, arc) << "stored arc differs from the appended line";
  }
}

// Near a cancellation the order of the additions shows in the last bits. Each row is a bar setting where
// another grouping gives another double (checked here, so the row keeps proving something).
TEST(PlaceTangentPoint, AddsInTheGivenGroupingWhereItMatters) {
  struct Case {
    std::string name;  // the positions of ScrollBar1, 2, 3 and 4
    int p1, p2, p3, p4;
  };
  const Case cases[] = {
      {"-19, -10, -9, -27: the tangent at 8", -19, -10, -9, -27},
      {"-18, -10, 3, -32: the tangent at -8", -18, -10, 3, -32},
      {"-18, -9, 1, -23: the tangent at 8", -18, -9, 1, -23},
      {"-18, -10, 8, 13: the ordinate of P0", -18, -10, 8, 13},
      {"-18, -1, 9, 29: the ordinate of P0", -18, -1, 9, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bars " + c.name);
    PlaneState state;
    // The coefficients are set directly, without a redraw, as the constructions need only the
    // state and not the graph's points.
    state.a = graph::CoefficientA(c.p1);
    state.b = c.p2;
    state.c = c.p3;
    const double a = state.a, b = state.b, x0 = graph::Abscissa(c.p4);
    const Extended s = Slope(a, b, x0);
    const double y0 = static_cast<double>(graph_test::Ordinate(a, b, state.c, x0));
    const double atMinus8 = graph_test::TangentOrdinate(a, b, state.c, x0, s, -8);
    const double atPlus8 = graph_test::TangentOrdinate(a, b, state.c, x0, s, 8);

    // Other orders of the same additions.
    const Extended ax0x0 = (static_cast<Extended>(a) * x0) * x0, bx0 = static_cast<Extended>(b) * x0;
    // Adds c to b*x0 before a*x0*x0 joins, where the required order adds c last.
    const double y0Otherwise = static_cast<double>(ax0x0 + (bx0 + state.c));
    // Returns a figure that differs from the required one if either of two other groupings does:
    // the curve's ordinate summed before s*X is added, or that ordinate less s*x0 taken as one
    // term. If both agree with the required figure, so does the result.
    auto tangentOtherwise = [&](double X) {
      const double curveFirst = static_cast<double>(s * X + ((ax0x0 + bx0) + state.c) - s * x0);
      const double shiftFirst = static_cast<double>(s * X + (((ax0x0 + bx0) + state.c) - s * x0));
      return curveFirst != graph_test::TangentOrdinate(a, b, state.c, x0, s, X) ? curveFirst : shiftFirst;
    };
    // One differing figure of the three is enough, so each row need only tell apart the figure it
    // is named after.
    const bool telling = y0Otherwise != y0 || tangentOtherwise(-8) != atMinus8 || tangentOtherwise(8) != atPlus8;
    ASSERT_TRUE(telling) << "this row no longer tells the groupings apart";

    RecordingChart chart;
    graph::PlaceTangentPoint(state, c.p4, chart);
    EXPECT_TRUE(SameDouble(state.y0, y0)) << "y0";
    EXPECT_EQ(chart.AppendsTo(graph::kTangent),
              (std::vector<ChartCall>{Append(graph::kTangent, -8, atMinus8), Append(graph::kTangent, 8, atPlus8)}));
    // P1 is placed on P0's abscissa, so y1 must have the very bits of y0; this holds the secant's
    // ordinate to the same grouping.
    graph::ConstructSecant(state, c.p4, chart);
    EXPECT_TRUE(SameDouble(state.y1, y0)) << "y1 at the same abscissa";
  }
}

TEST(PlaceTangentPoint, TinySlopesAreZeroInDoublePrecision) {
  struct Case {
    double a, b, x0;
  };
  for (const Case& c : {Case{kA02, -1, 2.5}, Case{kAm36, 9, 1.25}}) {
    // In double, 2 * 0.2 * 2.5 rounds from 1 + 2^-54 to 1, and adding -1 leaves 0. The extended
    // product keeps the small term, which needs 55 significant bits.
    const double inDouble = (2 * c.a) * c.x0 + c.b;
    EXPECT_EQ(inDouble, 0.0) << "a " << c.a;
    EXPECT_NE(Slope(c.a, c.b, c.x0), 0) << "a " << c.a;
  }
}

// The second call starts with filled series and with x0 and y0 already in the state, so leftovers
// from the first would show as different calls.
TEST(PlaceTangentPoint, TwiceWithUnchangedBarsGivesIdenticalCallsAndText) {
  for (const TangentCase& c : kTangentCases) {
    SCOPED_TRACE("bars " + c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, Curve::Parabola, c.bars, graph::kStepThousandth, chart);
    chart.ForgetCalls();
    const std::string firstText = graph::NumberText(graph::PlaceTangentPoint(state, c.position, chart));
    const std::vector<ChartCall> firstCalls = chart.Calls();
    chart.ForgetCalls();
    const std::string secondText = graph::NumberText(graph::PlaceTangentPoint(state, c.position, chart));
    EXPECT_EQ(chart.Calls(), firstCalls);
    EXPECT_EQ(secondText, firstText);
  }
}

// No coefficient bar moved yet, the x0 bar moved away and back to 0.
TEST(PlaceTangentPoint, AtTheOriginOfAnUntouchedPlane) {
  PlaneState state;
  RecordingChart chart;
  // Position 7 sets x0 to 0.35 first, so that the return to 0 is a real move with points to clear.
  graph::PlaceTangentPoint(state, 7, chart);
  chart.ForgetCalls();
  const Extended s = graph::PlaceTangentPoint(state, 0, chart);
  // Slope 0 brings no arc calls, yet the guide still gets both its points, though they coincide at
  // the origin.
  const std::vector<ChartCall> expected = {
      Empty(graph::kP0Markers),        Empty(graph::kTangent),     Empty(graph::kP0VerticalGuide),
      Empty(graph::kArc),              Append(graph::kP0Markers, 0, 0, Label::X0),
      Append(graph::kTangent, -8, 0),  Append(graph::kTangent, 8, 0),
      Append(graph::kP0VerticalGuide, 0, 0), Append(graph::kP0VerticalGuide, 0, 0),
  };
  EXPECT_EQ(chart.Calls(), expected);
  EXPECT_EQ(graph::NumberText(s), "0");
  EXPECT_TRUE(chart.Points(graph::kGraph).empty()) << "the graph is still empty";
}

// The construction owns Series2, 3, 4 and 6; the graph and P1's other series stay as they were.
TEST(PlaceTangentPoint, LeavesTheGraphAndP1SeriesAlone) {
  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Parabola, {5, 2, 1}, graph::kStepThousandth, chart);
  // Fills P1's series and fields, so that the comparison below has something to lose.
  graph::ConstructSecant(state, 60, chart);
  const auto before = graph_test::AllContents(chart.Store());
  const PlaneState stateBefore = state;
  graph::PlaceTangentPoint(state, -30, chart);
  const auto after = graph_test::AllContents(chart.Store());
  // Indices count from 0: the construction's own Series2, 3, 4 and 6 are 1, 2, 3 and 5, which are
  // left out here.
  for (int index : {graph::kGraph, 4, 6, 7, 8, 9, 10, 11}) {
    EXPECT_EQ(after[static_cast<std::size_t>(index)], before[static_cast<std::size_t>(index)]) << "Series" << index + 1;
  }
  EXPECT_TRUE(SameDouble(state.x1, stateBefore.x1));
  EXPECT_TRUE(SameDouble(state.y1, stateBefore.y1));
  EXPECT_TRUE(SameDouble(state.k, stateBefore.k));
  EXPECT_TRUE(SameDouble(state.m, stateBefore.m));
}

TEST(PlacePointP0, MarksBothAxesAndDrawsBothGuides) {
  struct Case {
    std::string name;
    CoefficientBars bars;
    int position;
    double x0, y0;
  };
  // On the line y = b*x + c, position 20 gives x0 = 1 and y0 = 2*1 + 1 = 3, while -200 gives x0 =
  // -10 and y0 = 10 + 5 = 15.
  const Case cases[] = {
      {"ScrollBar2 at 2, ScrollBar3 at 1, ScrollBar4 at 20", {0, 2, 1}, 20, 1, 3},
      {"ScrollBar4 at 0: P0 on the y-axis at c", {0, 3, -4}, 0, 0, -4},
      {"ScrollBar4 at -200", {0, -1, 5}, -200, -10, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, Curve::Line, c.bars, graph::kStepThousandth, chart);
    graph::ConstructSecant(state, 77, chart);
    // Taken after the redraw and the secant, so that any difference later comes from placing P0
    // alone.
    const auto before = graph_test::AllContents(chart.Store());
    chart.ForgetCalls();
    graph::PlacePointP0(state, c.position, chart);
    // The order is part of the check: all three series are emptied before the first append, and
    // each guide's points must arrive in this sequence.
    const std::vector<ChartCall> expected = {
        Empty(graph::kP0Markers),
        Empty(graph::kP0GuideToXAxis),
        Empty(graph::kP0GuideToYAxis),
        Append(graph::kP0Markers, c.x0, 0, Label::X0),
        Append(graph::kP0Markers, 0, c.y0, Label::Y0),
        Append(graph::kP0GuideToXAxis, c.x0, 0),
        Append(graph::kP0GuideToXAxis, c.x0, c.y0),
        Append(graph::kP0GuideToYAxis, c.x0, c.y0),
        Append(graph::kP0GuideToYAxis, 0, c.y0),
    };
    EXPECT_EQ(chart.Calls(), expected);
    EXPECT_TRUE(SameDouble(state.x0, c.x0));
    EXPECT_TRUE(SameDouble(state.y0, c.y0));
    const auto after = graph_test::AllContents(chart.Store());
    // Index 5 is in this list, unlike in the tangent's test: placing P0 on the line must leave
    // Series6 as it was and may touch only indices 1, 2 and 3.
    for (int index : {0, 4, 5, 6, 7, 8, 9, 10, 11}) {
      EXPECT_EQ(after[static_cast<std::size_t>(index)], before[static_cast<std::size_t>(index)])
          << "Series" << index + 1;
    }
  }
}

}  // namespace
