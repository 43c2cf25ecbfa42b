// The graph is re-sampled from x = -10 while x < 10, the abscissa accumulated in a double with the step
// added in extended precision; x0 and y0 are the running point and keep its leftovers.
#include "graph/curve_redraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graph/extended.h"
#include "graph/secant.h"
#include "graph/series_table.h"
#include "graph/point_p0.h"
#include "graph/tangent_point.h"
#include "recording_chart.h"

namespace {

using graph::CoefficientBars;
using graph::Curve;
using graph::Extended;
using graph::LineState;
using graph::PlaneState;
using graph_test::Append;
using graph_test::Bits;
using graph_test::ChartCall;
using graph_test::Empty;
using graph_test::RecordingChart;
using graph_test::SameDouble;

// Bit patterns let two runs be compared by one vector equality that misses nothing, not even a
// difference in the last bit of an abscissa.
std::vector<std::uint64_t> AbscissaBits(const RecordingChart& chart) {
  std::vector<std::uint64_t> bits;
  for (const auto& p : chart.Points(graph::kGraph)) bits.push_back(Bits(p.x));
  return bits;
}

// 2x is exact; the sum is formed in extended precision and rounded once, as the redraw must.
double TwoXMinusThree(double x) {
  // The cast is what lifts the product into extended precision; an int times a double would stay a
  // double.
  const Extended twoX = static_cast<Extended>(2) * x;
  return static_cast<double>(twoX - 3);
}

// What one step size must produce. The figures hold for any coefficients, since the abscissas
// depend on the step alone.
struct StepCase {
  std::string name;
  // Kept as Extended: a double field would round the step before it is ever added.
  Extended step;
  // One more than 20 / step, because the accumulated sum arrives just below 10 and passes x < 10
  // once more: at 0.001, 20000 steps lead to 9.999999999999794, which is still sampled.
  std::size_t count;
  double last;
  // The first sum that is not below 10. The loop advances x0 after each sample, so it stops one
  // step beyond the last one drawn.
  double x0After;
  std::size_t nearZeroNumber;  // 1-based: the last sample below zero
  double nearZero;
};

const StepCase kStepCases[] = {
    {"step 0.001", graph::kStepThousandth, 20001, 9.999999999999794, 10.000999999999793, 10001, -1.0260544501526251e-13},
    {"step 0.01", graph::kStepHundredth, 2001, 9.999999999999662, 10.009999999999662, 1001, -1.6889635543815892e-13},
    {"step 0.1", graph::kStepTenth, 201, 9.999999999999963, 10.099999999999962, 101, -1.8796074451651185e-14},
};

// Runs the parabola, the line and the slopeplot overload with unrelated coefficients. The
// parabola's abscissas are checked against the table, and the other two are then compared with the
// parabola's bit for bit.
TEST(CurveRedraw, SamplesTheSameAbscissasForEveryVariantAndCoefficient) {
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.name);
    PlaneState parabolaState;
    RecordingChart parabola;
    graph::RedrawCurve(parabolaState, Curve::Parabola, {20, 10, 10}, c.step, parabola);
    PlaneState lineState;
    RecordingChart line;
    graph::RedrawCurve(lineState, Curve::Line, {0, -3, 4}, c.step, line);
    LineState slopeplotState;
    RecordingChart slopeplot(graph::kSlopeplotSeriesCount);
    graph::RedrawCurve(slopeplotState, {0, 7, -7}, c.step, slopeplot);

    const auto points = parabola.Points(graph::kGraph);
    // Fatal on a mismatch, because front(), back() and the fixed indices below need a graph of the
    // full length.
    ASSERT_EQ(points.size(), c.count);
    EXPECT_TRUE(SameDouble(points.front().x, -10.0)) << "first abscissa";
    EXPECT_TRUE(SameDouble(points.back().x, c.last)) << "last abscissa";
    EXPECT_TRUE(SameDouble(parabolaState.x0, c.x0After)) << "x0 after the loop";
    EXPECT_TRUE(SameDouble(lineState.x0, c.x0After)) << "x0 after the loop, line";
    EXPECT_TRUE(SameDouble(slopeplotState.x0, c.x0After)) << "x0 after the loop, slopeplot";

    // No sample falls on x = 0: the named one is the last below it, the next the first above.
    EXPECT_TRUE(SameDouble(points[c.nearZeroNumber - 1].x, c.nearZero)) << "point no. " << c.nearZeroNumber;
    // A 1-based number used as a 0-based index names the following point: number 10001 sits at
    // index 10000, so index 10001 is point no. 10002.
    EXPECT_GT(points[c.nearZeroNumber].x, 0.0) << "point no. " << c.nearZeroNumber + 1;

