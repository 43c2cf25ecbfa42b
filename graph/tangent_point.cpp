#include "graph/tangent_point.h"

#include <cmath>

#include "graph/arc_trig.h"
#include "graph/bars.h"
#include "graph/series_table.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {
namespace {

inline constexpr Extended kAngleStep = kStepThousandth;  // one arc point per 0.001 radian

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

  state.x0 = Abscissa(scrollBar4Position);
  const double x0 = state.x0, a = state.a, b = state.b, c = state.c;
  chart.AppendPoint(kP0Markers, x0, 0, Label::X0, kWhite);

  const Extended p0Ordinate = Parabola(a, b, c, x0);  // the crossing below uses it unrounded
  state.y0 = static_cast<double>(p0Ordinate);

  const Extended s = ((static_cast<Extended>(2) * a) * x0) + b;  // never rounded to double
  chart.AppendPoint(kTangent, -8, TangentOrdinate(s, a, b, c, x0, -8), Label::None, kWhite);
  chart.AppendPoint(kTangent, 8, TangentOrdinate(s, a, b, c, x0, 8), Label::None, kWhite);

  chart.AppendPoint(kP0VerticalGuide, x0, 0, Label::None, kWhite);
  chart.AppendPoint(kP0VerticalGuide, x0, state.y0, Label::None, kWhite);

  // The arc sweeps from the positive x-direction to the tangent. An exact slope 0 has no angle to mark,
  // and then the division by s below is never reached.
  if (s == 0) return s;
  const Extended xc = -(p0Ordinate - s * x0) / s;
  const Extended angle = ArcTangent(s);
  if (s < 0) {
    // From the tangent's direction up and to the left, down to the last t above 0.
    double t = static_cast<double>(kPi + angle);
    while (t > 0) {
      AppendArcPoint(chart, t, xc);
      t = static_cast<double>(t - kAngleStep);
    }
  }
  // From the x-axis up to the last t below the tangent's angle (nothing when s < 0).
  double t = 0;
  while (angle > t) {
    AppendArcPoint(chart, t, xc);
    t = static_cast<double>(t + kAngleStep);
  }
  return s;
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
