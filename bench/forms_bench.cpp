// From a bar's change to the chart's finished picture, on the three programs' real forms, offscreen:
// the bound handler runs through the control exactly as a user's move runs it, then the chart paints
// one whole frame. Each figure is set against the floor measured in the same run, because the machine's
// load moves every figure and only figures measured side by side compare.
//
// Each heavy event is also timed in its two parts, the handler alone and the frame alone; drags give
// painted events per second; and each program is started afresh (startup_probe) to time its first
// painted frame and read its peak memory. At the end the medians are printed once more as tables,
// the events divided by the floor's median.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "floor.h"
#include "graph/series_table.h"
#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "startup_run.h"
#include "tangentlab/form.h"
#include "window/program_window.h"
#include "window/application.h"

namespace {

// The floor of chart_bench, measured again in this run.
void BM_Floor(benchmark::State& state) { bench::MeasureFloor(state, window::kChartSize); }
BENCHMARK(BM_Floor)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A form as the program shows it, and the one image every frame is painted into.
template <class MainForm>
struct Shown {
  MainForm form;
  QImage frame{form.Chart1().size(), QImage::Format_RGB32};

  Shown() {
    form.ShowOverWorkArea();
    QApplication::processEvents();  // shown and painted once, as at start
  }
  window::TScrollBar& Bar(int number) const {
    return form.template Part<window::TScrollBar>("ScrollBar" + std::to_string(number));
  }
  std::size_t Points(int series) const { return form.Chart1().Series().Points(series).size(); }
  void Paint() {
    form.Chart1().RenderInto(frame);
    benchmark::DoNotOptimize(frame.constBits());
    benchmark::ClobberMemory();
  }
};

// What of an event the loop times: all of it, the handler alone (the construction appending into the
// chart's storage), or the frame alone (the same frames, the handler run with the clock stopped).
enum class Part { EventToFrame, Handler, Paint };

// Moves the bar to and fro between two positions, so that every iteration is a real change.
template <class MainForm>
void Alternate(benchmark::State& state, Shown<MainForm>& shown, window::TScrollBar& bar, int first, int second,
               Part part) {
  int next = first;
  for (auto _ : state) {
    if (part == Part::Paint) state.PauseTiming();
    bar.SetPosition(next);
    if (part == Part::Paint) state.ResumeTiming();
    if (part != Part::Handler) shown.Paint();
    benchmark::DoNotOptimize(shown.form.Chart1().Series().Points(graph::kGraph).data());
    next = next == first ? second : first;
  }
}

// tangentlab with the parabola y = -3.6x^2 + 9x, the tangent and guide at x0 = 1.25, and the longest
// arc, 3142 points (slope -2^-52); b moves between 9 and 10, which redraws the parabola alone.
void BM_TangentlabCoefficientMove(benchmark::State& state, Part part) {
  Shown<window::ProgramWindow<tangentlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{1, -18}, {2, 9}, {3, 0}, {4, 25}}) shown.Bar(bar).SetPosition(position);
  if (shown.Points(graph::kArc) != 3142) return state.SkipWithError("the arc is not 3142 points");
  Alternate(state, shown, shown.Bar(2), 10, 9, part);
  if (shown.Points(graph::kGraph) != 20001) state.SkipWithError("the parabola is not 20001 points");
}
BENCHMARK_CAPTURE(BM_TangentlabCoefficientMove, EventToFrame, Part::EventToFrame)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabCoefficientMove, Handler, Part::Handler)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabCoefficientMove, Paint, Part::Paint)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The heaviest x0 moves: on y = -3.6x^2 + 9x, x0 = 1.25 gives the longest arc, 3142 points, and
// x0 = 1.3 (slope -0.36) the next longest the bar reaches on that curve, 2797.
void BM_TangentlabX0Move(benchmark::State& state, Part part) {
  Shown<window::ProgramWindow<tangentlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{1, -18}, {2, 9}, {3, 0}, {4, 26}}) shown.Bar(bar).SetPosition(position);
  if (shown.Points(graph::kArc) != 2797) return state.SkipWithError("the arc at x0 = 1.3 is not 2797 points");
  Alternate(state, shown, shown.Bar(4), 25, 26, part);
  if (shown.Points(graph::kArc) != (shown.Bar(4).Position() == 25 ? 3142u : 2797u)) {
    state.SkipWithError("the arcs are not 3142 and 2797 points");
  }
}
BENCHMARK_CAPTURE(BM_TangentlabX0Move, EventToFrame, Part::EventToFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabX0Move, Handler, Part::Handler)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabX0Move, Paint, Part::Paint)->UseRealTime()->Unit(benchmark::kMicrosecond);

