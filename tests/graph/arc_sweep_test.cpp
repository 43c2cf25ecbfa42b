// Every slope the bars can produce, s = (2a)x0 + b over every position of ScrollBar1, ScrollBar2 and
// ScrollBar4, through the real construction: the arc's point count follows from s alone, every
// coordinate is finite, an s > 0 arc starts exactly on the x-axis at xc + 1, and an s < 0 arc ends just
// above it; and our own arc tangent stays within one unit in the last place of the C library's.
//
// The t sequence of the arc depends on s alone, so one run per distinct slope covers every count and
// every end angle; c moves only the centre and cycles through its range across the runs. The runs are
// spread over threads, since each computes up to 3142 sines and cosines; the checks are made afterwards
// on this thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "graph/arc_trig.h"
#include "graph/bars.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/series_table.h"
#include "graph/tangent_point.h"
#include "recording_chart.h"
#include "reference_math.h"
#include "tangent_formulas.h"

namespace {

using graph::Extended;

struct Bars {
  int scrollBar1, scrollBar2, scrollBar3, scrollBar4;
};

// Keeps what the checks need of one run instead of thousands of points.
class ArcSummary : public graph::SeriesSink {
 public:
  void EmptySeries(int) override {}
  void AppendPoint(int index, double x, double y, graph::Label, graph::Color) override {
    finite = finite && std::isfinite(x) && std::isfinite(y);
    if (index != graph::kArc) return;
    if (arcPoints == 0) first = {x, y};
    last = {x, y};
    ++arcPoints;
  }

  struct Point {
    double x = 0, y = 0;
  };
  std::size_t arcPoints = 0;
  Point first, last;
  bool finite = true;
  Extended slope = 0;
};

// The counts from the closed form, with arctan in extended precision. Across the bars' slopes
// 1000*arctan(s) stays well clear of every integer (the closest is some 8e-5 away), far beyond what
// the last bits of arctan or the drift of the accumulated t could move.
std::size_t ExpectedArcPoints(Extended s) {
  const long double angle = std::atan(graph_test::ToLongDouble(s));
  if (s > 0) return static_cast<std::size_t>(std::floor(1000 * angle)) + 1;
  if (s < 0) return static_cast<std::size_t>(std::floor(1000 * (graph_test::ToLongDouble(graph::kPi) + angle))) + 1;
  return 0;
}

TEST(ArcSweep, EverySlopeTheBarsGiveHasTheExactArc) {
  std::map<Extended, Bars> slopes;  // each distinct slope with the first bars that give it
  for (int p1 = -20; p1 <= 20; ++p1) {
    for (int p2 = -10; p2 <= 10; ++p2) {
      for (int p4 = -200; p4 <= 200; ++p4) {
        const Extended s = graph_test::Slope(graph::CoefficientA(p1), p2, graph::Abscissa(p4));
        slopes.try_emplace(s, Bars{p1, p2, 0, p4});
      }
    }
  }
  std::vector<Bars> runs;
  for (const auto& [slope, bars] : slopes) {
    runs.push_back(bars);
    runs.back().scrollBar3 = static_cast<int>(runs.size() % 21) - 10;
  }

  std::vector<ArcSummary> summaries(runs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < runs.size(); i = next++) {
      graph::PlaneState state;
      state.a = graph::CoefficientA(runs[i].scrollBar1);
      state.b = runs[i].scrollBar2;
      state.c = runs[i].scrollBar3;
      summaries[i].slope = graph::PlaceTangentPoint(state, runs[i].scrollBar4, summaries[i]);
    }
  };
  const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 32u);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < threadCount; ++t) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();

  const double sinOfStep = static_cast<double>(graph_test::LibrarySine(graph::kStepThousandth));
  int failures = 0;
  auto fail = [&](const Bars& bars, Extended s, const std::string& what) {
    if (++failures > 20) return;  // a systematic fault would otherwise print thousands of rows
    std::ostringstream row;
    row.precision(21);
    row << "bars " << bars.scrollBar1 << ", " << bars.scrollBar2 << ", " << bars.scrollBar3 << ", "
        << bars.scrollBar4 << " (s = " << graph_test::ToLongDouble(s) << "): " << what;
    ADD_FAILURE() << row.str();
  };
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Bars& bars = runs[i];
    const ArcSummary& run = summaries[i];
    const double a = graph::CoefficientA(bars.scrollBar1), b = bars.scrollBar2, c = bars.scrollBar3;
    const double x0 = graph::Abscissa(bars.scrollBar4);
    const Extended s = graph_test::Slope(a, b, x0);

    if (run.slope != s) fail(bars, s, "the construction's slope differs");
    // Our own arc tangent (the software type's) against the C library's, whichever type runs here.
    const long double apart = graph_test::UnitsApart(graph::ArcTangent(s), graph_test::LibraryArcTangent(s));
    if (apart > 1) fail(bars, s, "our arc tangent lies " + std::to_string(static_cast<double>(apart)) + " units from the library's");
    if (!run.finite) fail(bars, s, "a coordinate is not finite");
    const std::size_t expected = ExpectedArcPoints(s);
    if (run.arcPoints != expected) {
      fail(bars, s, std::to_string(run.arcPoints) + " arc points, expected " + std::to_string(expected));
      continue;
    }
    if (s > 0) {
      const double start = static_cast<double>(1 + graph_test::Crossing(a, b, c, x0, s));
      if (graph_test::Bits(run.first.x) != graph_test::Bits(start) || graph_test::Bits(run.first.y) != 0) {
        fail(bars, s, "arc starts at " + graph_test::Describe(run.first.x) + ", " + graph_test::Describe(run.first.y) +
                          " instead of (xc + 1, 0) = " + graph_test::Describe(start));
      }
    } else if (s < 0) {
      // sin is increasing there, so sin t in (0, sin 0.001) means t in (0, 0.001).
      if (!(run.last.y > 0 && run.last.y < sinOfStep)) {
        fail(bars, s, "arc ends at sin t = " + graph_test::Describe(run.last.y));
      }
    }
  }
  EXPECT_EQ(failures, 0) << "of " << runs.size() << " slopes";
}

}  // namespace