    for (std::size_t i = 1; i < points.size(); ++i) {
      ASSERT_LT(points[i - 1].x, points[i].x) << "abscissas not strictly increasing at point no. " << i + 1;
    }
    EXPECT_EQ(AbscissaBits(line), AbscissaBits(parabola)) << "line variant";
    EXPECT_EQ(AbscissaBits(slopeplot), AbscissaBits(parabola)) << "slopeplot variant";
  }
}

// Adding the step in double precision gives the same counts and ends, so only the points near zero
// tell the two apart; the redraw must show the extended-precision ones.
TEST(CurveRedraw, AddsTheStepInExtendedPrecisionNotInDouble) {
  // The same decimal step rounded to double, so that the loop below is the plain double version of
  // the redraw.
  const double doubleStep = 0.001;
  std::vector<double> doubleAbscissas;
  double x = -10;
  while (x < 10) {
    // The value is stored before the step is added, as in the redraw, so x finishes as the
    // counterpart of x0 after the loop.
    doubleAbscissas.push_back(x);
    x = x + doubleStep;
  }
  ASSERT_EQ(doubleAbscissas.size(), 20001u);
  EXPECT_TRUE(SameDouble(doubleAbscissas.back(), 9.999999999999794));
  EXPECT_TRUE(SameDouble(x, 10.000999999999793));
  EXPECT_TRUE(SameDouble(doubleAbscissas[10000], -1.0259154636926837e-13)) << "double-step twin of point no. 10001";

  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Line, {0, 1, 0}, graph::kStepThousandth, chart);
  const auto points = chart.Points(graph::kGraph);
  ASSERT_EQ(points.size(), doubleAbscissas.size());
  EXPECT_TRUE(SameDouble(points[10000].x, -1.0260544501526251e-13)) << "point no. 10001";

  int differing = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Doubles lie closer together near zero, so a tiny difference in the step can survive the
    // rounding of the sum there, while further out it is rounded away. That is why the differing
    // points are expected only within 0.5 of zero.
    if (Bits(points[i].x) == Bits(doubleAbscissas[i])) continue;
    ++differing;
    EXPECT_LT(std::abs(points[i].x), 0.5) << "a difference far from zero, point no. " << i + 1;
  }
  // An exact count, so it moves if either the step constant or the rounding of the sum changes,
  // even when the ends stay the same.
  EXPECT_EQ(differing, 266);
}

// After a redraw x0 and y0 do not form a point of the curve: x0 has taken one more step, while y0
// still belongs to the last sample. For y = x they end as 10.000999999999793 and
// 9.999999999999794.
TEST(CurveRedraw, LeavesTheLastSampleOrdinateInY0) {
  struct Case {
    std::string name;
    Curve curve;
    CoefficientBars bars;
    double y0;
  };
  // The first bar is divided by 5 to give a, so 5 stands for x^2 and 20 for 4x^2; the other two
  // bars are b and c as they are.
  const Case cases[] = {
      {"secantlab y = x", Curve::Line, {0, 1, 0}, 9.999999999999794},
      {"tangentlab y = x^2", Curve::Parabola, {5, 0, 0}, 99.99999999999588},
      {"tangentlab y = 4x^2 + 10x + 10", Curve::Parabola, {20, 10, 10}, 509.99999999998147},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, c.curve, c.bars, graph::kStepThousandth, chart);
    EXPECT_TRUE(SameDouble(state.x0, 10.000999999999793));
    EXPECT_TRUE(SameDouble(state.y0, c.y0));
    EXPECT_TRUE(SameDouble(chart.Points(graph::kGraph).back().y, c.y0)) << "last sample";
  }
}

