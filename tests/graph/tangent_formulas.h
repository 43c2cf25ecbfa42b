#pragma once
// The curve's ordinate and the tangent's slope, ordinate and crossing with the x-axis, worked out in the
// tests from the stored doubles in the grouping the constructions must use, every step in extended
// precision, so that their figures can be checked against a computation of their own.
#include "graph/extended.h"

namespace graph_test {

inline graph::Extended Slope(double a, double b, double x0) {
  const graph::Extended twoA = static_cast<graph::Extended>(2) * a;
  const graph::Extended twoAx0 = twoA * x0;
  return twoAx0 + b;
}

// ((a*x)*x + b*x) + c, unrounded.
inline graph::Extended Ordinate(double a, double b, double c, double x) {
  const graph::Extended ax = static_cast<graph::Extended>(a) * x;
  const graph::Extended axx = ax * x;
  const graph::Extended bx = static_cast<graph::Extended>(b) * x;
  const graph::Extended sum = axx + bx;
  return sum + c;
}

// The tangent at x0 evaluated at X: ((((s*X) + (a*x0)*x0) + b*x0) + c) - s*x0, rounded once.
inline double TangentOrdinate(double a, double b, double c, double x0, graph::Extended s, double X) {
  const graph::Extended sX = s * X;
  const graph::Extended ax0x0 = (static_cast<graph::Extended>(a) * x0) * x0;
  const graph::Extended bx0 = static_cast<graph::Extended>(b) * x0;
  const graph::Extended sum = ((sX + ax0x0) + bx0) + c;
  const graph::Extended sx0 = s * x0;
  return static_cast<double>(sum - sx0);
}

// -((((a*x0)*x0 + b*x0) + c) - s*x0) / s, the ordinate at P0 left unrounded.
inline graph::Extended Crossing(double a, double b, double c, double x0, graph::Extended s) {
  const graph::Extended ordinate = Ordinate(a, b, c, x0);
  const graph::Extended sx0 = s * x0;
  const graph::Extended difference = ordinate - sx0;
  return -difference / s;
}

}  // namespace graph_test
