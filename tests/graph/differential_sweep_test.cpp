// The software extended type against the x87 one over every input the bars can give: both copies of
// the graph model run side by side in this program, and every double they append or store, every slope
// and its text, and the arc's point counts must agree bit for bit. The arc's own sine, cosine and arc
// tangent take the same operations in both types. Should the arc tangents ever differ in their last bit,
// the start angles may differ by one double and the points of those arcs move with them: they are
// counted and printed, and must stay within that one double.
//
// Each part spreads its runs over threads, and the comparisons of a run are made on its thread; the
// first failures are kept with the bars that gave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "graph/plane_state.h"
#include "graph/plot_point.h"
#include "graph/series_table.h"
#include "model_copy.h"

namespace {

using graph_test::ExtendedBits;
using graph_test::ModelCopy;
using graph_test::NativeCopy;
using graph_test::SoftwareCopy;

// Every call a construction makes, doubles as bits.
struct Call {
  bool empty = false;
  int index = 0;
  std::uint64_t x = 0, y = 0;
  graph::Label label = graph::Label::None;
  friend bool operator==(const Call&, const Call&) = default;
};

class CallRecorder final : public graph::SeriesSink {
 public:
  // One per thread and role, emptied for each run, so that its room is reused.
  static CallRecorder& ForThisThread(int role) {
    thread_local CallRecorder recorders[2];
    recorders[role].calls.clear();
    return recorders[role];
  }
  void EmptySeries(int index) override { calls.push_back({true, index}); }
  void AppendPoint(int index, double x, double y, graph::Label label, graph::Color) override {
    calls.push_back({false, index, std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y), label});
  }
  std::vector<Call> calls;
};

// Checks a run's calls against a recorded run as they come, without keeping them.
class CallChecker final : public graph::SeriesSink {
 public:
  explicit CallChecker(const std::vector<Call>& expected) : expected_(expected) {}
  void EmptySeries(int index) override { Check({true, index}); }
  void AppendPoint(int index, double x, double y, graph::Label label, graph::Color) override {
    Check({false, index, std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y), label});
  }
  bool Matched() const { return matched_ && next_ == expected_.size(); }

 private:
  void Check(const Call& call) {
    matched_ = matched_ && next_ < expected_.size() && expected_[next_] == call;
    ++next_;
  }
  const std::vector<Call>& expected_;
  std::size_t next_ = 0;
  bool matched_ = true;
};

template <class State>
bool SameBits(const State& a, const State& b) {
  return std::bit_cast<std::array<std::uint64_t, sizeof(State) / 8>>(a) ==
         std::bit_cast<std::array<std::uint64_t, sizeof(State) / 8>>(b);
}

// The sanitizers' build walks one input in kStride, which still takes every path of both types
// through their checks; the optimised build walks them all.
constexpr std::size_t kStride = LAB_SWEEP_STRIDE;

// Runs work(i) for i in [0, count) in steps of kStride over all threads; failures are counted, and
// the first few kept.
class Sweep {
 public:
  template <class Work>
  void Run(std::size_t count, Work work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
      for (std::size_t i = next++ * kStride; i < count; i = next++ * kStride) work(i);
    };
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 32u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) threads.emplace_back(worker);
    for (std::thread& thread : threads) thread.join();
  }

  void Fail(const std::string& what) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (++failures_ <= 20) ADD_FAILURE() << what;  // a systematic fault would otherwise print thousands
  }
  int Failures() const { return failures_; }

 private:
  std::mutex mutex_;
  int failures_ = 0;
};

std::string BarsText(std::initializer_list<int> positions) {
  std::string text = "bars";
  for (int p : positions) text += " " + std::to_string(p);
  return text;
}

const ModelCopy& native = NativeCopy();
const ModelCopy& software = SoftwareCopy();

