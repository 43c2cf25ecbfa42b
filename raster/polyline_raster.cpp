#include "raster/polyline_raster.h"

// SSE2 tests x and y of a point at once; elsewhere (arm64), or when LAB_PORTABLE_POLYLINE asks for it
// so that x86-64 can test that form too, the same comparisons run one coordinate after the other.
#if defined(__SSE2__) && !defined(LAB_PORTABLE_POLYLINE)
#define LAB_POLYLINE_SSE2 1
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace raster {

void DrawEverySegment(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points) {
  if (points.size() < 2) return;
  DevicePoint from = map(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const DevicePoint to = map(points[i].x, points[i].y);
    DrawSegment(canvas, from, to, canvas.Of(points[i].color));
    from = to;
  }
}

namespace {

// Which edges of the clip box (closed, as clipping sees it) a point lies beyond; 0 inside. Written so
// that a NaN lies beyond all four, which, like clipping, draws nothing.
enum Edge : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

struct Edges {
  double left, right, top, bottom;
  unsigned Beyond(DevicePoint p) const {
    return static_cast<unsigned>(!(p.x >= left)) * kLeft | static_cast<unsigned>(!(p.x <= right)) * kRight |
           static_cast<unsigned>(!(p.y >= top)) * kTop | static_cast<unsigned>(!(p.y <= bottom)) * kBottom;
  }
};

// Plane coordinates past which a point is beyond an edge for sure: the edge's own plane coordinate
// moved outwards by a margin far above what rounding in the mapping can shift a point by.
struct SurelyBeyond {
  double aboveTop, belowBottom, rightOfRight, leftOfLeft;
  SurelyBeyond(const PlaneMapping& map, const Edges& edges)
      : aboveTop(Outwards((map.zeroY - edges.top) / map.unitY, 1)),
        belowBottom(Outwards((map.zeroY - edges.bottom) / map.unitY, -1)),
        rightOfRight(Outwards((edges.right - map.zeroX) / map.unitX, 1)),
        leftOfLeft(Outwards((edges.left - map.zeroX) / map.unitX, -1)) {}
  static double Outwards(double v, double direction) { return v + direction * (std::fabs(v) * 1e-9 + 1e-9); }
};

// The positions where a point can go without anything happening: x in [xLow, xHigh), y in [yLow, yHigh).
// Tested on x and y at once in the two lanes of an SSE2 register, the plane point mapped there as
// PlaneMapping maps it: zeroY + y * -unitY is zeroY - y * unitY to the last bit.
#if LAB_POLYLINE_SSE2
class Quiet {
 public:
  Quiet(const PlaneMapping& map, double xLow, double xHigh, double yLow, double yHigh)
      : zero_(_mm_set_pd(map.zeroY, map.zeroX)),
        unit_(_mm_set_pd(-map.unitY, map.unitX)),
        low_(_mm_set_pd(yLow, xLow)),
        high_(_mm_set_pd(yHigh, xHigh)) {}
  bool Holds(const graph::PlotPoint& point) const {
    const __m128d at = _mm_add_pd(zero_, _mm_mul_pd(_mm_loadu_pd(&point.x), unit_));
    return _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(at, low_), _mm_cmplt_pd(at, high_))) == 3;
  }

 private:
  __m128d zero_, unit_, low_, high_;
};
#else
// The same box, one coordinate after the other: the same roundings, so the same answers, NaN included.
class Quiet {
 public:
  Quiet(const PlaneMapping& map, double xLow, double xHigh, double yLow, double yHigh)
      : map_(map), xLow_(xLow), xHigh_(xHigh), yLow_(yLow), yHigh_(yHigh) {}
  bool Holds(const graph::PlotPoint& point) const {
    const DevicePoint at = map_(point.x, point.y);
    return at.x >= xLow_ && at.x < xHigh_ && at.y >= yLow_ && at.y < yHigh_;
  }

 private:
  PlaneMapping map_;
  double xLow_, xHigh_, yLow_, yHigh_;
};
#endif
static_assert(offsetof(graph::PlotPoint, y) == offsetof(graph::PlotPoint, x) + sizeof(double));