// Compares each ordinate with a function of the abscissa actually appended, so a wrong sample
// cannot hide behind correct ends.
TEST(CurveRedraw, AppendsEveryOrdinateUnclamped) {
  struct Case {
    std::string name;
    Curve curve;
    CoefficientBars bars;
    std::function<double(double)> ordinate;  // exact where these cases are checked
  };
  const Case cases[] = {
      {"all coefficients 0: the x-axis", Curve::Parabola, {0, 0, 0}, [](double) { return 0.0; }},
      {"all coefficients 0, line", Curve::Line, {0, 0, 0}, [](double) { return 0.0; }},
      {"y = x", Curve::Line, {0, 1, 0}, [](double x) { return x; }},
      {"y = x in the parabola variant", Curve::Parabola, {0, 1, 0}, [](double x) { return x; }},
      {"y = 2x - 3", Curve::Line, {0, 2, -3}, TwoXMinusThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, c.curve, c.bars, graph::kStepThousandth, chart);
    const auto points = chart.Points(graph::kGraph);
    ASSERT_EQ(points.size(), 20001u);
    for (std::size_t i = 0; i < points.size(); ++i) {
      ASSERT_TRUE(SameDouble(points[i].y, c.ordinate(points[i].x))) << "point no. " << i + 1;
    }
  }

  PlaneState state;
  RecordingChart chart;
  // At the first sample a = 20 / 5 = 4, which gives 400 - 100 + 10 = 310. The value must reach the
  // chart as it is, not cut to a visible range.
  graph::RedrawCurve(state, Curve::Parabola, {20, 10, 10}, graph::kStepThousandth, chart);
  EXPECT_TRUE(SameDouble(chart.Points(graph::kGraph).front().y, 310.0)) << "4x^2 + 10x + 10 at -10, far outside";
}

// The order of calls matters as well as the final contents: both emptyings must come before the
// first sample, or points just drawn would be lost.
TEST(CurveRedraw, EmptiesTheGraphAndP0MarkersThenAppendsOnlyToTheGraph) {
  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Parabola, {3, -2, 1}, graph::kStepThousandth, chart);
  const auto& calls = chart.Calls();
  ASSERT_EQ(calls.size(), 2u + 20001u);
  EXPECT_EQ(calls[0], Empty(graph::kGraph));
  EXPECT_EQ(calls[1], Empty(graph::kP0Markers));
  for (std::size_t i = 2; i < calls.size(); ++i) {
    // The expected call takes its coordinates from the recorded one, so this checks the kind of
    // call and its series, not the values.
    ASSERT_EQ(calls[i], Append(graph::kGraph, calls[i].x, calls[i].y)) << "call " << i + 1;
  }

  LineState line;
  RecordingChart slopeplot(graph::kSlopeplotSeriesCount);  // one series: touching another would throw
  graph::RedrawCurve(line, {0, 1, 1}, graph::kStepTenth, slopeplot);
  // One emptying instead of two: the LineState overload has no P0 markers to remove.
  ASSERT_EQ(slopeplot.Calls().size(), 1u + 201u);
  EXPECT_EQ(slopeplot.Calls()[0], Empty(graph::kGraph));
}

// The step changes the number of samples and the last abscissa, so the same line leaves a
// different y0 depending on the bar: with b = c = 10 it is 109.99999999999662 at 0.01 and
// 109.99999999999963 at 0.1.
TEST(CurveRedraw, SlopeplotStepsFollowTheBarThatMoved) {
  struct Case {
    std::string name;
    CoefficientBars bars;
    graph::Extended step;  // ScrollBar2 redraws at 0.01, ScrollBar3 at 0.1
    std::size_t count;
    double lastX;
    std::function<double(double)> ordinate;  // null: only the ends are checked
    double firstY;
    double lastY;
  };
  const Case cases[] = {
      {"ScrollBar2 to 1: y = x", {0, 1, 0}, graph::kStepHundredth, 2001, 9.999999999999662,
       [](double x) { return x; }, -10, 9.999999999999662},
      {"ScrollBar3 to 1: y = 1", {0, 0, 1}, graph::kStepTenth, 201, 9.999999999999963, [](double) { return 1.0; },
       1, 1},
      {"ScrollBar3 to -3 with ScrollBar2 at 2: y = 2x - 3", {0, 2, -3}, graph::kStepTenth, 201, 9.999999999999963,
       TwoXMinusThree, -23, 2 * 9.999999999999963 - 3},
      {"ScrollBar2 back to 0: the x-axis", {0, 0, 0}, graph::kStepHundredth, 2001, 9.999999999999662,
       [](double) { return 0.0; }, 0, 0},
      {"b = c = 10 after ScrollBar2", {0, 10, 10}, graph::kStepHundredth, 2001, 9.999999999999662, nullptr, -90,
       109.99999999999662},
      {"b = c = 10 after ScrollBar3", {0, 10, 10}, graph::kStepTenth, 201, 9.999999999999963, nullptr, -90,
       109.99999999999963},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineState state;
    RecordingChart chart(graph::kSlopeplotSeriesCount);
    graph::RedrawCurve(state, c.bars, c.step, chart);
    const auto points = chart.Points(graph::kGraph);
    ASSERT_EQ(points.size(), c.count);
    EXPECT_TRUE(SameDouble(points.front().x, -10.0));
    EXPECT_TRUE(SameDouble(points.back().x, c.lastX));
    EXPECT_TRUE(SameDouble(points.front().y, c.firstY)) << "first ordinate";
    EXPECT_TRUE(SameDouble(points.back().y, c.lastY)) << "last ordinate";
    EXPECT_TRUE(SameDouble(state.y0, c.lastY)) << "y0";
    // An empty std::function throws when called, so cases without an ordinate stop after the
    // checks of their ends.
    if (!c.ordinate) continue;
    for (std::size_t i = 0; i < points.size(); ++i) {
      ASSERT_TRUE(SameDouble(points[i].y, c.ordinate(points[i].x))) << "point no. " << i + 1;
    }
  }
}

