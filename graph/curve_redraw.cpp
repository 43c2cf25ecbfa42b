#include "graph/curve_redraw.h"

#include "graph/sample_abscissas.h"
#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {
namespace {

// x0 ends on the first abscissa not below 10, y0 on the last sample's ordinate. The samples go to the
// chart a run at a time, and the running point lives in locals until the end: with a call per sample,
// every value on the x87 stack is stored and loaded again around each call.
template <class Ordinate>
void Sample(double& x0Out, double& y0Out, Extended step, SeriesSink& chart, Ordinate ordinate) {
  constexpr std::size_t kRun = 512;
  PlotPoint run[kRun];
  std::size_t filled = 0;
  double y0 = y0Out;
  const auto append = [&](double x) {
    y0 = static_cast<double>(ordinate(x));
    PlotPoint& point = run[filled];
    point.x = x;
    point.y = y0;
    point.label = Label::None;
    point.color = kWhite;
    if (++filled == kRun) {
      chart.AppendPoints(kGraph, run);
      filled = 0;
    }
  };
#if GRAPH_EXTENDED_SOFTWARE
  const SampleAbscissas& abscissas = KeptAbscissas(step);
  for (const double x : abscissas.samples) append(x);
  double x0 = abscissas.end;
#else
  double x0 = -10;  // the same walk as AccumulateAbscissas, in the loop
  while (x0 < 10) {
    append(x0);
    const Extended next = x0 + step;
    x0 = static_cast<double>(next);
  }
#endif
  chart.AppendPoints(kGraph, std::span<const PlotPoint>(run, filled));
  x0Out = x0;
  y0Out = y0;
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
