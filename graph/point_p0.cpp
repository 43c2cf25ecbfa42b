#include "graph/point_p0.h"

#include "graph/bars.h"
#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

void PlacePointP0(PlaneState& state, int scrollBar4Position, SeriesSink& chart) {
  chart.EmptySeries(kP0Markers);
  chart.EmptySeries(kP0GuideToXAxis);
  chart.EmptySeries(kP0GuideToYAxis);

  state.x0 = Abscissa(scrollBar4Position);
  const double x0 = state.x0;
  chart.AppendPoint(kP0Markers, x0, 0, Label::X0, kWhite);
  state.y0 = static_cast<double>(Parabola(state.a, state.b, state.c, x0));
  const double y0 = state.y0;
  chart.AppendPoint(kP0Markers, 0, y0, Label::Y0, kWhite);
  chart.AppendPoint(kP0GuideToXAxis, x0, 0, Label::None, kWhite);
  chart.AppendPoint(kP0GuideToXAxis, x0, y0, Label::None, kWhite);
  chart.AppendPoint(kP0GuideToYAxis, x0, y0, Label::None, kWhite);
  chart.AppendPoint(kP0GuideToYAxis, 0, y0, Label::None, kWhite);
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