// The second redraw begins with the leftovers of the first, x0 already past 10. It must go back to
// -10 and empty the graph, or it would add nothing or double the points.
TEST(CurveRedraw, TwiceWithUnchangedBarsGivesIdenticalContents) {
  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Parabola, {-7, 3, -9}, graph::kStepThousandth, chart);
  const auto first = graph_test::AllContents(chart.Store());
  const PlaneState firstState = state;
  graph::RedrawCurve(state, Curve::Parabola, {-7, 3, -9}, graph::kStepThousandth, chart);
  EXPECT_EQ(graph_test::AllContents(chart.Store()), first);
  EXPECT_TRUE(SameDouble(state.x0, firstState.x0));
  EXPECT_TRUE(SameDouble(state.y0, firstState.y0));
}

// The first bar is nonzero in both redraws, 20 and then -15, so an overload that converted it
// would leave 4 or -3 in a. The P0 and secant constructions in between must not touch a either.
TEST(CurveRedraw, LineVariantNeverWritesA) {
  PlaneState state;
  RecordingChart chart;
  graph::RedrawCurve(state, Curve::Line, {20, 2, 3}, graph::kStepThousandth, chart);
  graph::PlacePointP0(state, 40, chart);
  graph::ConstructSecant(state, -60, chart);
  graph::RedrawCurve(state, Curve::Line, {-15, -4, 1}, graph::kStepThousandth, chart);
  EXPECT_TRUE(SameDouble(state.a, 0.0));
}

// A coefficient bar owns only the graph (and removes the P0 markers): P0's guides, the tangent, arc and
// everything of P1 keep showing the construction made on the previous curve.
TEST(CurveRedraw, LeavesP1FieldsAndEveryOtherSeriesAsTheyWere) {
  struct Case {
    std::string name;
    Curve curve;
    bool tangent;  // tangentlab's x0 bar, or secantlab's
  };
  const Case cases[] = {{"tangentlab", Curve::Parabola, true}, {"secantlab", Curve::Line, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneState state;
    RecordingChart chart;
    graph::RedrawCurve(state, c.curve, {5, 2, 1}, graph::kStepThousandth, chart);
    graph::ConstructSecant(state, -50, chart);  // P1 first, so that tangentlab's arc then owns Series6
    if (c.tangent) {
      graph::PlaceTangentPoint(state, 30, chart);
    } else {
      graph::PlacePointP0(state, 30, chart);
    }
    // Copies taken before the second redraw, which changes the state and the chart in place.
    const PlaneState before = state;
    const auto contentsBefore = graph_test::AllContents(chart.Store());
    // Without markers on the chart beforehand, finding the series empty afterwards would prove
    // nothing.
    ASSERT_FALSE(contentsBefore[graph::kP0Markers].empty());

    graph::RedrawCurve(state, c.curve, {-7, 3, -2}, graph::kStepThousandth, chart);
    const auto contentsAfter = graph_test::AllContents(chart.Store());
    EXPECT_TRUE(contentsAfter[graph::kP0Markers].empty()) << "P0 markers are removed";
    // Starts past the graph and the P0 markers, the two series a redraw does change.
    for (int index = 2; index < graph::kLessonSeriesCount; ++index) {
      EXPECT_EQ(contentsAfter[static_cast<std::size_t>(index)], contentsBefore[static_cast<std::size_t>(index)])
          << "Series" << index + 1;
    }
    // Only the fields of P1 and the secant are compared; x0 and y0 are rewritten by the redraw as
    // its running point.
    EXPECT_TRUE(SameDouble(state.x1, before.x1)) << "x1";
    EXPECT_TRUE(SameDouble(state.y1, before.y1)) << "y1";
    EXPECT_TRUE(SameDouble(state.k, before.k)) << "k";
    EXPECT_TRUE(SameDouble(state.m, before.m)) << "m";
  }
}

}  // namespace
