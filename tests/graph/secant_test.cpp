// A move of the x bar: P1 on the curve, its markers and guides, the secant through P0 and P1 across the
// plane and, when P1 lies higher, the horizontal leg from P0.
#include "graph/secant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/series_table.h"
#include "graph/point_p0.h"
#include "graph/tangent_point.h"
#include "recording_chart.h"

namespace {

using graph::CoefficientBars;
using graph::Curve;
using graph::Extended;
using graph::Label;
using graph::PlaneState;
using graph_test::Append;
using graph_test::ChartCall;
using graph_test::Empty;
using graph_test::RecordingChart;
using graph_test::SameDouble;

// ConstructSecant empties seven series before it appends anything, so each expected sequence
// starts with these calls in ascending order.
const std::vector<ChartCall> kEmpties = {Empty(4), Empty(5), Empty(6), Empty(7), Empty(8), Empty(9), Empty(10)};

// Keeps the appends to every series in one list, in call order. Without the leading empties an
// append's place can be counted from 0, which the leg test relies on; AppendsTo would split them
// by series.
std::vector<ChartCall> Appends(const RecordingChart& chart) {
  std::vector<ChartCall> appends;
  for (const ChartCall& call : chart.Calls()) {
    if (call.kind == ChartCall::Kind::Append) appends.push_back(call);
  }
  return appends;
}

// A default state puts P0 at (0, 0) on a curve that is zero everywhere. Bar position 40 stands for
// x1 = 40 / 20 = 2, so k = (0 - 0) / (2 - 0) = 0 and the secant runs along the axis.
TEST(ConstructSecant, FirstMoveAfterStartLiesOnTheXAxis) {
  PlaneState state;
  RecordingChart chart;
  graph::ConstructSecant(state, 40, chart);
  std::vector<ChartCall> expected = kEmpties;
  for (const ChartCall& call : {
           // Appends come in pairs: the two markers on the axes, the vertical guide from the axis
           // up to P1, the horizontal guide from P1 back to the y axis, then the secant's left and
           // right ends.
           Append(graph::kP1Markers, 2, 0, Label::X),
           Append(graph::kP1Markers, 0, 0, Label::Y),
           Append(graph::kP1VerticalGuide, 2, 0),
           Append(graph::kP1VerticalGuide, 2, 0),
           Append(graph::kP1HorizontalGuide, 2, 0),
           Append(graph::kP1HorizontalGuide, 0, 0),
           Append(graph::kSecant, -10, 0),
           Append(graph::kSecant, 10, 0),
       }) {
    expected.push_back(call);
  }
  // Comparing whole sequences also proves that nothing follows the secant: y1 equals y0, so no leg
  // is appended.
  EXPECT_EQ(chart.Calls(), expected);
  EXPECT_TRUE(SameDouble(state.x1, 2));
  EXPECT_TRUE(SameDouble(state.y1, 0));
  EXPECT_TRUE(SameDouble(state.k, 0));
  EXPECT_TRUE(SameDouble(state.m, 0));

  // Back to 0: x1 equals x0, so the tangent's slope (2*0)*0 + 0 replaces the quotient 0/0.
  graph::ConstructSecant(state, 0, chart);
  EXPECT_TRUE(SameDouble(state.k, 0)) << "k";
  EXPECT_TRUE(SameDouble(state.m, 0)) << "m";
}

// All ten calls, in the order given: y0 < y1, so the leg follows the secant.
TEST(ConstructSecant, MakesItsAppendsInOrder) {
  PlaneState state;
  RecordingChart chart;
  // The order of the setup matters: a redraw overwrites x0 and y0 with its running point, so P0
  // has to be placed after it. ForgetCalls then drops the setup's calls, leaving those of the
  // secant alone.
  graph::RedrawCurve(state, Curve::Line, {0, 1, 0}, graph::kStepThousandth, chart);
  graph::PlacePointP0(state, 20, chart);  // P0 = (1, 1)
  chart.ForgetCalls();
  graph::ConstructSecant(state, 60, chart);  // P1 = (3, 3)
  std::vector<ChartCall> expected = kEmpties;
  for (const ChartCall& call : {
           Append(4, 3, 0, Label::X),
           Append(4, 0, 3, Label::Y),
           Append(5, 3, 0),
           Append(5, 3, 3),
           Append(6, 3, 3),
           Append(6, 0, 3),
           Append(9, -10, -10),
           Append(9, 10, 10),
           Append(10, 1, 1),
           Append(10, 3, 1),
       }) {
    expected.push_back(call);
  }
  EXPECT_EQ(chart.Calls(), expected);
  EXPECT_TRUE(SameDouble(state.k, 1));
  EXPECT_TRUE(SameDouble(state.m, 0));
}

// With both bars at one position P1 is P0 bit for bit; the quotient would be 0/0, so the slope is the
// tangent's, (2a)x0 + b in extended precision.
TEST(ConstructSecant, EqualAbscissasTakeTheTangentSlope) {
  // The expected k is compared bit for bit. Coefficient bar a counts fifths (5 gives 1, -18 gives
  // -3.6); b and c are taken as they stand.
  struct Case {
    std::string name;
    Curve curve;
    CoefficientBars bars;
    int position;  // of both ScrollBar4 and ScrollBar5
    double k;
  };
  // The 2^-54 row: the double nearest 0.2 is slightly too large, so 2a * 2.5 is exactly 1 + 2^-54.
  // A 64-bit significand holds that and adding b = -1 leaves 2^-54; a double would round the
  // product to 1 and leave 0. Likewise -3.6 gives -9 - 2^-52 before b = 9 is added.
  const Case cases[] = {
      {"secantlab b = 3, c = -2: k is b", Curve::Line, {0, 3, -2}, 37, 3},
      {"secantlab b = -7, c = 5: k is b", Curve::Line, {0, -7, 5}, -113, -7},
      {"secantlab b = 0: k is b", Curve::Line, {0, 0, 6}, 150, 0},
      {"tangentlab a = 1 at x0 = 1", Curve::Parabola, {5, 0, 0}, 20, 2},
      {"tangentlab a = 0.2, b = -1 at x0 = 2.5: 2^-54, 0 in double", Curve::Parabola, {1, -1, 0}, 50, 0x1p-54},
      {"tangentlab a = -3.6, b = 9 at x0 = 1.25: -2^-52", Curve::Parabola, {-18, 9, 0}, 25, -0x1p-52},
      {"tangentlab a = 4, b = 10 at x0 = 10", Curve::Parabola, {20, 10, 10}, 200, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, c.curve, c.bars, graph::kStepThousandth, chart);
    // Each curve places P0 through its own function, but both turn the bar position into the same
    // x0 that ConstructSecant computes for x1, which makes the abscissas equal to the last bit.
    if (c.curve == Curve::Parabola) {
      graph::PlaceTangentPoint(state, c.position, chart);
    } else {
      graph::PlacePointP0(state, c.position, chart);
    }
    graph::ConstructSecant(state, c.position, chart);
    EXPECT_TRUE(SameDouble(state.x1, state.x0)) << "x1";
    EXPECT_TRUE(SameDouble(state.y1, state.y0)) << "y1";
    EXPECT_TRUE(SameDouble(state.k, c.k)) << "k";
    // A slope of 0/0 would be NaN and would carry over into the intercept, so a finite m confirms
    // that the quotient was not used.
    EXPECT_TRUE(std::isfinite(state.m)) << "m";
    EXPECT_TRUE(chart.Points(graph::kDeltaXLeg).empty()) << "no leg at equal ordinates";
  }
}

// The x0 and x positions have no value in common, so the quotient is taken in every combination
// and never the tangent's slope.
TEST(ConstructSecant, OnSecantlabsLineTheSecantIsTheLine) {
  for (int b : {-10, -3, 1, 7}) {
    for (int p0 : {-200, -31, 0, 120}) {
      for (int p1 : {-199, -5, 64, 200}) {
        PlaneState state;
        RecordingChart chart;
        graph::RedrawCurve(state, Curve::Line, {0, b, -4}, graph::kStepThousandth, chart);
        graph::PlacePointP0(state, p0, chart);
        graph::ConstructSecant(state, p1, chart);
        // The closest pair, -200 and -199, gives a run of just 0.05, which magnifies the rounding
        // of y0 and y1 twentyfold; hence a tolerance and not equality.
        EXPECT_NEAR(state.k, b, 1e-12) << "b " << b << ", x0 bar " << p0 << ", x bar " << p1;
        // Ten times wider than for k, because m = y0 - k * x0 multiplies the error of k by an x0
        // of up to 10 in magnitude.
        EXPECT_NEAR(state.m, -4, 1e-11) << "b " << b << ", x0 bar " << p0 << ", x bar " << p1;
      }
    }
  }
}

// k is rounded when stored, and m and both ends of the secant use that stored k. In each row the
// unrounded quotient would give another m (checked here, so the row keeps proving something).
TEST(ConstructSecant, BuildsTheInterceptAndEndsOnTheStoredSlope) {
  struct Case {
    std::string name;  // secantlab: ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5
    int b, c, x0Position, xPosition;
  };
  const Case cases[] = {
      {"-10, -10, -200, -156: k rounds to exactly b", -10, -10, -200, -156},
      {"-10, -10, -200, -189", -10, -10, -200, -189},
      {"-10, -10, -200, -123", -10, -10, -200, -123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, Curve::Line, {0, c.b, c.c}, graph::kStepThousandth, chart);
    graph::PlacePointP0(state, c.x0Position, chart);
    // The expected values are worked out here before ConstructSecant runs. P1 therefore comes from
    // the bar position and the line's equation, not from state, whose x1 and y1 are not yet set
    // for this move.
    const double x0 = state.x0, y0 = state.y0;
    const double x1 = graph::Abscissa(c.xPosition);
    // Product and sum stay in extended precision and are rounded once, on storing. Rounding the
    // product to double first could change the last bit of y1 and so the whole row.
    const double y1 = static_cast<double>(static_cast<Extended>(c.b) * x1 + c.c);
    const Extended rise = static_cast<Extended>(y1) - y0;
    const Extended run = static_cast<Extended>(x1) - x0;
    const Extended quotient = rise / run;
    const double k = static_cast<double>(quotient);
    // The stored k is widened again, so its rounding error is already part of m.
    const double m = static_cast<double>(y0 - static_cast<Extended>(k) * x0);
    ASSERT_NE(m, static_cast<double>(y0 - quotient * x0)) << "this row no longer tells the two apart";

    graph::ConstructSecant(state, c.xPosition, chart);
    EXPECT_TRUE(SameDouble(state.k, k)) << "k";
    EXPECT_TRUE(SameDouble(state.m, m)) << "m";
    // The ends are k * x + m with the rounded k and the rounded m. Both factors are widened first,
    // so the result is rounded once.
    const double left = static_cast<double>(static_cast<Extended>(k) * -10 + m);
    const double right = static_cast<double>(static_cast<Extended>(k) * 10 + m);
    EXPECT_EQ(chart.AppendsTo(graph::kSecant),
              (std::vector<ChartCall>{Append(graph::kSecant, -10, left), Append(graph::kSecant, 10, right)}));
  }

  // The first row in figures: the secant is the line itself.
  PlaneState state;
  // P0 = (-10, 90) and P1 lies at x = -7.8, y = 68, so k = -22 / 2.2 = -10 and m = 90 - 100 = -10.
  // The ends follow as 100 - 10 = 90 and -100 - 10 = -110.
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Line, {0, -10, -10}, graph::kStepThousandth, chart);
  graph::PlacePointP0(state, -200, chart);
  graph::ConstructSecant(state, -156, chart);
  EXPECT_TRUE(SameDouble(state.k, -10));
  EXPECT_TRUE(SameDouble(state.m, -10));
  EXPECT_EQ(chart.AppendsTo(graph::kSecant),
            (std::vector<ChartCall>{Append(graph::kSecant, -10, 90), Append(graph::kSecant, 10, -110)}));
}

