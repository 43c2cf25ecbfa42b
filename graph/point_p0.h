#pragma once
// secantlab's move of the x0 bar (ScrollBar4): P0 on the curve, marked on both axes with guides to it.
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

// The markers "x0" and "y0" and the guides from both axes to P0. y0 is the curve's value at x0 in
// extended precision, stored as a double.
void PlacePointP0(PlaneState& state, int scrollBar4Position, SeriesSink& chart);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