TEST(Differential, EveryCurveGivesTheSameSamplesAndLeftovers) {
  Sweep sweep;
  std::atomic<std::size_t> samples{0};
  // tangentlab: 41 x 21 x 21 parabolas at 0.001.
  sweep.Run(41 * 21 * 21, [&](std::size_t i) {
    const int p1 = static_cast<int>(i / 441) - 20, p2 = static_cast<int>(i / 21 % 21) - 10, p3 = static_cast<int>(i % 21) - 10;
    graph::PlaneState nativeState, softwareState;
    CallRecorder& nativeCalls = CallRecorder::ForThisThread(0);
    native.redrawParabola(nativeState, p1, p2, p3, nativeCalls);
    CallChecker softwareCalls(nativeCalls.calls);
    software.redrawParabola(softwareState, p1, p2, p3, softwareCalls);
    samples += nativeCalls.calls.size();
    if (!softwareCalls.Matched()) sweep.Fail("parabola, " + BarsText({p1, p2, p3}) + ": samples differ");
    if (!SameBits(nativeState, softwareState)) sweep.Fail("parabola, " + BarsText({p1, p2, p3}) + ": state differs");
  });
  // secantlab at 0.001, slopeplot at 0.01 and 0.1: 21 x 21 lines each.
  sweep.Run(21 * 21, [&](std::size_t i) {
    const int p2 = static_cast<int>(i / 21) - 10, p3 = static_cast<int>(i % 21) - 10;
    graph::PlaneState nativeState, softwareState;
    CallRecorder nativeCalls, softwareCalls;
    native.redrawLine(nativeState, p2, p3, nativeCalls);
    software.redrawLine(softwareState, p2, p3, softwareCalls);
    if (nativeCalls.calls != softwareCalls.calls || !SameBits(nativeState, softwareState)) {
      sweep.Fail("secantlab line, " + BarsText({p2, p3}) + " differs");
    }
    for (bool tenth : {false, true}) {
      graph::LineState nativeLine, softwareLine;
      CallRecorder nativeLineCalls, softwareLineCalls;
      native.redrawSlopeplot(nativeLine, p2, p3, tenth, nativeLineCalls);
      software.redrawSlopeplot(softwareLine, p2, p3, tenth, softwareLineCalls);
      if (nativeLineCalls.calls != softwareLineCalls.calls || !SameBits(nativeLine, softwareLine)) {
        sweep.Fail("slopeplot line, " + BarsText({p2, p3}) + (tenth ? " at 0.1" : " at 0.01") + " differs");
      }
    }
  });
  const std::size_t parabolas = (41 * 21 * 21 + kStride - 1) / kStride;
  EXPECT_EQ(samples, parabolas * (2 + 20001));  // the two emptyings and the samples
  EXPECT_EQ(sweep.Failures(), 0);
}

TEST(Differential, EveryTangentGivesTheSameFiguresAndText) {
  Sweep sweep;
  sweep.Run(41 * 21 * 21, [&](std::size_t i) {
    const int p1 = static_cast<int>(i / 441) - 20, p2 = static_cast<int>(i / 21 % 21) - 10, p3 = static_cast<int>(i % 21) - 10;
    const double a = native.coefficientA(p1);
    for (int p4 = -200; p4 <= 200; ++p4) {
      if (native.tangentAt(a, p2, p3, p4) != software.tangentAt(a, p2, p3, p4)) {
        sweep.Fail("tangent, " + BarsText({p1, p2, p3, p4}) + ": ends, y0, slope or crossing differ");
      }
      // The slope does not depend on c: its text once per position of the other bars.
      if (p3 != 0) continue;
      const std::string nativeText = native.slopeText(p1, p2, p4), softwareText = software.slopeText(p1, p2, p4);
      if (nativeText != softwareText) {
        sweep.Fail("slope text, " + BarsText({p1, p2, p4}) + ": " + nativeText + " against " + softwareText);
      }
    }
  });
  EXPECT_EQ(sweep.Failures(), 0);
}

