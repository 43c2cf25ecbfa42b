#pragma once
// The graph of the program's function, rebuilt from nothing on every move of a coefficient bar.
#include "graph/bars.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

enum class Curve {
  Parabola,  // tangentlab: y = a*x^2 + b*x + c, reads all three coefficient bars
  Line,      // secantlab: y = b*x + c, never touches a
};

// tangentlab and secantlab: empties the graph and the P0 markers, stores the coefficients, and samples
// from x = -10 while x < 10, with x0 and y0 as the running point (they keep its leftovers).
void RedrawCurve(PlaneState& state, Curve curve, const CoefficientBars& bars, Extended step, SeriesSink& chart);

// slopeplot: the straight line into its only series.
void RedrawCurve(LineState& state, const CoefficientBars& bars, Extended step, SeriesSink& chart);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
