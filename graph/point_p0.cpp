/*
 * Empties P0's three series, recomputes x0 and y0 in the shared state, then draws from them, so
 * repeated moves never pile up points.
 */
#include "graph/point_p0.h"

#include "graph/axis_guides.h"
#include "graph/bars.h"
#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

void PlacePointP0(PlaneState& state, int scrollBar4Position, SeriesSink& chart) {
  chart.EmptySeries(kP0Markers);
  chart.EmptySeries(kP0GuideToXAxis);
  chart.EmptySeries(kP0GuideToYAxis);

  state.x0 = Abscissa(scrollBar4Position);
  // Reads the x0 stored just above, so that assignment must come first.
  state.y0 = static_cast<double>(Parabola(state.a, state.b, state.c, state.x0));
  DrawAxisGuides(chart, {kP0Markers, Label::X0, Label::Y0, kP0GuideToXAxis, kP0GuideToYAxis}, state.x0, state.y0);
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
