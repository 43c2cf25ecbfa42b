// What a user gets through a real X server: each program from the Release build on an Xvfb of the
// benchmark's own, its first bar focused, the bars set by keys to a heavy state, then one bar stepped
// to and fro by Right and Left keys sent through XTEST, a step every 40 ms. Measured per step: the
// program's processor time over all its threads less what it spends idle, and the X server's.
//
// Each round of a program is followed in the same iteration by a round of the plain-QPainter peer
// (qpainter_peer: the same 20001-point redraw painted by QPainter), by a round of the peer with its
// chart left alone (bar_only: what Qt's own key, bar and flush machinery costs per step, the floor
// under every figure here) and by the same moves offscreen on
// the real form in this process, from the bar's change to the painted frame; the ratios of each
// iteration are therefore taken side by side, under the same load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "process_cpu.h"
#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "window/application.h"
#include "window/program_window.h"
#include "x_display.h"

namespace {

constexpr int kSteps = 100;
constexpr double kStepSpacing = 0.040;  // seconds: the program is idle again long before the next key
constexpr double kIdleWindow = 0.5;     // seconds over which the idle rate is read before every round
constexpr double kSettle = 0.4;         // after raising a window, for its repaint to be over

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

struct Keys {
  const char* key;
  int times;
  bool shift = false;
};

// The same moves on the real form in this process, offscreen: event to frame.
class Offscreen {
 public:
  virtual ~Offscreen() = default;
  // The median wall time of count moves, each from the bar's change to the chart's painted frame.
  virtual double MedianEventToFrame(int count) = 0;
};

template <class MainForm>
class OffscreenForm final : public Offscreen {
 public:
  OffscreenForm(std::vector<std::pair<int, int>> setup, int bar, int first, int second)
      : bar_(bar), first_(first), second_(second) {
    form_.ShowOverWorkArea();
    QApplication::processEvents();
    for (auto [number, position] : setup) Bar(number).SetPosition(position);
  }
  double MedianEventToFrame(int count) override {
    std::vector<double> times;
    int next = first_;
    for (int i = 0; i < count; ++i, next = next == first_ ? second_ : first_) {
      const double start = xbench::MonotonicSeconds();
      Bar(bar_).SetPosition(next);
      form_.Chart1().RenderInto(frame_);
      benchmark::DoNotOptimize(frame_.constBits());
      times.push_back(xbench::MonotonicSeconds() - start);
    }
    std::nth_element(times.begin(), times.begin() + count / 2, times.end());
    return times[static_cast<std::size_t>(count / 2)];
  }

 private:
  window::TScrollBar& Bar(int number) {
    return form_.template Part<window::TScrollBar>("ScrollBar" + std::to_string(number));
  }
  MainForm form_;
  QImage frame_{form_.Chart1().size(), QImage::Format_RGB32};
  int bar_, first_, second_;
};

struct Lesson {
  const char* program;     // the executable
  std::vector<Keys> setup; // from the first bar, focused at start, to the stepped bar in its start state
  std::function<std::unique_ptr<Offscreen>()> offscreen;
};

// y = -3.6x^2 + 9x with the tangent at x0 = 1.25 and its arc of 3142 points, the heaviest the bars
// reach; then b steps between 9 and 10 (a whole redraw), or x0 between 1.25 and 1.3 (the longest arcs).
const std::vector<Keys> kTangentlabHeavy = {{"Left", 18}, {"Tab", 1}, {"Right", 9}, {"Tab", 2}, {"Right", 25}};

Lesson TangentlabCoefficient() {
  std::vector<Keys> keys = kTangentlabHeavy;
  keys.push_back({"Tab", 2, true});
  return {LESSON_TANGENTLAB, keys, [] {
            return std::make_unique<OffscreenForm<window::ProgramWindow<tangentlab::TForm1>>>(
                std::vector<std::pair<int, int>>{{1, -18}, {2, 9}, {3, 0}, {4, 25}}, 2, 10, 9);
          }};
}

Lesson TangentlabX0() {
  return {LESSON_TANGENTLAB, kTangentlabHeavy, [] {
            return std::make_unique<OffscreenForm<window::ProgramWindow<tangentlab::TForm1>>>(
                std::vector<std::pair<int, int>>{{1, -18}, {2, 9}, {3, 0}, {4, 25}}, 4, 26, 25);
          }};
}

// y = x + 1 with P0 at -3 and P1 at 4; b steps between 1 and 2.
Lesson SecantlabCoefficient() {
  return {LESSON_SECANTLAB,
          {{"Right", 1}, {"Tab", 1}, {"Right", 1}, {"Tab", 1}, {"Left", 60}, {"Tab", 1}, {"Right", 80}, {"Tab", 3, true}},
          [] {
            return std::make_unique<OffscreenForm<window::ProgramWindow<secantlab::TForm1>>>(
                std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {4, -60}, {5, 80}}, 2, 2, 1);
          }};
}

// y = 2x - 3; b steps between 2 and 3.
Lesson SlopeplotCoefficient() {
  return {LESSON_SLOPEPLOT, {{"Right", 2}, {"Tab", 1}, {"Left", 3}, {"Tab", 1, true}}, [] {
            return std::make_unique<OffscreenForm<window::ProgramWindow<slopeplot::TForm1>>>(std::vector<std::pair<int, int>>{{3, -3}, {2, 2}},
                                                                      2, 3, 2);
          }};
}