// The leg only when P1 lies strictly higher, always appended from P0 to the abscissa of P1.
TEST(ConstructSecant, DrawsTheDeltaXLegOnlyWhenP1IsHigher) {
  struct Case {
    std::string name;
    CoefficientBars bars;
    int x0Position, xPosition;
    // Compared with the recorded calls, since the store sorts by ascending x: a leg running left
    // from x = 1 to x = -1 would read back in reverse there.
    std::vector<ChartCall> leg;  // as appended
  };
  const Case cases[] = {
      {"P1 higher, to the right", {0, 1, 0}, 20, 60, {Append(10, 1, 1), Append(10, 3, 1)}},
      {"P1 higher, to the left", {0, -1, 0}, 20, -20, {Append(10, 1, -1), Append(10, -1, -1)}},
      {"equal ordinates on a flat line", {0, 0, 4}, 20, 60, {}},
      {"P1 lower", {0, 1, 0}, 60, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, Curve::Line, c.bars, graph::kStepThousandth, chart);
    graph::PlacePointP0(state, c.x0Position, chart);
    const PlaneState before = state;
    chart.ForgetCalls();
    graph::ConstructSecant(state, c.xPosition, chart);
    const auto appends = Appends(chart);
    // Markers, two guides and secant make eight appends, the leg two more. This has to be an
    // ASSERT: with fewer than eight, begin() + 8 on the next line would point past the end.
    ASSERT_EQ(appends.size(), c.leg.empty() ? 8u : 10u);
    // Everything after the eighth append must be the leg, which fixes its place as last in the
    // sequence.
    EXPECT_EQ(std::vector<ChartCall>(appends.begin() + 8, appends.end()), c.leg);
    EXPECT_EQ(chart.AppendsTo(graph::kDeltaXLeg), c.leg);
    EXPECT_TRUE(SameDouble(state.x0, before.x0) && SameDouble(state.y0, before.y0)) << "P0 changed";
    EXPECT_TRUE(SameDouble(state.a, before.a) && SameDouble(state.b, before.b) && SameDouble(state.c, before.c))
        << "coefficients changed";
  }
}

