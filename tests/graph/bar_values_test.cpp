// A bar position becomes a plane value by an exact conversion, one division in extended precision and
// one rounding to double: that double rounding must still land on the double nearest the exact quotient.
#include <gtest/gtest.h>

#include <string>

#include "graph/bars.h"
#include "recording_chart.h"

namespace {

using graph_test::SameDouble;

TEST(BarValues, GiveTheFiguresAtTheEnds) {
  struct Case {
    std::string name;
    double actual;
    double expected;
  };
  const Case cases[] = {
      {"ScrollBar1 at 1: a is the double nearest 0.2", graph::CoefficientA(1), 0x1.999999999999ap-3},
      {"ScrollBar1 at -20: a is exactly -4", graph::CoefficientA(-20), -4.0},
      {"ScrollBar4 at 1: x0 is the double nearest 0.05", graph::Abscissa(1), 0x1.999999999999ap-5},
      {"ScrollBar4 at -200: x0 is exactly -10", graph::Abscissa(-200), -10.0},
      {"ScrollBar4 at 200: x0 is exactly 10", graph::Abscissa(200), 10.0},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameDouble(c.actual, c.expected)) << c.name;
}

// A double division is correctly rounded, so it yields the double nearest the exact quotient.
TEST(BarValues, EveryPositionGivesTheDoubleNearestTheQuotient) {
  for (int p = -20; p <= 20; ++p) {
    EXPECT_TRUE(SameDouble(graph::CoefficientA(p), p / 5.0)) << "ScrollBar1 at " << p;
  }
  for (int p = -200; p <= 200; ++p) {
    EXPECT_TRUE(SameDouble(graph::Abscissa(p), p / 20.0)) << "point bar at " << p;
  }
}

}  // namespace
