// The graph model's heaviest constructions over the software extended type as WebAssembly runs them,
// in node (V8, the engine of Chromium): the same three as graph_bench, timed on the wall clock, which
// is all a wasm module has. Built by the web build only; ./lab bench runs it beside graph_bench.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "graph/tangent_point.h"

namespace {

volatile std::size_t sink = 0;  // what the constructions leave, so that none is optimised away
// Added to every input, so that the optimiser, which sees the whole program at link time, cannot fold
// a coefficient of the bench into the arithmetic as it never can a bar's position.
volatile int opaque = 0;

// The median of 15 rounds, each of as many runs as fill about 20 ms, in microseconds per run.
template <class Run>
double MedianMicroseconds(Run run) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  run();  // compiled and warm
  int runs = 1;
  for (auto start = Clock::now(); seconds(Clock::now() - start) < 0.02; ++runs) run();
  std::vector<double> rounds;
  for (int round = 0; round < 15; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) run();
    rounds.push_back(seconds(Clock::now() - start) / runs * 1e6);
  }
  std::nth_element(rounds.begin(), rounds.begin() + 7, rounds.end());
  return rounds[7];
}

double RedrawCurve() {
  graph::PlaneState plane;
  graph::SeriesStore chart(graph::kLessonSeriesCount);
  const graph::CoefficientBars bars{5 + opaque, 2 + opaque, 1 + opaque};
  return MedianMicroseconds([&] {
    graph::RedrawCurve(plane, graph::Curve::Parabola, bars, graph::kStepThousandth, chart);
    sink = sink + chart.Points(graph::kGraph).size();
  });
}

double PlaceTangentPoint(double a, double b, double c, int position) {
  graph::PlaneState plane;
  plane.a = a + opaque;
  plane.b = b + opaque;
  plane.c = c + opaque;
  graph::SeriesStore chart(graph::kLessonSeriesCount);
  return MedianMicroseconds([&] {
    graph::PlaceTangentPoint(plane, position + opaque, chart);
    sink = sink + chart.Points(graph::kArc).size();
  });
}

}  // namespace

int main() {
  std::printf("The software extended type in WebAssembly (node), medians of 15 rounds\n");
  std::printf("%-36s %12s\n", "construction", "wasm us");
  std::printf("%-36s %12.1f\n", "BM_RedrawCurveStepThousandth", RedrawCurve());
  std::printf("%-36s %12.1f\n", "BM_PlaceTangentPointLongestArc", PlaceTangentPoint(graph::CoefficientA(-18), 9, 0, 25));
  std::printf("%-36s %12.1f\n", "BM_PlaceTangentPointSteepestSlope", PlaceTangentPoint(graph::CoefficientA(20), 10, 10, 200));
  return 0;
}