// secantlab: y = x + 1 with P0 at -3 and P1 at 4, the secant and its leg; b moves between 1 and 2.
void BM_SecantlabCoefficientMove(benchmark::State& state, Part part) {
  Shown<window::ProgramWindow<secantlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{2, 1}, {3, 1}, {4, -60}, {5, 80}}) shown.Bar(bar).SetPosition(position);
  Alternate(state, shown, shown.Bar(2), 2, 1, part);
  if (shown.Points(graph::kGraph) != 20001) state.SkipWithError("the line is not 20001 points");
}
BENCHMARK_CAPTURE(BM_SecantlabCoefficientMove, EventToFrame, Part::EventToFrame)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SecantlabCoefficientMove, Handler, Part::Handler)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SecantlabCoefficientMove, Paint, Part::Paint)->UseRealTime()->Unit(benchmark::kMicrosecond);

// slopeplot: y = 2x - 3 and y = 3x - 3, the slope bar's 2001 samples.
void BM_SlopeplotMove(benchmark::State& state, Part part) {
  Shown<window::ProgramWindow<slopeplot::TForm1>> shown;
  for (auto [bar, position] : {std::pair{3, -3}, {2, 2}}) shown.Bar(bar).SetPosition(position);
  Alternate(state, shown, shown.Bar(2), 3, 2, part);
  if (shown.Points(graph::kGraph) != 2001) state.SkipWithError("the line is not 2001 points");
}
BENCHMARK_CAPTURE(BM_SlopeplotMove, EventToFrame, Part::EventToFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A drag of the thumb from one end to the other and back, each position the bar reaches painted.
template <class MainForm>
void Drag(benchmark::State& state, Shown<MainForm>& shown, window::TScrollBar& bar) {
  bar.SetPosition(bar.Min());
  int step = 1;
  std::int64_t events = 0;
  for (auto _ : state) {
    const int end = step > 0 ? bar.Max() : bar.Min();
    for (int position = bar.Position() + step;; position += step) {
      bar.SetPosition(position);
      shown.Paint();
      ++events;
      if (position == end) break;
    }
    step = -step;
  }
  state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}

// The x0 bar across all 401 positions on y = -3.6x^2 + 9x: every arc length from 0 to 3142.
void BM_TangentlabDragX0(benchmark::State& state) {
  Shown<window::ProgramWindow<tangentlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{1, -18}, {2, 9}, {3, 0}}) shown.Bar(bar).SetPosition(position);
  Drag(state, shown, shown.Bar(4));
}
BENCHMARK(BM_TangentlabDragX0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The a bar across all 41 positions, each a whole redraw, with the longest arc on the plane.
void BM_TangentlabDragA(benchmark::State& state) {
  Shown<window::ProgramWindow<tangentlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{1, -18}, {2, 9}, {3, 0}, {4, 25}}) shown.Bar(bar).SetPosition(position);
  Drag(state, shown, shown.Bar(1));
}
BENCHMARK(BM_TangentlabDragA)->UseRealTime()->Unit(benchmark::kMillisecond);

