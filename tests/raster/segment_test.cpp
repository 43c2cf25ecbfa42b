// The line primitive: clipping in floating point from the near end, and which pixels a segment sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "raster/segment_raster.h"

namespace {

using raster::DevicePoint;

constexpr raster::PixelBox kBox{0, 0, 100, 50};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ClipCase {
  const char* name;  // and the fault it catches
  DevicePoint a, b;
  bool kept;
  DevicePoint clippedA, clippedB;  // when kept
  double tolerance;                // 0: bit for bit
};

TEST(ClipSegment, CutsAtTheBoxFromTheNearEnd) {
  const ClipCase cases[] = {
      // An end inside that moved at all would shift lines that lie wholly in the plane.
      {"inside: left exactly as it is", {10.1, 20.3}, {90.7, 0.1}, true, {10.1, 20.3}, {90.7, 0.1}, 0},
      {"on the closed box's edges: inside", {0, 0}, {100, 50}, true, {0, 0}, {100, 50}, 0},
      {"out through the right edge", {50, 10}, {150, 20}, true, {50, 10}, {100, 15}, 1e-12},
      {"in through the left and out through the bottom", {-10, 10}, {90, 60}, true, {0, 15}, {70, 50}, 1e-12},
      // Cut from the far end, 10^17 has no precision left for the crossing: it would land pixels away.
      {"far end at 1e17: the cut from the near end", {10, 20}, {1e17, 20 + 1e17}, true, {10, 20}, {40, 50}, 1e-9},
      {"far start at -1e17", {-1e17, 25}, {60, 25}, true, {0, 25}, {60, 25}, 0},
      {"both beyond the right edge: nothing", {101, 10}, {300, 40}, false, {}, {}, 0},
      {"both above: nothing", {-20, -1}, {120, -5}, false, {}, {}, 0},
      // Past the corner: each edge alone would keep a piece, together they leave none.
      {"past the corner: nothing", {90, -30}, {130, 20}, false, {}, {}, 0},
      {"a NaN end: nothing, never a pixel from garbage", {10, 10}, {kNaN, 20}, false, {}, {}, 0},
      {"an infinite end: nothing", {10, 10}, {kInfinity, 20}, false, {}, {}, 0},
  };
  for (const ClipCase& c : cases) {
    DevicePoint a = c.a, b = c.b;
    ASSERT_EQ(raster::ClipSegment(a, b, kBox), c.kept) << c.name;
    if (!c.kept) continue;
    EXPECT_NEAR(a.x, c.clippedA.x, c.tolerance) << c.name;
    EXPECT_NEAR(a.y, c.clippedA.y, c.tolerance) << c.name;
    EXPECT_NEAR(b.x, c.clippedB.x, c.tolerance) << c.name;
    EXPECT_NEAR(b.y, c.clippedB.y, c.tolerance) << c.name;
  }
}

// A 12 x 12 canvas clipped to 10 x 10, every pixel set recorded.
std::set<std::pair<int, int>> SetPixels(DevicePoint a, DevicePoint b, int lineWidth) {
  std::vector<raster::Pixel> pixels(12 * 12, 0);
  raster::Canvas canvas;
  canvas.bits = pixels.data();
  canvas.stride = 12;
  canvas.clip = {0, 0, 10, 10};
  canvas.lineWidth = lineWidth;
  raster::DrawSegment(canvas, a, b, 1);
  std::set<std::pair<int, int>> set;
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 12; ++column) {
      if (pixels[static_cast<std::size_t>(row * 12 + column)] != 0) set.insert({column, row});
    }
  }
  return set;
}

std::set<std::pair<int, int>> Column(int column, int firstRow, int endRow) {
  std::set<std::pair<int, int>> set;
  for (int row = firstRow; row < endRow; ++row) set.insert({column, row});
  return set;
}

std::set<std::pair<int, int>> Row(int row, int firstColumn, int endColumn) {
  std::set<std::pair<int, int>> set;
  for (int column = firstColumn; column < endColumn; ++column) set.insert({column, row});
  return set;
}

struct PixelsCase {
  const char* name;  // and the fault it catches
  DevicePoint a, b;
  int lineWidth;
  std::set<std::pair<int, int>> pixels;
};

TEST(DrawSegment, SetsThePixelsWhoseCentresItsRangeHolds) {
  const PixelsCase cases[] = {
      // (lo, hi]: the centre 0.5 at the start is not in it, 3.5 at the end is. Closed at both ends, two
      // segments meeting at a centre would both set it, in either colour.
      {"half-open along the major axis", {0.5, 5.2}, {3.5, 5.2}, 1, Row(5, 1, 4)},
      {"the same backwards", {3.5, 5.2}, {0.5, 5.2}, 1, Row(5, 1, 4)},
      {"no centre passed: nothing", {2.6, 3.1}, {3.4, 3.3}, 1, {}},
      {"a point: nothing", {4.5, 4.5}, {4.5, 4.5}, 1, {}},
      {"steep: one pixel a row", {3.2, 1.2}, {3.4, 4.1}, 1, Column(3, 1, 4)},
      // On the clip's right or bottom edge a line would lie wholly beyond: it moves in by one pixel.
      {"on the right edge: the last column", {10, 2}, {10, 8}, 1, Column(9, 2, 8)},
      {"on the bottom edge: the last row", {2, 10}, {8, 10}, 1, Row(9, 2, 8)},
      {"on the left edge: the first column", {0, 2}, {0, 8}, 1, Column(0, 2, 8)},
      {"two pixels wide on the right edge: cut to the one inside", {10, 2}, {10, 8}, 2, Column(9, 2, 8)},
      {"two pixels wide inside: the two nearest the line", {4, 2}, {4, 8}, 2, [] {
         auto both = Column(3, 2, 8);
         both.merge(Column(4, 2, 8));
         return both;
       }()},
      {"beyond the clip: nothing, though the memory is there", {11, 1}, {11, 9}, 1, {}},
  };
  for (const PixelsCase& c : cases) EXPECT_EQ(SetPixels(c.a, c.b, c.lineWidth), c.pixels) << c.name;
}

}  // namespace
