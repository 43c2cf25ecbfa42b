#pragma once
// A stand-in for the chart that remembers every call a construction makes, in order, and also hands
// each call on to a real SeriesStore, so one run shows both the order of the calls and what the
// series hold afterwards.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "graph/plot_point.h"
#include "graph/series_store.h"
#include "graph/series_table.h"

namespace graph_test {

inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The shortest round-trip decimal is what the figures are written in; the hex form shows the last bits.
inline std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

// Bit-for-bit equality of doubles, with both values readable in the failure message.
inline ::testing::AssertionResult SameDouble(double actual, double expected) {
  if (Bits(actual) == Bits(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << Describe(actual) << ", expected " << Describe(expected);
}

struct ChartCall {
  enum class Kind { Empty, Append };
  Kind kind = Kind::Append;
  int index = 0;
  double x = 0;
  double y = 0;
  graph::Label label = graph::Label::None;
  graph::Color color = graph::kWhite;

  // Coordinates compare bit for bit: -0 is not 0 here, and a NaN never matches.
  friend bool operator==(const ChartCall& l, const ChartCall& r) {
    if (l.kind != r.kind || l.index != r.index) return false;
    if (l.kind == Kind::Empty) return true;
    return Bits(l.x) == Bits(r.x) && Bits(l.y) == Bits(r.y) && l.label == r.label && l.color == r.color;
  }

  friend void PrintTo(const ChartCall& call, std::ostream* out) {
    if (call.kind == Kind::Empty) {
      *out << "empty " << call.index;
      return;
    }
    char color[16];
    std::snprintf(color, sizeof color, "%02X%02X%02X", call.color.red, call.color.green, call.color.blue);
    *out << "append " << call.index << " " << Describe(call.x) << " " << Describe(call.y) << " \""
         << graph::LabelText(call.label) << "\" " << color;
  }
};

inline ChartCall Empty(int index) { return {ChartCall::Kind::Empty, index}; }
inline ChartCall Append(int index, double x, double y, graph::Label label = graph::Label::None,
                        graph::Color color = graph::kWhite) {
  return {ChartCall::Kind::Append, index, x, y, label, color};
}

class RecordingChart : public graph::SeriesSink {
 public:
  explicit RecordingChart(int seriesCount = graph::kLessonSeriesCount) : store_(seriesCount) {}

  void EmptySeries(int index) override {
    calls_.push_back(Empty(index));
    store_.EmptySeries(index);
  }
  void AppendPoint(int index, double x, double y, graph::Label label, graph::Color color) override {
    calls_.push_back(Append(index, x, y, label, color));
    store_.AppendPoint(index, x, y, label, color);
  }

  const std::vector<ChartCall>& Calls() const { return calls_; }
  void ForgetCalls() { calls_.clear(); }  // the series keep their points

  // The appends to one series, in the order they were made.
  std::vector<ChartCall> AppendsTo(int index) const {
    std::vector<ChartCall> appends;
    for (const ChartCall& call : calls_) {
      if (call.kind == ChartCall::Kind::Append && call.index == index) appends.push_back(call);
    }
    return appends;
  }

  // What series `index` holds now, in stored (ascending x) order.
  std::span<const graph::PlotPoint> Points(int index) const { return store_.Points(index); }
  const graph::SeriesStore& Store() const { return store_; }

 private:
  std::vector<ChartCall> calls_;
  graph::SeriesStore store_;
};

// A series' stored points as calls, so whole series compare and print like call sequences.
inline std::vector<ChartCall> Contents(const graph::SeriesStore& store, int index) {
  std::vector<ChartCall> points;
  for (const graph::PlotPoint& p : store.Points(index)) points.push_back(Append(index, p.x, p.y, p.label, p.color));
  return points;
}

inline std::vector<std::vector<ChartCall>> AllContents(const graph::SeriesStore& store) {
  std::vector<std::vector<ChartCall>> all;
  for (int index = 0; index < store.SeriesCount(); ++index) all.push_back(Contents(store, index));
  return all;
}

}  // namespace graph_test
