// The arc's own sine and cosine: within two units in the last place of the C library's long double
// results over the whole range an arc can reach (the library itself is within one of the true value),
// exact where the arc's rules need exactness, and still accurate next to pi, where a reduction with a
// 64-bit pi alone would leave only a few correct digits of the sine; and our own arc tangent against the
// library's on each of its paths.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/arc_trig.h"
#include "graph/extended.h"
#include "reference_math.h"

namespace {

using graph::Extended;

using graph_test::LibraryCosine;
using graph_test::LibrarySine;
using graph_test::UnitsApart;

TEST(ArcSineCosine, AgreesWithTheLibraryOverTheArcsRange) {
  // Every angle the arc loops visit for a slope of 1 or -1 and a steep one, plus a dense sweep.
  long double worstSine = 0, worstCosine = 0;
  for (double t = 0; t <= 3.2; t += 0.000123) {
    const graph::SineCosine ours = graph::ArcSineCosine(t);
    worstSine = std::max(worstSine, UnitsApart(ours.sine, LibrarySine(t)));
    worstCosine = std::max(worstCosine, UnitsApart(ours.cosine, LibraryCosine(t)));
  }
  EXPECT_LE(worstSine, 2) << "units in the last place";
  EXPECT_LE(worstCosine, 2) << "units in the last place";
}

TEST(ArcSineCosine, ExactOrFullyAccurateWhereItMatters) {
  struct Case {
    const char* name;
    double t;
  };
  const Case cases[] = {
      {"t = 0 (an arc of positive slope starts at exactly (xc + 1, 0))", 0.0},
      {"the double nearest pi (the arc of slope -2^-52 starts there)", 3.141592653589793},
      {"one double below it", 3.1415926535897927},
      {"next to pi/2, where the cosine is tiny", 1.5707963267948966},
      {"next to pi/4, where the reduction changes quadrant", 0.7853981633974483},
      {"next to 3pi/4", 2.356194490192345},
      {"a tiny angle", 1e-300},
  };
  for (const Case& c : cases) {
    const graph::SineCosine ours = graph::ArcSineCosine(c.t);
    EXPECT_LE(UnitsApart(ours.sine, LibrarySine(c.t)), 1) << c.name;
    EXPECT_LE(UnitsApart(ours.cosine, LibraryCosine(c.t)), 1) << c.name;
  }
  const graph::SineCosine zero = graph::ArcSineCosine(0.0);
  EXPECT_EQ(zero.sine, 0);
  EXPECT_EQ(zero.cosine, 1);
}

// Our own arc tangent on each of its paths, against the C library's: the series alone below 1/8, the
// table of angles up to about 81.5, pi/2 - arctan(1/s) beyond, and the seams between them.
TEST(ArcTangent, AgreesWithTheLibraryOnEveryPath) {
  struct Case {
    const char* name;
    Extended slope;
  };
  const Case cases[] = {
      {"the slope 2^-54, where arctan s rounds to s", 0x1p-54},
      {"a small slope", 0.01},
      {"just below 1/8, the end of the series alone", std::nextafter(0.125, 0.0)},
      {"1/8, the first table row", 0.125},
      {"0.2, a coefficient step", 0.2},
      {"1, an angle of exactly pi/4 in the table", 1},
      {"2", 2},
      {"a row's upper bound", 0x1.b1909efd8b762p-3},
      {"just below the last row's bound", 81.4},
      {"just above it", 81.5},
      {"90, the steepest slope the bars give", 90},
      {"a huge slope", 1e30},
      {"a negative slope", -3.7},
      {"-2^-52", -0x1p-52},
  };
  for (const Case& c : cases) {
    EXPECT_LE(UnitsApart(graph::ArcTangent(c.slope), graph_test::LibraryArcTangent(c.slope)), 1) << c.name;
    EXPECT_EQ(graph::ArcTangent(-c.slope), -graph::ArcTangent(c.slope)) << c.name << ": odd symmetry";
  }
  EXPECT_EQ(graph::ArcTangent(0), 0);
}

}  // namespace