xbench::XServer* server = nullptr;

struct Round {
  double programPerStep = 0;  // seconds of processor time
  double serverPerStep = 0;
};

// One process stepped kSteps times by Right and Left, less its idle rate and the server's.
Round Step(const xbench::Child& process) {
  if (!server->FocusWindowOf(process.Pid(), 10)) return {};
  Sleep(kSettle);
  const pid_t serverPid = server->Pid();
  double start = xbench::MonotonicSeconds();
  double programStart = xbench::ProcessCpuSeconds(process.Pid()), serverStart = xbench::ProcessCpuSeconds(serverPid);
  Sleep(kIdleWindow);
  double now = xbench::MonotonicSeconds();
  const double programIdleRate = (xbench::ProcessCpuSeconds(process.Pid()) - programStart) / (now - start);
  const double serverIdleRate = (xbench::ProcessCpuSeconds(serverPid) - serverStart) / (now - start);

  start = xbench::MonotonicSeconds();
  programStart = xbench::ProcessCpuSeconds(process.Pid());
  serverStart = xbench::ProcessCpuSeconds(serverPid);
  for (int step = 0; step < kSteps; ++step) {
    server->Type(step % 2 == 0 ? "Right" : "Left");
    const double due = start + (step + 1) * kStepSpacing;
    Sleep(due - xbench::MonotonicSeconds());
  }
  server->Sync();
  Sleep(0.2);  // the last step's frame
  now = xbench::MonotonicSeconds();
  const double elapsed = now - start;
  const double program = xbench::ProcessCpuSeconds(process.Pid()) - programStart - programIdleRate * elapsed;
  const double serverTime = xbench::ProcessCpuSeconds(serverPid) - serverStart - serverIdleRate * elapsed;
  return {program / kSteps, serverTime / kSteps};
}

void BM_OnXServer(benchmark::State& state, const Lesson& lesson, std::vector<int> cores) {
  if (server == nullptr) return state.SkipWithError("no X server");
  xbench::Child program = xbench::Start(lesson.program, {}, server->Display(), cores);
  if (!server->FocusWindowOf(program.Pid(), 20)) return state.SkipWithError("the program showed no window");
  Sleep(kSettle);
  for (const Keys& keys : lesson.setup) {
    for (int i = 0; i < keys.times; ++i) {
      server->Type(keys.key, keys.shift);
      Sleep(0.01);
    }
  }
  xbench::Child peer = xbench::Start(QPAINTER_PEER, {}, server->Display(), cores);
  if (!server->FocusWindowOf(peer.Pid(), 20)) return state.SkipWithError("the peer showed no window");
  server->Type("Right");  // its curve drawn once, b at 1: then it steps between 1 and 0
  xbench::Child bar = xbench::Start(QPAINTER_PEER, {"--bar-only"}, server->Display(), cores);
  if (!server->FocusWindowOf(bar.Pid(), 20)) return state.SkipWithError("the bar-only peer showed no window");
  const std::unique_ptr<Offscreen> offscreen = lesson.offscreen();

  for (auto _ : state) {
    const Round app = Step(program);
    const Round plain = Step(peer);
    const Round barOnly = Step(bar);
    const double eventToFrame = offscreen->MedianEventToFrame(kSteps + 1);
    if (!program.Running() || !peer.Running() || !bar.Running()) return state.SkipWithError("a process ended");
    if (app.programPerStep < 20e-6 || plain.programPerStep < 20e-6) {
      return state.SkipWithError("the keys did not reach the window");
    }
    state.SetIterationTime(app.programPerStep);
    state.counters["X_server_ms"] = app.serverPerStep * 1e3;
    state.counters["peer_ms"] = plain.programPerStep * 1e3;
    state.counters["peer_X_server_ms"] = plain.serverPerStep * 1e3;
    state.counters["bar_only_ms"] = barOnly.programPerStep * 1e3;
    state.counters["offscreen_ms"] = eventToFrame * 1e3;
    state.counters["vs_peer"] = app.programPerStep / plain.programPerStep;
    state.counters["vs_offscreen"] = app.programPerStep / eventToFrame;
  }
}

const std::vector<int> kAllCores;
const std::vector<int> kTwoCores{0, 1};

void Register(const char* name, Lesson (*lesson)(), const std::vector<int>& cores) {
  benchmark::RegisterBenchmark(name, [lesson, cores](benchmark::State& state) { BM_OnXServer(state, lesson(), cores); })
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(3)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  window::RegisterFontStandIns();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::unique_ptr<xbench::XServer> ownServer;
  try {
    ownServer = std::make_unique<xbench::XServer>();
    server = ownServer.get();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "screen_bench: %s\n", error.what());
  }
  Register("BM_OnXServer/tangentlab_coefficient", TangentlabCoefficient, kAllCores);
  Register("BM_OnXServer/tangentlab_x0", TangentlabX0, kAllCores);
  Register("BM_OnXServer/secantlab_coefficient", SecantlabCoefficient, kAllCores);
  Register("BM_OnXServer/slopeplot_coefficient", SlopeplotCoefficient, kAllCores);
  Register("BM_OnXServer/tangentlab_coefficient_two_cores", TangentlabCoefficient, kTwoCores);
  Register("BM_OnXServer/tangentlab_x0_two_cores", TangentlabX0, kTwoCores);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
