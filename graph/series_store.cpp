#include "series_store.h"

#include <algorithm>

namespace graph {

void PointRow::Insert(const PlotPoint& point) {
  const bool atEnd = begin_ == end_ || point.x >= buffer_[end_ - 1].x;
  const bool atFront = !atEnd && point.x < buffer_[begin_].x;
  if ((atEnd && end_ == buffer_.size()) || (atFront && begin_ == 0) || (!atEnd && !atFront && end_ == buffer_.size())) {
    Regrow(end_ - begin_ + 1);
  }
  if (atEnd) {
    buffer_[end_++] = point;
  } else if (atFront) {
    buffer_[--begin_] = point;
  } else {
    // After the last point whose x is less or equal: the same place stepping back from the end finds.
    auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
    auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
    auto place = std::upper_bound(first, last, point.x, [](double x, const PlotPoint& p) { return x < p.x; });
    std::move_backward(place, last, last + 1);
    *place = point;
    ++end_;
  }
}

void PointRow::Regrow(std::size_t needed) {
  // Twice what is needed, the points centred, so that whichever end grows next has room.
  const std::size_t count = end_ - begin_;
  const std::size_t capacity = std::max<std::size_t>(16, 2 * needed);
  std::vector<PlotPoint> grown(capacity);
  const std::size_t newBegin = (capacity - count) / 2;
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), buffer_.begin() + static_cast<std::ptrdiff_t>(end_),
            grown.begin() + static_cast<std::ptrdiff_t>(newBegin));
  buffer_ = std::move(grown);
  begin_ = newBegin;
  end_ = newBegin + count;
}

}  // namespace graph
