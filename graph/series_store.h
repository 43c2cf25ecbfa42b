#pragma once
// The points of every series, kept in ascending x. A new point goes after the last point whose x is
// less or equal, so equal abscissas keep their order of arrival.
//
// The tangent's arc arrives in descending x, so every one of its points goes to the front: each row
// keeps free room before its first point as well as after its last, which makes both ends O(1)
// amortised, and the place in the middle is found by binary search rather than by stepping back.
#include <cstddef>
#include <span>
#include <vector>

#include "plot_point.h"

namespace graph {

class PointRow {
 public:
  void Clear() { begin_ = end_ = buffer_.size() / 2; }
  void Insert(const PlotPoint& point);
  std::span<const PlotPoint> Points() const { return {buffer_.data() + begin_, end_ - begin_}; }
  std::size_t Capacity() const { return buffer_.size(); }

 private:
  void Regrow(std::size_t needed);

  std::vector<PlotPoint> buffer_;
  std::size_t begin_ = 0;  // points live in [begin_, end_)
  std::size_t end_ = 0;
};

class SeriesStore : public SeriesSink {
 public:
  explicit SeriesStore(int seriesCount) : rows_(static_cast<std::size_t>(seriesCount)) {}

  void EmptySeries(int index) override { rows_.at(static_cast<std::size_t>(index)).Clear(); }
  void AppendPoint(int index, double x, double y, Label label, Color color) override {
    rows_.at(static_cast<std::size_t>(index)).Insert({x, y, label, color});
  }

  int SeriesCount() const { return static_cast<int>(rows_.size()); }
  std::span<const PlotPoint> Points(int index) const { return rows_.at(static_cast<std::size_t>(index)).Points(); }

 private:
  std::vector<PointRow> rows_;
};

}  // namespace graph