// After a coefficient change x0 and y0 hold the sampler's leftover point just beyond x = 10, and the
// secant takes it as P0: slope near b far from 10, falling towards 0 as x1 nears 10.
TEST(ConstructSecant, TakesTheRedrawsLeftoverPointAsP0) {
  // The leftover point is off the line y = x: x0 has already taken one more step of 0.001, while
  // y0 still belongs to the last sample.
  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Line, {0, 1, 0}, graph::kStepThousandth, chart);
  ASSERT_TRUE(SameDouble(state.x0, 10.000999999999793));
  ASSERT_TRUE(SameDouble(state.y0, 9.999999999999794));

  // Starting from infinity lets the first position pass the comparison.
  double previousK = INFINITY;
  for (int position = -200; position <= 200; ++position) {
    SCOPED_TRACE("x bar at " + std::to_string(position));
    chart.ForgetCalls();
    graph::ConstructSecant(state, position, chart);
    // The bar reaches at most x1 = 10, short of the leftover 10.001, so the run is never zero and
    // the quotient is used throughout.
    ASSERT_NE(state.x1, state.x0);
    EXPECT_LT(state.k, previousK) << "slope does not fall as x1 nears 10";
    EXPECT_LT(state.k, 1.0);
    previousK = state.k;
    const auto leg = chart.AppendsTo(graph::kDeltaXLeg);
    // Here y1 = 10 exceeds y0 by about 2e-13, enough for the strict comparison. The leg runs
    // leftwards from x0 to 10.
    if (position == 200) {  // the only P1 above the leftover y0
      EXPECT_EQ(leg, (std::vector<ChartCall>{Append(10, 10.000999999999793, 9.999999999999794),
                                             Append(10, 10, 9.999999999999794)}));
    } else {
      EXPECT_TRUE(leg.empty());
    }
  }
  // The loop ends at position 200, where k is about 2e-13 / -0.001 = -2e-10. At x1 = -10 it is
  // about -20 / -20.001 = 0.99995, within 1e-4 of b.
  EXPECT_LT(std::abs(state.k), 1e-9) << "practically horizontal at x1 = 10";
  graph::ConstructSecant(state, -200, chart);
  EXPECT_NEAR(state.k, 1.0, 1e-4) << "near b at x1 = -10";
}