// Every pair of x0 and x bar positions, each with three of the coefficient settings in turn: two of
// secantlab's lines and one of tangentlab's parabolas (its x bar is hidden, but the construction is
// the same), P0 placed by the x0 bar; and every line with P0 as a curve redraw leaves it.
TEST(Differential, EverySecantGivesTheSameSlopeInterceptAndPoints) {
  Sweep sweep;
  auto compare = [&](graph::PlaneState nativeState, graph::PlaneState softwareState, int p5, const std::string& what) {
    CallRecorder nativeCalls, softwareCalls;
    native.constructSecant(nativeState, p5, nativeCalls);
    software.constructSecant(softwareState, p5, softwareCalls);
    if (nativeCalls.calls != softwareCalls.calls || !SameBits(nativeState, softwareState)) {
      sweep.Fail("secant, " + what + ", x bar " + std::to_string(p5) + ": k, m or the points differ");
    }
  };
  sweep.Run(401 * 401, [&](std::size_t i) {
    const int p4 = static_cast<int>(i / 401) - 200, p5 = static_cast<int>(i % 401) - 200;
    for (int turn = 0; turn < 3; ++turn) {
      const std::size_t k = i * 3 + static_cast<std::size_t>(turn);
      const int p1 = turn == 2 ? static_cast<int>(k * 13 % 41) - 20 : 0;
      const int p2 = static_cast<int>(k * 5 % 21) - 10, p3 = static_cast<int>(k * 17 / 3 % 21) - 10;
      graph::PlaneState nativeState, softwareState;
      nativeState.a = softwareState.a = native.coefficientA(p1);
      nativeState.b = softwareState.b = p2;
      nativeState.c = softwareState.c = p3;
      CallRecorder nativeCalls, softwareCalls;
      native.placePointP0(nativeState, p4, nativeCalls);
      software.placePointP0(softwareState, p4, softwareCalls);
      if (nativeCalls.calls != softwareCalls.calls || !SameBits(nativeState, softwareState)) {
        sweep.Fail("P0, " + BarsText({p1, p2, p3, p4}) + " differs");
      }
      compare(nativeState, softwareState, p5, BarsText({p1, p2, p3, p4}));
    }
  });
  sweep.Run(21 * 21, [&](std::size_t i) {
    const int p2 = static_cast<int>(i / 21) - 10, p3 = static_cast<int>(i % 21) - 10;
    graph::PlaneState nativeState, softwareState;
    CallRecorder ignored;
    native.redrawLine(nativeState, p2, p3, ignored);
    software.redrawLine(softwareState, p2, p3, ignored);
    for (int p5 = -200; p5 <= 200; ++p5) compare(nativeState, softwareState, p5, "P0 left by the redraw of " + BarsText({p2, p3}));
  });
  EXPECT_EQ(sweep.Failures(), 0);
}

long double ValueOf(const ExtendedBits& bits) {
  const long double magnitude = std::ldexp(static_cast<long double>(bits.significand), bits.exponent);
  return bits.negative ? -magnitude : magnitude;
}

