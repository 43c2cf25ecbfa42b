#include "graph/curve_redraw.h"

#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {
namespace {

// The running abscissa is accumulated, never computed as -10 + i*step: the drift from the decimal grid
// is part of the figures. x0 ends on the first abscissa not below 10, y0 on the last sample's ordinate.
template <class Ordinate>
void Sample(double& x0, double& y0, Extended step, SeriesSink& chart, Ordinate ordinate) {
  x0 = -10;
  while (x0 < 10) {
    y0 = static_cast<double>(ordinate(x0));
    chart.AppendPoint(kGraph, x0, y0, Label::None, kWhite);
    const Extended next = x0 + step;
    x0 = static_cast<double>(next);
  }
}

Extended Line(double b, double c, double x) {
  const Extended bx = static_cast<Extended>(b) * x;
  return bx + c;
}

}  // namespace

void RedrawCurve(PlaneState& state, Curve curve, const CoefficientBars& bars, Extended step, SeriesSink& chart) {
  chart.EmptySeries(kGraph);
  chart.EmptySeries(kP0Markers);
  if (curve == Curve::Parabola) state.a = CoefficientA(bars.scrollBar1);
  state.b = bars.scrollBar2;
  state.c = bars.scrollBar3;
  const double a = state.a, b = state.b, c = state.c;
  if (curve == Curve::Parabola) {
    Sample(state.x0, state.y0, step, chart, [&](double x) { return Parabola(a, b, c, x); });
  } else {
    Sample(state.x0, state.y0, step, chart, [&](double x) { return Line(b, c, x); });
  }
}

void RedrawCurve(LineState& state, const CoefficientBars& bars, Extended step, SeriesSink& chart) {
  chart.EmptySeries(kGraph);
  state.b = bars.scrollBar2;
  state.c = bars.scrollBar3;
  const double b = state.b, c = state.c;
  Sample(state.x0, state.y0, step, chart, [&](double x) { return Line(b, c, x); });
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
