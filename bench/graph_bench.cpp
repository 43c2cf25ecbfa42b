// The graph model's heaviest constructions, as one change event of a bar runs them.
#include <benchmark/benchmark.h>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "graph/tangent_point.h"

namespace {

// A coefficient bar's move in tangentlab: 20001 samples at step 0.001 into the chart's storage, which
// keeps its room between events as the chart does.
void BM_RedrawCurveStepThousandth(benchmark::State& state) {
  graph::PlaneState plane;
  graph::SeriesStore chart(graph::kLessonSeriesCount);
  const graph::CoefficientBars bars{5, 2, 1};
  for (auto _ : state) {
    graph::RedrawCurve(plane, graph::Curve::Parabola, bars, graph::kStepThousandth, chart);
    benchmark::DoNotOptimize(chart.Points(graph::kGraph).data());
  }
  if (chart.Points(graph::kGraph).size() != 20001) state.SkipWithError("the redraw did not give 20001 samples");
  state.SetItemsProcessed(state.iterations() * 20001);
}
BENCHMARK(BM_RedrawCurveStepThousandth);

// An x0 bar move with the coefficients already set, measuring that the arc has the expected size.
void RunPlaceTangentPoint(benchmark::State& state, double a, double b, double c, int position,
                          std::size_t arcPoints) {
  graph::PlaneState plane;
  plane.a = a;
  plane.b = b;
  plane.c = c;
  graph::SeriesStore chart(graph::kLessonSeriesCount);
  for (auto _ : state) {
    benchmark::DoNotOptimize(graph::PlaceTangentPoint(plane, position, chart));
    benchmark::DoNotOptimize(chart.Points(graph::kArc).data());
  }
  if (chart.Points(graph::kArc).size() != arcPoints) state.SkipWithError("unexpected number of arc points");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arcPoints));
}

// Slope -2^-52, just below 0: the longest arc, 3142 points.
void BM_PlaceTangentPointLongestArc(benchmark::State& state) {
  RunPlaceTangentPoint(state, graph::CoefficientA(-18), 9, 0, 25, 3142);
}
BENCHMARK(BM_PlaceTangentPointLongestArc);

// Slope 90, the steepest the bars give: 1560 points.
void BM_PlaceTangentPointSteepestSlope(benchmark::State& state) {
  RunPlaceTangentPoint(state, graph::CoefficientA(20), 10, 10, 200, 1560);
}
BENCHMARK(BM_PlaceTangentPointSteepestSlope);

}  // namespace
