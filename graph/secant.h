#pragma once
// A move of the x bar (ScrollBar5) places P1 on the curve and draws the secant through P0 and P1.
#include "graph/extended.h"  // the namespace of this copy of the arithmetic
#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

// Reads P0 as x0 and y0 stand, whoever wrote them last: after a curve redraw that is the sampler's
// leftover point just beyond x = 10, not the P0 on screen.
void ConstructSecant(PlaneState& state, int scrollBar5Position, SeriesSink& chart);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
