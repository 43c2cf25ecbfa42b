// From a bar's change to the chart's finished picture, on the three programs' real forms, offscreen:
// the bound handler runs through the control exactly as a user's move runs it, then the chart paints
// one whole frame. Every event is timed right after the floor, in the same iteration, and x_floor is
// the events' time over the floor's: a busy machine slows both alike, where figures measured one
// after the other would each meet another load. Targets: a coefficient move and the heaviest x0 move
// at most 1.5 x the floor, a drag at least 2000 events a second.
//
// Each heavy event is also timed in its two parts, the handler alone and the frame alone; drags give
// painted events per second; and each program is started afresh (startup_probe) to time its first
// painted frame and read its peak memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "floor.h"
#include "graph/series_table.h"
#include "interleaved.h"
#include "lesson_forms.h"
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

// The floor, then the event, in every iteration: the benchmark's time is the event's, floor_us the
// floor's mean and x_floor the events' total over the floor's.
class AgainstTheFloor {
 public:
  explicit AgainstTheFloor(benchmark::State& state) : state_(state) {}
  ~AgainstTheFloor() {
    if (floorSeconds_ <= 0 || events_ == 0) return;
    state_.counters["floor_us"] = floorSeconds_ * 1e6 / static_cast<double>(rounds_);
    state_.counters["x_floor"] = eventSeconds_ / floorSeconds_ * static_cast<double>(rounds_) / static_cast<double>(events_);
    state_.counters["events_per_second"] = static_cast<double>(events_) / eventSeconds_;
  }

  // One iteration: the floor, then what `event` does (its `events` events), each timed alone;
  // untimed, run outside both clocks, for what the figure leaves out.
  template <class Event>
  void Time(Event&& event, std::int64_t events = 1) {
    const auto start = Clock::now();
    floor_.Run();
    const auto floorEnd = Clock::now();
    event();
    const auto end = Clock::now();
    const double eventSeconds = std::chrono::duration<double>(end - floorEnd).count();
    floorSeconds_ += std::chrono::duration<double>(floorEnd - start).count();
    eventSeconds_ += eventSeconds;
    events_ += events;
    ++rounds_;
    state_.SetIterationTime(eventSeconds);
  }

 private:
  using Clock = std::chrono::steady_clock;
  benchmark::State& state_;
  bench::Floor floor_{window::kChartSize};
  double floorSeconds_ = 0, eventSeconds_ = 0;
  std::int64_t events_ = 0, rounds_ = 0;
};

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
  AgainstTheFloor timed(state);
  int next = first;
  for (auto _ : state) {
    if (part == Part::Paint) bar.SetPosition(next);
    timed.Time([&] {
      if (part != Part::Paint) bar.SetPosition(next);
      if (part != Part::Handler) shown.Paint();
    });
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
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabCoefficientMove, Handler, Part::Handler)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabCoefficientMove, Paint, Part::Paint)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
BENCHMARK_CAPTURE(BM_TangentlabX0Move, EventToFrame, Part::EventToFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabX0Move, Handler, Part::Handler)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TangentlabX0Move, Paint, Part::Paint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// secantlab: y = x + 1 with P0 at -3 and P1 at 4, the secant and its leg; b moves between 1 and 2.
void BM_SecantlabCoefficientMove(benchmark::State& state, Part part) {
  Shown<window::ProgramWindow<secantlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{2, 1}, {3, 1}, {4, -60}, {5, 80}}) shown.Bar(bar).SetPosition(position);
  Alternate(state, shown, shown.Bar(2), 2, 1, part);
  if (shown.Points(graph::kGraph) != 20001) state.SkipWithError("the line is not 20001 points");
}
BENCHMARK_CAPTURE(BM_SecantlabCoefficientMove, EventToFrame, Part::EventToFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SecantlabCoefficientMove, Handler, Part::Handler)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SecantlabCoefficientMove, Paint, Part::Paint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// slopeplot: y = 2x - 3 and y = 3x - 3, the slope bar's 2001 samples.
void BM_SlopeplotMove(benchmark::State& state, Part part) {
  Shown<window::ProgramWindow<slopeplot::TForm1>> shown;
  for (auto [bar, position] : {std::pair{3, -3}, {2, 2}}) shown.Bar(bar).SetPosition(position);
  Alternate(state, shown, shown.Bar(2), 3, 2, part);
  if (shown.Points(graph::kGraph) != 2001) state.SkipWithError("the line is not 2001 points");
}
BENCHMARK_CAPTURE(BM_SlopeplotMove, EventToFrame, Part::EventToFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A drag of the thumb from one end to the other and back, each position the bar reaches painted.
template <class MainForm>
void Drag(benchmark::State& state, Shown<MainForm>& shown, window::TScrollBar& bar) {
  bar.SetPosition(bar.Min());
  AgainstTheFloor timed(state);
  int step = 1;
  for (auto _ : state) {
    const int end = step > 0 ? bar.Max() : bar.Min();
    const std::int64_t events = std::abs(end - bar.Position());
    timed.Time(
        [&] {
          for (int position = bar.Position() + step;; position += step) {
            bar.SetPosition(position);
            shown.Paint();
            if (position == end) break;
          }
        },
        events);
    step = -step;
  }
}

// The x0 bar across all 401 positions on y = -3.6x^2 + 9x: every arc length from 0 to 3142.
void BM_TangentlabDragX0(benchmark::State& state) {
  Shown<window::ProgramWindow<tangentlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{1, -18}, {2, 9}, {3, 0}}) shown.Bar(bar).SetPosition(position);
  Drag(state, shown, shown.Bar(4));
}
BENCHMARK(BM_TangentlabDragX0)->UseManualTime()->Unit(benchmark::kMillisecond);

// The a bar across all 41 positions, each a whole redraw, with the longest arc on the plane.
void BM_TangentlabDragA(benchmark::State& state) {
  Shown<window::ProgramWindow<tangentlab::TForm1>> shown;
  for (auto [bar, position] : {std::pair{1, -18}, {2, 9}, {3, 0}, {4, 25}}) shown.Bar(bar).SetPosition(position);
  Drag(state, shown, shown.Bar(1));
}
BENCHMARK(BM_TangentlabDragA)->UseManualTime()->Unit(benchmark::kMillisecond);

// A start of the program as its own process, to its first painted frame; then the heaviest state, and
// the peak resident memory after it has been painted.
void BM_StartToFirstFrame(benchmark::State& state, const std::string& program) {
  for (auto _ : state) {
    const startup::Result result = startup::Run(program.c_str());
    if (!result.error.empty()) return state.SkipWithError(result.error.c_str());
    state.SetIterationTime(result.firstFrameSeconds);
    state.counters["peak_rss_MB"] = static_cast<double>(result.peakResidentKilobytes) / 1024;
    state.counters["heaviest_state_ms"] = result.heaviestFrameSeconds * 1000;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  window::RegisterFontStandIns();
  for (const lesson_forms::LessonForm& lesson : lesson_forms::All()) {
    const std::string name(lesson.lesson.name);
    benchmark::RegisterBenchmark(("BM_StartToFirstFrame/" + name).c_str(), BM_StartToFirstFrame, name)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  if (!bench::InitializeInterleaved(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