// A start of the program as its own process, to its first painted frame; then the heaviest state, and
// the peak resident memory after it has been painted.
void BM_StartToFirstFrame(benchmark::State& state, const char* program) {
  for (auto _ : state) {
    const startup::Result result = startup::Run(program);
    if (!result.error.empty()) return state.SkipWithError(result.error.c_str());
    state.SetIterationTime(result.firstFrameSeconds);
    state.counters["peak_rss_MB"] = static_cast<double>(result.peakResidentKilobytes) / 1024;
    state.counters["heaviest_state_ms"] = result.heaviestFrameSeconds * 1000;
  }
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, tangentlab, "tangentlab")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, secantlab, "secantlab")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, slopeplot, "slopeplot")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Keeps the median of every benchmark (or its only run, without repetitions) for the table.
class MedianKeeper final : public benchmark::ConsoleReporter {
 public:
  struct Figure {
    double seconds = 0;  // real time per iteration
    std::map<std::string, double> counters;
    double Counter(const std::string& name) const {
      const auto found = counters.find(name);
      return found == counters.end() ? 0 : found->second;
    }
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && !(run.run_type == Run::RT_Iteration && run.repetitions <= 1)) continue;
      const std::string& args = run.run_name.args;
      Figure& figure = figures_[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
      figure.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [name, counter] : run.counters) figure.counters[name] = counter.value;
    }
  }

  const Figure* Find(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Figure> figures_;
};

void PrintFloorTable(const MedianKeeper& keeper) {
  const MedianKeeper::Figure* floor = keeper.Find("BM_Floor");
  if (floor == nullptr) return;
  std::printf("\nMedians of this run, against the floor of this run (%.1f us)\n", floor->seconds * 1e6);
  std::printf("%-44s %12s %10s %8s\n", "event to frame", "us", "x floor", "target");
  const struct {
    const char* name;
    const char* target;
  } events[] = {
      {"BM_TangentlabCoefficientMove/EventToFrame", "1.5"},
      {"BM_TangentlabCoefficientMove/Handler", ""},
      {"BM_TangentlabCoefficientMove/Paint", ""},
      {"BM_TangentlabX0Move/EventToFrame", "1.5"},
      {"BM_TangentlabX0Move/Handler", ""},
      {"BM_TangentlabX0Move/Paint", ""},
      {"BM_SecantlabCoefficientMove/EventToFrame", ""},
      {"BM_SecantlabCoefficientMove/Handler", ""},
      {"BM_SecantlabCoefficientMove/Paint", ""},
      {"BM_SlopeplotMove/EventToFrame", ""},
  };
  for (const auto& event : events) {
    if (const MedianKeeper::Figure* figure = keeper.Find(event.name)) {
      std::printf("%-44s %12.1f %10.2f %8s\n", event.name, figure->seconds * 1e6, figure->seconds / floor->seconds,
                  event.target);
    }
  }
  bool header = false;
  for (const char* name : {"BM_TangentlabDragX0", "BM_TangentlabDragA"}) {
    if (const MedianKeeper::Figure* figure = keeper.Find(name)) {
      if (!header) {
        std::printf("%-44s %12s %10s %8s\n", "drag", "events/s", "x floor", "target");
        header = true;
      }
      const double rate = figure->Counter("events_per_second");
      std::printf("%-44s %12.0f %10.2f %8s\n", name, rate, 1 / rate / floor->seconds, "2000");
    }
  }
}

void PrintStartTable(const MedianKeeper& keeper) {
  bool header = false;
  for (const char* name :
       {"BM_StartToFirstFrame/tangentlab", "BM_StartToFirstFrame/secantlab", "BM_StartToFirstFrame/slopeplot"}) {
    if (const MedianKeeper::Figure* figure = keeper.Find(name)) {
      if (!header) {
        std::printf("\nMedians of this run\n%-44s %12s %10s %8s\n", "start", "first ms", "peak MB", "target");
        header = true;
      }
      std::printf("%-44s %12.1f %10.1f %8s\n", name, figure->seconds * 1e3, figure->Counter("peak_rss_MB"),
                  "120, 40");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  window::RegisterFontStandIns();
  // The repetitions of all benchmarks in random order, unless told otherwise: the load of a shared
  // machine then falls on the floor and on the events alike, and their ratio holds still.
  std::vector<char*> arguments(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_enable_random_interleaving");
      })) {
    arguments.insert(arguments.begin() + 1, interleave);
  }
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  MedianKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  PrintFloorTable(keeper);
  PrintStartTable(keeper);
  return 0;
}
