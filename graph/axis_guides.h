#pragma once
// A point of the curve as the x0 and x1 bars show it: its abscissa and its ordinate marked on the axes,
// and a guide from each axis to the point. The same drawing for P0 in secantlab and for P1 in both
// lessons with a secant, into different series and with different labels.
#include "graph/plot_point.h"

namespace graph {

struct AxisGuideSeries {
  int markers;           // the two marks, (x, 0) and (0, y)
  Label abscissaLabel;   // the mark on the x-axis: "x0" or "x"
  Label ordinateLabel;   // the mark on the y-axis: "y0" or "y"
  int guideFromXAxis;    // (x, 0) to (x, y)
  int guideFromYAxis;    // (x, y) to (0, y)
};

// Appends to series that the caller has emptied; the points are white.
void DrawAxisGuides(SeriesSink& chart, const AxisGuideSeries& series, double x, double y);

}  // namespace graph
