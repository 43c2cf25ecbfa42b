#pragma once
// The angles of the tangent's arc, in the order its points are appended: one per 0.001 radian from the
// positive x-direction to the tangent. They depend on the slope alone, so they can be enumerated apart
// from the points (whose sines and cosines are the expensive part).
#include "graph/arc_trig.h"
#include "graph/extended.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

inline constexpr Extended kAngleStep = kStepThousandth;  // one arc point per 0.001 radian

// Calls visit(t) for each point's angle t, held as a double between steps. The point counts follow
// from the two loop bounds: floor(1000*arctan s) + 1 for s > 0, floor(1000*(pi + arctan s)) + 1 for
// s < 0; the accumulation of t in doubles never moves a point across a bound for the bars' slopes.
template <class Visit>
void ForEachArcAngle(Extended s, Visit visit) {
  const Extended angle = ArcTangent(s);
  if (s < 0) {
    // From the tangent's direction up and to the left, down to the last t above 0.
    double t = static_cast<double>(kPi + angle);
    while (t > 0) {
      visit(t);
      t = static_cast<double>(t - kAngleStep);
    }
  }
  // From the x-axis up to the last t below the tangent's angle (nothing when s < 0).
  double t = 0;
  while (angle > t) {
    visit(t);
    t = static_cast<double>(t + kAngleStep);
  }
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
