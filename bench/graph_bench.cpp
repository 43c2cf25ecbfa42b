// The graph model's heaviest constructions, as one change event of a bar runs them, over each extended
// type this build has. This file is compiled once per type (the types' copies of the model live in
// their own inline namespaces); the copy that holds main prints, where both types exist, how many
// times the native type's time the software type takes, from the medians of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "graph/tangent_point.h"
#include "interleaved.h"

#define GRAPH_BENCH_STRING(name) #name
#define GRAPH_BENCH_TYPE(name) GRAPH_BENCH_STRING(name)

namespace {

const std::string kType = GRAPH_BENCH_TYPE(GRAPH_EXTENDED_NAMESPACE);  // native_extended or software_extended

// A coefficient bar's move in tangentlab: 20001 samples at step 0.001 into the chart's storage, which
// keeps its room between events as the chart does.
void RedrawCurveStepThousandth(benchmark::State& state) {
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
void PlaceTangentPointLongestArc(benchmark::State& state) {
  RunPlaceTangentPoint(state, graph::CoefficientA(-18), 9, 0, 25, 3142);
}

// Slope 90, the steepest the bars give: 1560 points.
void PlaceTangentPointSteepestSlope(benchmark::State& state) {
  RunPlaceTangentPoint(state, graph::CoefficientA(20), 10, 10, 200, 1560);
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark(("BM_RedrawCurveStepThousandth/" + kType).c_str(), RedrawCurveStepThousandth);
  benchmark::RegisterBenchmark(("BM_PlaceTangentPointLongestArc/" + kType).c_str(), PlaceTangentPointLongestArc);
  benchmark::RegisterBenchmark(("BM_PlaceTangentPointSteepestSlope/" + kType).c_str(), PlaceTangentPointSteepestSlope);
  return true;
}();

}  // namespace

#if GRAPH_BENCH_MAIN
namespace {

// Keeps the median CPU time of every benchmark (or of its only run, without repetitions): the work is
// one thread's arithmetic, and on a shared machine its CPU time holds stiller than the wall clock.
class MedianKeeper final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }
  std::map<std::string, double> medians;  // seconds
};

}  // namespace

int main(int argc, char** argv) {
  if (!bench::InitializeInterleaved(argc, argv)) return 1;
  MedianKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  const char* names[] = {"BM_RedrawCurveStepThousandth", "BM_PlaceTangentPointLongestArc",
                         "BM_PlaceTangentPointSteepestSlope"};
  bool header = false;
  for (const std::string name : names) {
    const auto native = keeper.medians.find(name + "/native_extended");
    const auto software = keeper.medians.find(name + "/software_extended");
    if (native == keeper.medians.end() || software == keeper.medians.end()) continue;
    if (!header) {
      std::printf("\nMedians of this run (CPU time): the software extended type against the native one\n");
      std::printf("%-36s %12s %12s %10s %8s\n", "construction", "native us", "software us", "ratio", "target");
      header = true;
    }
    std::printf("%-36s %12.1f %12.1f %10.2f %8s\n", name.c_str(), native->second * 1e6, software->second * 1e6,
                software->second / native->second, name == names[0] ? "3" : "");
  }
  return 0;
}
#endif
