/*
 * Turns one curve point into six appended points, a pair for each series index, and keeps no state
 * between calls.
 */
#include "graph/axis_guides.h"

namespace graph {

void DrawAxisGuides(SeriesSink& chart, const AxisGuideSeries& series, double x, double y) {
  chart.AppendPoint(series.markers, x, 0, series.abscissaLabel, kWhite);
  chart.AppendPoint(series.markers, 0, y, series.ordinateLabel, kWhite);
  // When y is 0 both ends coincide and this guide has no length.
  chart.AppendPoint(series.guideFromXAxis, x, 0, Label::None, kWhite);
  chart.AppendPoint(series.guideFromXAxis, x, y, Label::None, kWhite);
  chart.AppendPoint(series.guideFromYAxis, x, y, Label::None, kWhite);
  chart.AppendPoint(series.guideFromYAxis, 0, y, Label::None, kWhite);
}

}  // namespace graph
