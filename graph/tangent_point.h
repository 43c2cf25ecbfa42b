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

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
