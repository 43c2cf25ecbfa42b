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

// The arc's points go to the chart a run at a time: the angles of a run first, then their sines and
// cosines in one loop, then the points, X = cos t * r + xc and Y = sin t * r, each rounded to double.
class ArcRun {
 public:
  ArcRun(SeriesSink& chart, Extended xc) : chart_(chart), xc_(xc) {}
  ~ArcRun() { Flush(); }
  void Add(double t) {
    angles_[filled_] = t;
    if (++filled_ == kRun) Flush();
  }

 private:
  static constexpr std::size_t kRun = 256;
  void Flush() {
    const double r = 1.0;
    ArcSineCosines(std::span<const double>(angles_, filled_), sineCosines_);
    for (std::size_t i = 0; i < filled_; ++i) {
      const Extended X = sineCosines_[i].cosine * r + xc_;
      const Extended Y = sineCosines_[i].sine * r;
      points_[i] = {static_cast<double>(X), static_cast<double>(Y), Label::None, kWhite};
    }
    chart_.AppendPoints(kArc, std::span<const PlotPoint>(points_, filled_));
    filled_ = 0;
  }

  SeriesSink& chart_;
  Extended xc_;
  std::size_t filled_ = 0;
  double angles_[kRun];
  SineCosine sineCosines_[kRun];
  PlotPoint points_[kRun];
};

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
  {
    ArcRun arc(chart, tangent.crossing);
    ForEachArcAngle(tangent.slope, [&](double t) { arc.Add(t); });
  }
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
