#include "graph/series_store.h"

#include <algorithm>

namespace graph {

void PointRow::InsertRun(std::span<const PlotPoint> points) {
  const auto byX = [](const PlotPoint& left, const PlotPoint& right) { return left.x < right.x; };
  const bool follows = points.empty() || begin_ == end_ || points.front().x >= buffer_[end_ - 1].x;
  if (follows && std::is_sorted(points.begin(), points.end(), byX)) {
    if (buffer_.size() - end_ < points.size()) MakeRoom(false, points.size());
    std::copy(points.begin(), points.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(end_));
    end_ += points.size();
    return;
  }
  // A run in strictly descending x below the first point (the arc of a positive slope) goes to the
  // front whole: one by one, each of its points would go before the one that came before it.
  const auto notAbove = [](const PlotPoint& left, const PlotPoint& right) { return !(left.x > right.x); };
  const bool precedes = begin_ == end_ || points.front().x < buffer_[begin_].x;
  if (precedes && std::adjacent_find(points.begin(), points.end(), notAbove) == points.end()) {
    if (begin_ < points.size()) MakeRoom(true, points.size());
    begin_ -= points.size();
    std::reverse_copy(points.begin(), points.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(begin_));
    return;
  }
  for (const PlotPoint& point : points) Insert(point.x, point.y, point.label, point.color);
}

void PointRow::InsertElsewhere(const PlotPoint& point) {
  const bool atEnd = begin_ == end_ || point.x >= buffer_[end_ - 1].x;
  const bool atFront = !atEnd && point.x < buffer_[begin_].x;
  if (atFront) {
    if (begin_ == 0) MakeRoom(true);
    buffer_[--begin_] = point;
    return;
  }
  if (end_ == buffer_.size()) MakeRoom(false);
  if (atEnd) {
    buffer_[end_++] = point;
    return;
  }
  // After the last point whose x is less or equal: the same place stepping back from the end finds.
  auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
  auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
  auto place = std::upper_bound(first, last, point.x, [](double x, const PlotPoint& p) { return x < p.x; });
  std::move_backward(place, last, last + 1);
  *place = point;
  ++end_;
}

// Room at the full end. While the row is less than half full its points move within it: the other end
// keeps room for as many points as the row holds (at most half the free room) and the full end gets
// the rest, so that a series emptied and filled from the other end, like the arc when the slope changes
// sign, finds nearly all the room there. Either end then takes at least half as many new points before
// it is full again as there were points to move: O(1) amortised, with no allocation. Fuller, the row is
// replaced by one twice what is needed, the points centred. A run of needed points at once asks for room
// for all of them.
void PointRow::MakeRoom(bool atFront, std::size_t needed) {
  const std::size_t count = end_ - begin_;
  const auto from = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
  const auto to = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
  const std::size_t free = buffer_.size() - count;
  const std::size_t kept = std::min(count, free / 2);  // for the other end
  if (2 * count < buffer_.size() && free - kept >= needed) {
    const std::size_t newBegin = atFront ? free - kept : kept;
    const auto place = buffer_.begin() + static_cast<std::ptrdiff_t>(newBegin);
    if (newBegin < begin_) {
      std::move(from, to, place);
    } else {
      std::move_backward(from, to, place + static_cast<std::ptrdiff_t>(count));
    }
    begin_ = newBegin;
    end_ = newBegin + count;
    return;
  }
  const std::size_t capacity = std::max<std::size_t>(16, 2 * (count + needed));
  std::vector<PlotPoint> grown(capacity);
  const std::size_t newBegin = (capacity - count) / 2;
  std::copy(from, to, grown.begin() + static_cast<std::ptrdiff_t>(newBegin));
  buffer_ = std::move(grown);
  begin_ = newBegin;
  end_ = newBegin + count;
}

}  // namespace graph
