#pragma once
// Bar positions become plane values: the integer position converted exactly, divided by the bar's
// factor in extended precision, and rounded to double once, when stored.
#include "graph/extended.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

inline double CoefficientA(int scrollBar1Position) {
  const Extended quotient = static_cast<Extended>(scrollBar1Position) / 5;
  return static_cast<double>(quotient);
}

inline double Abscissa(int pointBarPosition) {  // ScrollBar4 sets x0, ScrollBar5 sets x1
  const Extended quotient = static_cast<Extended>(pointBarPosition) / 20;
  return static_cast<double>(quotient);
}

// The coefficient bars a redraw reads, all of them every time, whichever one moved.
struct CoefficientBars {
  int scrollBar1 = 0;  // a = position / 5 (tangentlab only)
  int scrollBar2 = 0;  // b = position
  int scrollBar3 = 0;  // c = position
};

// ((a*x)*x + b*x) + c in extended precision, in exactly that grouping, not yet rounded. Every place that
// evaluates the curve at a point (the sampler, P0, P1, the tangent's crossing) uses this one grouping,
// which is what makes P1 equal P0 bit for bit when both bars stand at the same position.
GRAPH_EXTENDED_INLINE Extended Parabola(double a, double b, double c, double x) {
  const Extended ax = static_cast<Extended>(a) * x;
  const Extended axx = ax * x;
  const Extended bx = static_cast<Extended>(b) * x;
  const Extended sum = axx + bx;
  return sum + c;
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
