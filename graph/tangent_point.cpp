#include "graph/tangent_point.h"

#include "graph/arc_angles.h"
#include "graph/arc_trig.h"
#include "graph/bars.h"
#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {
namespace {

// The tangent's ordinate at X: ((((s*X) + (a*x0)*x0) + b*x0) + c) - s*x0, added in exactly this order.
double TangentOrdinate(Extended s, double a, double b, double c, double x0, double X) {
  const Extended sX = s * X;
  const Extended axx = (static_cast<Extended>(a) * x0) * x0;
  const Extended bx = static_cast<Extended>(b) * x0;
  const Extended sum = ((sX + axx) + bx) + c;
  const Extended difference = sum - s * x0;
  return static_cast<double>(difference);
}

void AppendArcPoint(SeriesSink& chart, double t, Extended xc) {
  const double r = 1.0;
  const SineCosine angle = ArcSineCosine(t);
  const Extended X = angle.cosine * r + xc;
  const Extended Y = angle.sine * r;
  chart.AppendPoint(kArc, static_cast<double>(X), static_cast<double>(Y), Label::None, kWhite);
}

}  // namespace

Extended PlaceTangentPoint(PlaneState& state, int scrollBar4Position, SeriesSink& chart) {
  chart.EmptySeries(kP0Markers);
  chart.EmptySeries(kTangent);
  chart.EmptySeries(kP0VerticalGuide);
  chart.EmptySeries(kArc);

  const TangentFigures tangent = TangentAt(state.a, state.b, state.c, scrollBar4Position);
  state.x0 = tangent.x0;
  const double x0 = state.x0;
  chart.AppendPoint(kP0Markers, x0, 0, Label::X0, kWhite);
  state.y0 = static_cast<double>(tangent.p0Ordinate);
  chart.AppendPoint(kTangent, -8, tangent.atMinus8, Label::None, kWhite);
  chart.AppendPoint(kTangent, 8, tangent.atPlus8, Label::None, kWhite);
  chart.AppendPoint(kP0VerticalGuide, x0, 0, Label::None, kWhite);
  chart.AppendPoint(kP0VerticalGuide, x0, state.y0, Label::None, kWhite);

  // The arc sweeps from the positive x-direction to the tangent. An exact slope 0 has no angle to mark.
  if (tangent.slope == 0) return tangent.slope;
  ForEachArcAngle(tangent.slope, [&](double t) { AppendArcPoint(chart, t, tangent.crossing); });
  return tangent.slope;
}

TangentFigures TangentAt(double a, double b, double c, int scrollBar4Position) {
  TangentFigures tangent;
  tangent.x0 = Abscissa(scrollBar4Position);
  const double x0 = tangent.x0;
  const Extended p0Ordinate = Parabola(a, b, c, x0);  // the crossing below uses it unrounded
  tangent.p0Ordinate = p0Ordinate;

  const Extended s = ((static_cast<Extended>(2) * a) * x0) + b;  // never rounded to double
  tangent.slope = s;
  tangent.atMinus8 = TangentOrdinate(s, a, b, c, x0, -8);
  tangent.atPlus8 = TangentOrdinate(s, a, b, c, x0, 8);

  // An exact slope 0 has no crossing, and then the division by s is never reached.
  if (s == 0) return tangent;
  const Extended xc = -(p0Ordinate - s * x0) / s;
  tangent.crossing = xc;
  return tangent;
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
