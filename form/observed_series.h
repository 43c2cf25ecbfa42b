#pragma once
// The chart's series as the constructions leave them, watched by the front end that shows them.
// Emptying and appending only mark the series changed: the first change after a frame tells the front
// end, once, that a frame is due (20001 appends ask for one frame, not 20001), and the frame paints the
// series as they stand.
#include <span>

#include "graph/plot_point.h"
#include "graph/series_store.h"

namespace form {

class ObservedSeries : public graph::SeriesSink {
 public:
  explicit ObservedSeries(int seriesCount) : store_(seriesCount) {}

  void EmptySeries(int index) final {
    store_.EmptySeries(index);
    MarkChanged();
  }
  void AppendPoint(int index, double x, double y, graph::Label label, graph::Color color) final {
    store_.AppendPoint(index, x, y, label, color);
    // Every append but the first of a handler finds the frame already asked for: only test the flag.
    if (!changed_) MarkChanged();
  }
  void AppendPoints(int index, std::span<const graph::PlotPoint> points) final {
    store_.AppendPoints(index, points);
    if (!changed_ && !points.empty()) MarkChanged();
  }

  const graph::SeriesStore& Series() const { return store_; }
  // Every series emptied, as one change.
  void EmptyAll() {
    for (int i = 0; i < store_.SeriesCount(); ++i) store_.EmptySeries(i);
    MarkChanged();
  }
  // The frame is being painted from the series as they stand: the next change asks for another.
  void Painted() { changed_ = false; }

 protected:
  ~ObservedSeries() = default;
  // The first change since the last frame: the front end asks its toolkit for one.
  virtual void FrameDue() = 0;

 private:
  void MarkChanged() {
    if (changed_) return;
    changed_ = true;
    FrameDue();
  }

  graph::SeriesStore store_;
  bool changed_ = false;
};

}  // namespace form
