#pragma once
// Chart1 on a page: the series as the constructions leave them. Emptying and appending only ask the
// page for one frame; the frame paints the series as they stand.
#include "graph/plot_point.h"
#include "graph/series_store.h"

namespace web {

class Chart final : public graph::SeriesSink {
 public:
  explicit Chart(int seriesCount) : store_(seriesCount) {}

  void EmptySeries(int index) override {
    store_.EmptySeries(index);
    MarkDirty();
  }
  void AppendPoint(int index, double x, double y, graph::Label label, graph::Color color) override {
    store_.AppendPoint(index, x, y, label, color);
    if (!dirty_) MarkDirty();  // 20001 appends ask for one frame, not 20001
  }
  void AppendPoints(int index, std::span<const graph::PlotPoint> points) override {
    store_.AppendPoints(index, points);
    if (!dirty_ && !points.empty()) MarkDirty();
  }

  const graph::SeriesStore& Series() const { return store_; }
  void EmptyAll();
  // The next change asks for a frame again.
  void Painted() { dirty_ = false; }

 private:
  void MarkDirty();

  graph::SeriesStore store_;
  bool dirty_ = false;
};

}  // namespace web
