// From the plane to device pixels: -10 and 10 at the plot area's edges, y upwards, through the device's
// ratio and offset, and nothing rounded or held, so that clipping sees far points where they are.
#include <gtest/gtest.h>

#include "raster/plane_mapping.h"

namespace {

struct MappingCase {
  const char* name;  // and the fault it catches
  raster::DeviceTransform device;
  double x, y;
  double column, row;  // device pixels
};

TEST(MapPlane, SpreadsThePlaneOverThePlotArea) {
  const raster::PixelBox area{31, 29, 993, 683};  // the lessons' chart without a title
  const MappingCase cases[] = {
      {"the top-left corner: y grows upwards", {}, -10, 10, 31, 29},
      {"the bottom-right corner", {}, 10, -10, 993, 683},
      {"the origin at the centre", {}, 0, 0, 512, 356},
      {"a unit is a twentieth of each side", {}, 1, 1, 512 + 48.1, 356 - 32.7},
      {"at ratio 2: twice the pixels", {2}, 10, -10, 1986, 1366},
      // The offset is in device pixels already: scaling it again would move the chart off its corner.
      {"at ratio 1.5, shifted", {1.5, 25.5, 16.5}, -10, 10, 25.5 + 46.5, 16.5 + 43.5},
      {"far outside: mapped, not held at an edge", {}, 1e16, 0, 512 + 1e16 * 48.1, 356},
  };
  for (const MappingCase& c : cases) {
    const raster::DevicePoint at = raster::MapPlane(area, c.device)(c.x, c.y);
    EXPECT_DOUBLE_EQ(at.x, c.column) << c.name;
    EXPECT_DOUBLE_EQ(at.y, c.row) << c.name;
  }
}

}  // namespace