// Why the shortcut is exact. Call Floor(x + bias) of a point inside the clip box its cell (bias as in
// the canvas: 0 for lines 1 pixel wide, so the cell is the pixel column). When both ends of a segment
// lie inside the clip box, clipping leaves them as they are; when they also have the same cell:
// - a y-major segment sets, in every row whose centre it passes, the columns [cell, cell + lineWidth):
//   the primitive's x at that row is held between the ends, and floor is monotone, so it falls into
//   the same cell. Its rows are [CentreBoundary(upper y), CentreBoundary(lower y)), so consecutive
//   such segments give rows that join up, and the pixels of a whole run are a few spans of rows.
// - an x-major segment sets pixels only where it passes the centre of a column, at most once in a
//   cell; there the primitive's own column code runs, with the same arguments.
// - a segment that passes no pixel centre on either axis sets nothing.
// A segment whose ends lie both beyond the same edge sets nothing either, so a run of points beyond
// one edge (a steep curve above the plot area, an arc far to the right) is passed over testing that
// one coordinate. Every other segment goes to the primitive itself. All of a span's pixels have one
// color, and the span is set before anything of another color is, so a pixel that several segments
// set ends with the color of the last of them, as when the segments are drawn one by one.
//
// Most points of a visible curve pass no centre and stay in their cell: they are recognised by four
// comparisons against the Quiet box, with no rounding to integers. That box is exact because, for a
// double v >= 1 (below 2^51) and an integer r, v + 0.5 rounds to at least r exactly when v >= r - 0.5,
// and v + bias is exact (bias is 0 or a negative multiple of 0.5 no larger than v in size): so the
// boundaries that the rounding draws are the half-integers themselves. A clip box whose left and top
// edges lie at 1 or more, and at half a line's width or more, gives every point inside it that property.
class Polyline {
 public:
  static bool Fits(const Canvas& canvas) {
    const int least = std::max(1, (canvas.lineWidth + 1) / 2);
    const int most = 1 << 30;
    return canvas.clip.left >= least && canvas.clip.top >= least && canvas.clip.right < most &&
           canvas.clip.bottom < most;
  }

  Polyline(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points)
      : canvas_(canvas),
        map_(map),
        points_(points),
        edges_{static_cast<double>(canvas.clip.left), static_cast<double>(canvas.clip.right),
               static_cast<double>(canvas.clip.top), static_cast<double>(canvas.clip.bottom)},
        surely_(map, edges_),
        bias_(canvas.Bias()),
        pastRight_(std::nextafter(edges_.right, std::numeric_limits<double>::infinity())),
        pastBottom_(std::nextafter(edges_.bottom, std::numeric_limits<double>::infinity())),
        lastColor_(points[1].color),
        color_(canvas.Of(lastColor_)) {}

  void Draw() {
    MoveTo(map_(points_[0].x, points_[0].y));
    std::size_t i = 1;
    while (i < points_.size()) {
      i = fromBeyond_ != 0 ? PassBeyond(i) : FollowCell(i);
      if (i == points_.size()) break;
      Segment(points_[i]);
      ++i;
    }
    Flush();
  }

 private:
  // CentreBoundary for the positive values inside the clip box, where floor is truncation.
  static int Boundary(double v) { return static_cast<int>(v + 0.5); }

  // The start of the next segment; inside the clip box, also its cell and centre boundaries.
  void MoveTo(DevicePoint p) {
    from_ = p;
    fromBeyond_ = edges_.Beyond(p);
    if (fromBeyond_ != 0) return;
    cell_ = Floor(p.x + bias_);
    fromRow_ = Boundary(p.y);
    fromColumn_ = Boundary(p.x);
  }

  // Where the next point may lie for its segment to set nothing and leave it in the cell and inside.
  Quiet QuietFor(int row, int column) const {
    return {map_, std::max({cell_ - bias_, column - 0.5, edges_.left}),
            std::min({cell_ + 1 - bias_, column + 0.5, pastRight_}), std::max(row - 0.5, edges_.top),
            std::min(row + 0.5, pastBottom_)};
  }

  void TakeColor(const graph::PlotPoint& point) {
    if (point.color == lastColor_) return;
    Flush();
    lastColor_ = point.color;
    color_ = canvas_.Of(lastColor_);
  }

  // From points_[i] on, the points that lie beyond the same edge as the start: their segments set
  // nothing. Returns the index of the first point that does not, with the start moved to the one before.
  // Most of them lie well beyond, which their plane coordinate shows without mapping it.
  std::size_t PassBeyond(std::size_t i) {
    const std::size_t first = i;
    const std::size_t count = points_.size();
    const graph::PlotPoint* const points = points_.data();
    const PlaneMapping& map = map_;
    if (fromBeyond_ & kTop) {
      while (i < count && (points[i].y > surely_.aboveTop || !(map.zeroY - points[i].y * map.unitY >= edges_.top))) ++i;
    } else if (fromBeyond_ & kBottom) {
      while (i < count &&
             (points[i].y < surely_.belowBottom || !(map.zeroY - points[i].y * map.unitY <= edges_.bottom))) {
        ++i;
      }
    } else if (fromBeyond_ & kRight) {
      while (i < count &&
             (points[i].x > surely_.rightOfRight || !(map.zeroX + points[i].x * map.unitX <= edges_.right))) {
        ++i;
      }
    } else {
      while (i < count && (points[i].x < surely_.leftOfLeft || !(map.zeroX + points[i].x * map.unitX >= edges_.left))) {
        ++i;
      }
    }
    if (i > first && i < count) MoveTo(map(points[i - 1].x, points[i - 1].y));
    return i;
  }

