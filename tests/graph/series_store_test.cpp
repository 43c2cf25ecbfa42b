// The chart keeps each series in ascending x; a new point goes after the last point whose x is less or
// equal, so points with equal x keep their order of arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph/series_store.h"

namespace {

using graph::Label;
using graph::SeriesStore;

// One step of a case: append a point with abscissa x carrying `tag` as its ordinate (so equal
// abscissas stay distinguishable), or empty the series.
struct Step {
  bool empty = false;
  double x = 0;
  double tag = 0;
};
Step Add(double x, double tag) { return {false, x, tag}; }
constexpr Step kEmpty{true};

std::vector<double> Tags(const SeriesStore& store, int index) {
  std::vector<double> tags;
  for (const auto& p : store.Points(index)) tags.push_back(p.y);
  return tags;
}

struct InsertionCase {
  std::string name;
  std::vector<Step> steps;
  std::vector<double> expectedTags;  // in stored order
};

std::vector<Step> Descending(int count) {  // like the arc of a positive slope: every point to the front
  std::vector<Step> steps;
  for (int i = 0; i < count; ++i) steps.push_back(Add(count - i, count - i));
  return steps;
}
std::vector<double> OneTo(int count) {
  std::vector<double> tags;
  for (int i = 1; i <= count; ++i) tags.push_back(i);
  return tags;
}

TEST(SeriesStoreInsertion, KeepsAscendingXWithEqualXInArrivalOrder) {
  const std::vector<InsertionCase> cases = {
      {"equal x keep arrival order", {Add(1, 1), Add(1, 2), Add(1, 3)}, {1, 2, 3}},
      {"equal to the first of several goes after it", {Add(0, 1), Add(5, 2), Add(0, 3)}, {1, 3, 2}},
      {"equal x in the middle go after the last of them",
       {Add(0, 1), Add(5, 2), Add(10, 3), Add(5, 4), Add(5, 5)},
       {1, 2, 4, 5, 3}},
      {"descending appends go to the front", Descending(3142), OneTo(3142)},
      {"middle inserts", {Add(0, 0), Add(10, 10), Add(5, 5), Add(2, 2), Add(7, 7), Add(6, 6)}, {0, 2, 5, 6, 7, 10}},
      {"emptying then refilling starts afresh", {Add(1, 1), Add(2, 2), Add(3, 3), kEmpty, Add(9, 9), Add(8, 8)}, {8, 9}},
      {"emptying an empty series", {kEmpty, kEmpty, Add(4, 4)}, {4}},
      {"front, end and middle mixed",
       {Add(0, 1), Add(-1, 2), Add(1, 3), Add(-1, 4), Add(0.5, 5), Add(1, 6), Add(-2, 7), Add(0, 8)},
       {7, 2, 4, 1, 8, 5, 3, 6}},
  };
  for (const InsertionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store(2);
    for (const Step& step : c.steps) {
      if (step.empty) {
        store.EmptySeries(0);
      } else {
        store.AppendPoint(0, step.x, step.tag, Label::None, graph::kWhite);
      }
    }
    EXPECT_EQ(Tags(store, 0), c.expectedTags);
    EXPECT_TRUE(store.Points(1).empty()) << "another series received points";
  }
}

// A long pseudo-random run, with few distinct abscissas so that ties are common and growth at both ends
// and in the middle is exercised, against the plain model: a stable sort by x of the arrivals since the
// last emptying.
TEST(SeriesStoreInsertion, MatchesStableSortOverLongMixedRun) {
  std::mt19937 random(20240611);
  SeriesStore store(3);
  std::vector<std::vector<graph::PlotPoint>> model(3);
  for (int step = 0; step < 60000; ++step) {
    const int index = static_cast<int>(random() % 3);
    if (random() % 997 == 0) {
      store.EmptySeries(index);
      model[static_cast<std::size_t>(index)].clear();
      continue;
    }
    const double x = static_cast<double>(random() % 41) / 4 - 5;
    const double tag = step;
    store.AppendPoint(index, x, tag, Label::None, graph::kWhite);
    model[static_cast<std::size_t>(index)].push_back({x, tag});
  }
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE("series " + std::to_string(index));
    auto expected = model[static_cast<std::size_t>(index)];
    std::stable_sort(expected.begin(), expected.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
    std::vector<double> expectedTags;
    for (const auto& p : expected) expectedTags.push_back(p.y);
    EXPECT_EQ(Tags(store, index), expectedTags);
  }
}

// Runs handed over at once (a redraw's samples, the arc's points) are placed as one by one: runs in
// ascending x that follow the last point, runs in descending x below the first (the arc of a positive
// slope), some of either longer than the room left at their end, runs that start on the wrong side of
// that point or tie with it, runs out of order, empty runs, and single points between them, against
// the same plain model.
TEST(SeriesStoreInsertion, RunsMatchStableSortOverLongMixedRun) {
  std::mt19937 random(20261220);
  SeriesStore store(2);
  std::vector<std::vector<graph::PlotPoint>> model(2);
  std::vector<double> top(2, 0), bottom(2, 0);  // the highest and lowest x of each series so far
  double tag = 0;
  for (int step = 0; step < 4000; ++step) {
    const int index = static_cast<int>(random() % 2);
    auto& points = model[static_cast<std::size_t>(index)];
    double& high = top[static_cast<std::size_t>(index)];
    double& low = bottom[static_cast<std::size_t>(index)];
    const auto stored = [&](double x) {
      points.push_back({x, tag});
      high = std::max(high, x);
      low = std::min(low, x);
    };
    const int kind = static_cast<int>(random() % 9);
    if (kind == 0) {
      store.EmptySeries(index);
      points.clear();
      high = low = 0;
      continue;
    }
    if (kind == 1) {
      const double x = static_cast<double>(random() % 41) / 4 - 5;
      store.AppendPoint(index, x, ++tag, Label::None, graph::kWhite);
      stored(x);
      continue;
    }
    // 2, 3: ascending from the last point or from below it; 4, 5: descending from below the first
    // point or from it; the rest in any order.
    std::vector<graph::PlotPoint> run(random() % 700);
    const double quarter = static_cast<double>(random() % 3) / 4;
    double x = kind == 2 ? high + quarter : kind == 3 ? high - 1 - quarter : kind == 4 ? low - quarter : low + quarter;
    for (graph::PlotPoint& point : run) {
      const double move = static_cast<double>(random() % 3) / 4;
      x = kind <= 3 ? x + move : kind <= 5 ? x - 0.25 - move : static_cast<double>(random() % 41) / 4 - 5;
      point = {x, ++tag};
      stored(x);
    }
    store.AppendPoints(index, run);
  }
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE("series " + std::to_string(index));
    auto expected = model[static_cast<std::size_t>(index)];
    std::stable_sort(expected.begin(), expected.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
    std::vector<double> expectedTags;
    for (const auto& p : expected) expectedTags.push_back(p.y);
    EXPECT_EQ(Tags(store, index), expectedTags);
  }
}

// A series emptied and filled again, as every construction does on every move of its bar: the points
// are those of the last filling only, in ascending x, and once the room is there the fillings that
// follow reuse it. A row is only ever reallocated larger, so an unchanged capacity means no allocation;
// a redraw that reallocated its 20001 points on every event would pass every other test.
std::vector<double> Evenly(int count, double from, double step) {
  std::vector<double> xs;
  for (int i = 0; i < count; ++i) xs.push_back(from + i * step);
  return xs;
}

struct RefillCase {
  std::string name;
  std::vector<std::vector<double>> fillings;  // abscissas in order of arrival; the series is emptied before each
  std::size_t settledFrom;                    // from this filling on (0-based), the room stays as it is
};

TEST(SeriesStoreRefill, KeepsOnlyTheLastFillingAndReusesItsRoom) {
  const auto curve = Evenly(20001, -10, 0.001);
  const auto arcBelowZero = Evenly(3142, -1, 0.0005);  // a negative slope: ascending x, every point at the end
  const auto arcAboveZero = Evenly(1560, 1, -0.0005);  // a positive slope: descending x, every point to the front
  const std::vector<double> markers = {1.5, 0};        // "x0" on the x-axis, then "y0" on the y-axis before it
  const std::vector<double> mixed = {0, -1, 1, -1, 0.5, 1, -2, 0, 3, -3};
  const std::vector<RefillCase> cases = {
      {"the graph, redrawn", {curve, curve, curve, curve}, 0},
      {"an arc of negative slope, placed again", {arcBelowZero, arcBelowZero, arcBelowZero}, 0},
      {"an arc of positive slope, placed again", {arcAboveZero, arcAboveZero, arcAboveZero}, 0},
      {"the arc as the slope changes sign and back, again and again",
       {arcBelowZero, arcAboveZero, arcBelowZero, arcAboveZero, arcBelowZero, arcAboveZero}, 0},
      {"the arc as the slope changes sign, the shorter first",
       {arcAboveZero, arcBelowZero, arcAboveZero, arcBelowZero, arcAboveZero}, 1},
      {"markers, the second before the first", {markers, markers, markers}, 0},
      {"front, end and middle mixed", {mixed, mixed, mixed, mixed}, 1},
      {"a long series, then short ones", {curve, markers, arcAboveZero, mixed, arcBelowZero}, 0},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store(1);
    std::size_t settledCapacity = 0;
    for (std::size_t filling = 0; filling < c.fillings.size(); ++filling) {
      SCOPED_TRACE("filling " + std::to_string(filling));
      store.EmptySeries(0);
      const std::vector<double>& xs = c.fillings[filling];
      for (std::size_t i = 0; i < xs.size(); ++i) {
        store.AppendPoint(0, xs[i], static_cast<double>(i), Label::None, graph::kWhite);
      }

      std::vector<std::pair<double, double>> expected;
      for (std::size_t i = 0; i < xs.size(); ++i) expected.emplace_back(xs[i], static_cast<double>(i));
      std::stable_sort(expected.begin(), expected.end(),
                       [](const auto& l, const auto& r) { return l.first < r.first; });
      std::vector<std::pair<double, double>> stored;
      for (const auto& p : store.Points(0)) stored.emplace_back(p.x, p.y);
      ASSERT_EQ(stored, expected);

      if (filling == c.settledFrom) {
        settledCapacity = store.Capacity(0);
      } else if (filling > c.settledFrom) {
        EXPECT_EQ(store.Capacity(0), settledCapacity) << "the row was reallocated";
      }
    }
  }
}

TEST(SeriesStoreInsertion, KeepsLabelAndColorWithThePoint) {
  SeriesStore store(1);
  store.AppendPoint(0, 1, 0, Label::X0, graph::kWhite);
  store.AppendPoint(0, 0, 3, Label::Y0, graph::Color{1, 2, 3});
  const auto points = store.Points(0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].label, Label::Y0);
  EXPECT_EQ(points[0].color, (graph::Color{1, 2, 3}));
  EXPECT_EQ(points[1].label, Label::X0);
  EXPECT_EQ(points[1].color, graph::kWhite);
}

}  // namespace