// Position 200 has to give exactly 10, not a neighbouring double, or the marker would miss the
// edge. The X marker is the first append to its series, hence front().
TEST(ConstructSecant, XBarAtTheEndsPutsTheMarkerOnTheEdge) {
  for (int position : {-200, 200}) {
    SCOPED_TRACE("x bar at " + std::to_string(position));
    PlaneState state;
    RecordingChart chart;
    graph::ConstructSecant(state, position, chart);
    const double edge = position > 0 ? 10.0 : -10.0;
    EXPECT_TRUE(SameDouble(state.x1, edge));
    EXPECT_EQ(chart.AppendsTo(graph::kP1Markers).front(), Append(graph::kP1Markers, edge, 0, Label::X));
  }
}

// A repeated move must depend on the bars, the coefficients and P0 alone, and not on the x1, y1, k
// or m the previous move left in state.
TEST(ConstructSecant, TwiceWithUnchangedBarsGivesIdenticalCalls) {
  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Parabola, {-3, 4, 2}, graph::kStepThousandth, chart);
  graph::PlaceTangentPoint(state, 33, chart);
  chart.ForgetCalls();
  graph::ConstructSecant(state, -17, chart);
  const std::vector<ChartCall> first = chart.Calls();
  const PlaneState firstState = state;
  chart.ForgetCalls();
  graph::ConstructSecant(state, -17, chart);
  EXPECT_EQ(chart.Calls(), first);
  EXPECT_TRUE(SameDouble(state.k, firstState.k) && SameDouble(state.m, firstState.m));
}