  // From points_[i] on, the points inside the clip box in the start's cell. Returns the index of the
  // first point that is not.
  std::size_t FollowCell(std::size_t i) {
    const PlaneMapping map = map_;
    const graph::PlotPoint* const points = points_.data();
    const std::size_t count = points_.size();
    int fromRow = fromRow_, fromColumn = fromColumn_;
    Quiet quiet = QuietFor(fromRow, fromColumn);
    for (; i < count; ++i) {
      if (quiet.Holds(points[i])) continue;
      const DevicePoint to = map(points[i].x, points[i].y);
      const double toCell = to.x + bias_;
      if (!(toCell >= cell_ && toCell < cell_ + 1.0 && edges_.Beyond(to) == 0)) break;
      const int toRow = Boundary(to.y);
      const int toColumn = Boundary(to.x);
      // The start is the point before, mapped again to the same position.
      PassCentres(map(points[i - 1].x, points[i - 1].y), fromRow, fromColumn, to, toRow, toColumn, points[i]);
      fromRow = toRow;
      fromColumn = toColumn;
      quiet = QuietFor(fromRow, fromColumn);
    }
    from_ = map(points[i - 1].x, points[i - 1].y);
    fromRow_ = fromRow;
    fromColumn_ = fromColumn;
    return i;
  }

  // A segment inside one cell that passes a pixel centre on at least one axis.
  void PassCentres(DevicePoint from, int fromRow, int fromColumn, DevicePoint to, int toRow, int toColumn,
                   const graph::PlotPoint& point) {
    TakeColor(point);  // a segment that passes no pixel centre sets nothing, whatever its color
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (std::fabs(dx) >= std::fabs(dy)) {
      if (toColumn != fromColumn) {
        const double slope = dy / dx;
        for (int column = std::min(fromColumn, toColumn); column < std::max(fromColumn, toColumn); ++column) {
          XMajorColumn(canvas_, from, to, slope, column, color_);
        }
      }
    } else if (toRow != fromRow) {
      Join(std::min(fromRow, toRow), std::max(fromRow, toRow));
    }
  }

  // One segment by the primitive, from the start to point.
  void Segment(const graph::PlotPoint& point) {
    const DevicePoint to = map_(point.x, point.y);
    const unsigned toBeyond = edges_.Beyond(to);
    if ((toBeyond & fromBeyond_) == 0) {
      TakeColor(point);
      Flush();
      if ((toBeyond | fromBeyond_) == 0) {
        DrawInsideSegment(canvas_, from_, to, color_);
      } else {
        DrawSegment(canvas_, from_, to, color_);
      }
    }
    MoveTo(to);
  }

  // Adds rows [top, bottom) of the cell; a gap between them and the waiting ones sets those first.
  void Join(int top, int bottom) {
    if (spanBottom_ > spanTop_ && (top > spanBottom_ || bottom < spanTop_)) Flush();
    if (spanBottom_ > spanTop_) {
      spanTop_ = std::min(spanTop_, top);
      spanBottom_ = std::max(spanBottom_, bottom);
    } else {
      spanTop_ = top;
      spanBottom_ = bottom;
    }
  }

  void Flush() {
    if (spanBottom_ > spanTop_) {
      // The cell's first column, moved in from beyond the right edge as the primitive moves it.
      FillColumns(canvas_, std::min(cell_, canvas_.clip.right - 1), canvas_.lineWidth, spanTop_, spanBottom_, color_);
    }
    spanTop_ = spanBottom_ = 0;
  }

  const Canvas& canvas_;
  const PlaneMapping map_;
  const std::span<const graph::PlotPoint> points_;
  const Edges edges_;
  const SurelyBeyond surely_;
  const double bias_;
  const double pastRight_, pastBottom_;  // the first doubles beyond the right and bottom edges

  DevicePoint from_;
  unsigned fromBeyond_ = 0;
  int cell_ = 0;
  int fromRow_ = 0, fromColumn_ = 0;

  graph::Color lastColor_;
  Pixel color_;
  int spanTop_ = 0, spanBottom_ = 0;  // rows of the cell's columns waiting to be set in color_
};

}  // namespace

void DrawPolyline(const Canvas& canvas, const PlaneMapping& map, std::span<const graph::PlotPoint> points) {
  if (points.size() < 2 || canvas.clip.Empty()) return;
  if (Polyline::Fits(canvas)) {
    Polyline(canvas, map, points).Draw();
  } else {
    DrawEverySegment(canvas, map, points);  // a clip box at the very corner of the canvas: rare, and slower
  }
}

}  // namespace raster
