/*
 * Turns a bar position into P1, derives slope k and intercept m from P0 and P1, and draws the
 * secant between x = -10 and 10. The coefficients and P0 come from the shared state as earlier
 * handlers left them; x1, y1, k and m are stored back there.
 */
#include "graph/secant.h"

#include "graph/axis_guides.h"
#include "graph/bars.h"
#include "graph/extended.h"
#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

void ConstructSecant(PlaneState& state, int scrollBar5Position, SeriesSink& chart) {
  for (int index : {kP1Markers, kP1VerticalGuide, kP1HorizontalGuide, kSeries8, kSeries9, kSecant, kDeltaXLeg}) {
    chart.EmptySeries(index);
  }

  state.x1 = Abscissa(scrollBar5Position);
  const double x1 = state.x1;
  state.y1 = static_cast<double>(Parabola(state.a, state.b, state.c, x1));
  const double y1 = state.y1;
  DrawAxisGuides(chart, {kP1Markers, Label::X, Label::Y, kP1VerticalGuide, kP1HorizontalGuide}, x1, y1);

  const double x0 = state.x0, y0 = state.y0;
  if (x1 == x0) {
    // The difference quotient would divide by zero: take the tangent's slope at x0 instead.
    const Extended tangentSlope = (static_cast<Extended>(2) * state.a) * x0 + state.b;
    state.k = static_cast<double>(tangentSlope);
  } else {
    // Widening one operand first makes each subtraction run in extended precision; only the
    // quotient is rounded to double.
    const Extended rise = static_cast<Extended>(y1) - y0;
    const Extended run = static_cast<Extended>(x1) - x0;
    state.k = static_cast<double>(rise / run);
  }
  const double k = state.k;
  // Uses k as already rounded, so m fits the stored slope. With P0 = (1, 1) and P1 = (3, 9), k = 8
  // / 2 = 4, m = 1 - 4 = -3, and the ends lie at -43 and 37.
  state.m = static_cast<double>(static_cast<Extended>(y0) - static_cast<Extended>(k) * x0);
  const double m = state.m;

  const Extended leftOrdinate = static_cast<Extended>(k) * -10 + m;
  const Extended rightOrdinate = static_cast<Extended>(k) * 10 + m;
  chart.AppendPoint(kSecant, -10, static_cast<double>(leftOrdinate), Label::None, kWhite);
  chart.AppendPoint(kSecant, 10, static_cast<double>(rightOrdinate), Label::None, kWhite);

  if (y0 < y1) {  // the leg only when P1 lies higher than P0
    chart.AppendPoint(kDeltaXLeg, x0, y0, Label::None, kWhite);
    chart.AppendPoint(kDeltaXLeg, x1, y0, Label::None, kWhite);
  }
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
