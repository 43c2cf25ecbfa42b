#pragma once
// A move of the x0 bar (ScrollBar4) places P0 on the curve and redraws what belongs to it.
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

// tangentlab: the "x0" marker, the tangent from x = -8 to 8, the vertical guide and the arc of radius 1
// round the tangent's crossing with the x-axis. Returns the slope in extended precision, unrounded,
// for the window to show as text (in the user's decimal separator).
Extended PlaceTangentPoint(PlaneState& state, int scrollBar4Position, SeriesSink& chart);

// What a move of the x0 bar computes before it draws, from the coefficients and the bar's position.
struct TangentFigures {
  double x0 = 0;
  Extended p0Ordinate = 0;  // ((a*x0)*x0 + b*x0) + c unrounded: y0 is it rounded, the crossing uses it as is
  Extended slope = 0;       // s = ((2*a)*x0) + b, never rounded to double
  double atMinus8 = 0;      // the tangent's ordinates at x = -8 and x = 8
  double atPlus8 = 0;
  Extended crossing = 0;    // xc, where the tangent meets the x-axis (the arc's centre); 0 when s is 0
};
TangentFigures TangentAt(double a, double b, double c, int scrollBar4Position);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