// Every distinct slope the bars give: the same point count, and the same angles (first, last and all in
// between) unless the arc tangents differ; for one slope in 16, and the extremes, the same arc points.
// Where the start angles differ, every arc of that slope is compared and its differing points counted.
TEST(Differential, EverySlopeGivesTheSameArc) {
  struct Bars {
    int scrollBar1, scrollBar2, scrollBar4;
  };
  std::map<ExtendedBits, Bars> slopes;
  for (int p1 = -20; p1 <= 20; ++p1) {
    for (int p2 = -10; p2 <= 10; ++p2) {
      for (int p4 = -200; p4 <= 200; ++p4) slopes.try_emplace(native.slope(p1, p2, p4), Bars{p1, p2, p4});
    }
  }
  std::vector<Bars> runs;
  for (const auto& [slope, bars] : slopes) runs.push_back(bars);
  ASSERT_EQ(runs.size(), 82563u) << "distinct slopes";

  Sweep sweep;
  std::atomic<int> arcTangentsDiffering{0};
  std::atomic<int> startAnglesDiffering{0};
  std::atomic<std::size_t> pointsCompared{0}, pointsMoved{0}, pointsMovedDiffering{0};
  std::mutex worstMutex;
  long double worstUnits = 0;
  sweep.Run(runs.size(), [&](std::size_t i) {
    const Bars& bars = runs[i];
    const std::string where = BarsText({bars.scrollBar1, bars.scrollBar2, bars.scrollBar4});
    if (native.slope(bars.scrollBar1, bars.scrollBar2, bars.scrollBar4) !=
        software.slope(bars.scrollBar1, bars.scrollBar2, bars.scrollBar4)) {
      sweep.Fail("slope, " + where + " differs");
    }
    const graph_test::ArcAngleBits nativeAngles = native.arcAngles(bars.scrollBar1, bars.scrollBar2, bars.scrollBar4);
    const graph_test::ArcAngleBits softwareAngles = software.arcAngles(bars.scrollBar1, bars.scrollBar2, bars.scrollBar4);
    if (nativeAngles.count != softwareAngles.count) {
      sweep.Fail("arc, " + where + ": " + std::to_string(nativeAngles.count) + " points against " +
                 std::to_string(softwareAngles.count));
    }
    const bool arcTangentsDiffer = nativeAngles.arcTangent != softwareAngles.arcTangent;
    if (arcTangentsDiffer) {
      ++arcTangentsDiffering;
      const long double reference = ValueOf(nativeAngles.arcTangent);
      int exponent = 0;
      std::frexp(reference, &exponent);
      const long double units = std::fabs(ValueOf(softwareAngles.arcTangent) - reference) / std::ldexp(1.0L, exponent - 64);
      const std::lock_guard<std::mutex> lock(worstMutex);
      worstUnits = std::max(worstUnits, units);
    }
    const bool sameAngles = nativeAngles.first == softwareAngles.first && nativeAngles.last == softwareAngles.last &&
                            nativeAngles.digest == softwareAngles.digest;
    bool comparePoints = i % (16 * kStride) == 0 || i + kStride >= runs.size();
    if (!sameAngles) {
      // Only an arc tangent's last bit may move the start angle, and then by one double at most.
      const std::uint64_t apart = std::max(nativeAngles.first, softwareAngles.first) -
                                  std::min(nativeAngles.first, softwareAngles.first);
      if (!arcTangentsDiffer || apart > 1) sweep.Fail("arc, " + where + ": the angles differ");
      ++startAnglesDiffering;
      comparePoints = true;
    }
    if (!comparePoints) return;
    // The points of the arc, for every c where the angles differ, else for one c in turn.
    for (int c = -10; c <= 10; ++c) {
      if (sameAngles && c != static_cast<int>(i / (16 * kStride) % 21) - 10) continue;
      graph::PlaneState nativeState, softwareState;
      nativeState.a = softwareState.a = native.coefficientA(bars.scrollBar1);
      nativeState.b = softwareState.b = bars.scrollBar2;
      nativeState.c = softwareState.c = c;
      CallRecorder& nativeCalls = CallRecorder::ForThisThread(0);
      CallRecorder& softwareCalls = CallRecorder::ForThisThread(1);
      native.placeTangentPoint(nativeState, bars.scrollBar4, nativeCalls);
      software.placeTangentPoint(softwareState, bars.scrollBar4, softwareCalls);
      if (nativeCalls.calls.size() != softwareCalls.calls.size()) {
        sweep.Fail("tangent point, " + where + ": a different number of calls");
        continue;
      }
      for (std::size_t call = 0; call < nativeCalls.calls.size(); ++call) {
        const bool arc = !nativeCalls.calls[call].empty && nativeCalls.calls[call].index == graph::kArc;
        const bool same = nativeCalls.calls[call] == softwareCalls.calls[call];
        if (!arc) {
          if (!same) sweep.Fail("tangent point, " + where + ": call " + std::to_string(call) + " differs");
        } else if (sameAngles) {
          ++pointsCompared;
          if (!same) sweep.Fail("arc, " + where + ": the same angles give another point");
        } else {
          ++pointsMoved;
          if (!same) ++pointsMovedDiffering;
        }
      }
    }
  });
  std::printf("arc tangents differing in the last bits: %d of %zu slopes (at most %.0Lf units)\n",
              arcTangentsDiffering.load(), runs.size(), worstUnits);
  std::printf("start angles one double apart: %d slopes; of their %zu arc points (every c), %zu differ\n",
              startAnglesDiffering.load(), pointsMoved.load(), pointsMovedDiffering.load());
  std::printf("arc points compared where the angles agree: %zu, all equal unless failed above\n", pointsCompared.load());
  RecordProperty("arc_tangents_differing", arcTangentsDiffering.load());
  RecordProperty("start_angles_differing", startAnglesDiffering.load());
  RecordProperty("arc_points_differing", static_cast<int>(pointsMovedDiffering.load()));
  EXPECT_LE(worstUnits, 1) << "the arc tangent stays within one unit in the last place of x87's";
  EXPECT_EQ(sweep.Failures(), 0);
}

}  // namespace
