#pragma once
// The points of every series, kept in ascending x. A new point goes after the last point whose x is
// less or equal, so equal abscissas keep their order of arrival.
//
// The tangent's arc arrives in descending x when its slope is positive, so every one of its points goes
// to the front: each row keeps free room before its first point as well as after its last, which makes
// both ends O(1) amortised, and the place in the middle is found by binary search rather than by
// stepping back.
//
// A redraw appends 20001 points at the end on every move of a bar, so that case is kept short and
// inline. Emptying keeps the room, so a series filled again as it was filled before allocates nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "graph/plot_point.h"

namespace graph {

class PointRow {
 public:
  // The room stays; the next points start at its beginning, and the first that needs room before them
  // moves the few there are to the far end.
  void Clear() {
    begin_ = end_ = 0;
    ++emptyings_;
  }
  // How many times the row has been emptied: while that and its size stay, it holds the same points.
  std::uint64_t Emptyings() const { return emptyings_; }
  void Insert(double x, double y, Label label, Color color) {
    if (end_ != buffer_.size() && (begin_ == end_ || x >= buffer_[end_ - 1].x)) {
      // Field by field into its place: a whole point built first and copied in would be read back
      // before its small fields had all landed, which stalls every append.
      PlotPoint& point = buffer_[end_++];
      point.x = x;
      point.y = y;
      point.label = label;
      point.color = color;
      return;
    }
    InsertElsewhere({x, y, label, color});
  }
  // Points in order, as Insert one by one would place them; a run in ascending x that follows the last
  // point, or one in strictly descending x before the first, is copied in at once.
  void InsertRun(std::span<const PlotPoint> points);
  std::span<const PlotPoint> Points() const { return {buffer_.data() + begin_, end_ - begin_}; }
  std::size_t Capacity() const { return buffer_.size(); }

 private:
  void InsertElsewhere(const PlotPoint& point);
  void MakeRoom(bool atFront, std::size_t needed = 1);

  std::vector<PlotPoint> buffer_;
  std::size_t begin_ = 0;  // points live in [begin_, end_)
  std::size_t end_ = 0;
  std::uint64_t emptyings_ = 0;
};

class SeriesStore : public SeriesSink {
 public:
  explicit SeriesStore(int seriesCount) : rows_(static_cast<std::size_t>(seriesCount)) {}

  void EmptySeries(int index) override { rows_.at(static_cast<std::size_t>(index)).Clear(); }
  void AppendPoint(int index, double x, double y, Label label, Color color) override {
    rows_.at(static_cast<std::size_t>(index)).Insert(x, y, label, color);
  }
  void AppendPoints(int index, std::span<const PlotPoint> points) override {
    rows_.at(static_cast<std::size_t>(index)).InsertRun(points);
  }

  int SeriesCount() const { return static_cast<int>(rows_.size()); }
  std::span<const PlotPoint> Points(int index) const { return rows_.at(static_cast<std::size_t>(index)).Points(); }
  // Points only ever join a series until it is emptied, so a series whose count of emptyings and
  // whose size are what they were holds the points it held.
  std::uint64_t Emptyings(int index) const { return rows_.at(static_cast<std::size_t>(index)).Emptyings(); }
  // Room for points, stored or not: what an emptied series keeps for its next filling.
  std::size_t Capacity(int index) const { return rows_.at(static_cast<std::size_t>(index)).Capacity(); }

 private:
  std::vector<PointRow> rows_;
};

}  // namespace graph