// Series8 and Series9 are only ever emptied, Series12 never touched, whatever the bars do.
TEST(Constructions, NeverFillSeries8Series9OrSeries12) {
  // The rounds take a and b through different signs, and the secant is built in three situations:
  // from the redraw's leftover point, with x1 equal to x0, and with the two apart.
  for (Curve curve : {Curve::Parabola, Curve::Line}) {
    PlaneState state;
    RecordingChart chart;
    for (int round = 0; round < 3; ++round) {
      graph::RedrawCurve(state, curve, {round * 7 - 7, 5 - round * 4, round - 1}, graph::kStepThousandth, chart);
      graph::ConstructSecant(state, 150 - round * 90, chart);
      if (curve == Curve::Parabola) {
        graph::PlaceTangentPoint(state, round * 60 - 50, chart);
      } else {
        graph::PlacePointP0(state, round * 60 - 50, chart);
      }
      graph::ConstructSecant(state, round * 60 - 50, chart);
      graph::ConstructSecant(state, 90 - round * 70, chart);
    }
    // Calls were never forgotten, so this covers the redraws and the placing of P0 as well as the
    // secants. For Series12 even an empty counts as a failure.
    for (const ChartCall& call : chart.Calls()) {
      EXPECT_FALSE(call.kind == ChartCall::Kind::Append &&
                   (call.index == graph::kSeries8 || call.index == graph::kSeries9))
          << "point appended to Series" << call.index + 1;
      EXPECT_NE(call.index, graph::kSeries12) << "Series12 touched";
    }
  }
}

}  // namespace
