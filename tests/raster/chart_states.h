#pragma once
// Charts the lessons' constructions leave, and series they never make (far outside the plane, on the
// plot area's edges, colours changing on every point): the states whose pixels the fast path and every
// front end must give exactly. Each row names the case; what it catches is the fast path's shortcut
// going wrong there: merged runs within a column, the points beyond an edge skipped, a span cut at the
// clip box, a colour taken from the wrong end of a merged run.
#include <cmath>
#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/plane_state.h"
#include "graph/point_p0.h"
#include "graph/secant.h"
#include "graph/series_table.h"
#include "graph/tangent_point.h"
#include "raster/chart_layout.h"
#include "raster_fixture.h"

namespace raster_test {

struct State {
  const char* name;
  std::function<void(graph::SeriesSink&)> build;
};

inline void PrintTo(const State& state, std::ostream* out) { *out << state.name; }

// tangentlab after its coefficient bars and then its x0 bar moved.
inline State Tangentlab(const char* name, graph::CoefficientBars bars, int scrollBar4) {
  return {name, [=](graph::SeriesSink& store) {
            graph::PlaneState plane;
            graph::RedrawCurve(plane, graph::Curve::Parabola, bars, graph::kStepThousandth, store);
            graph::PlaceTangentPoint(plane, scrollBar4, store);
          }};
}

// secantlab: the line, P0, then P1 and the secant.
inline State Secantlab(const char* name, graph::CoefficientBars bars, int scrollBar4, int scrollBar5) {
  return {name, [=](graph::SeriesSink& store) {
            graph::PlaneState plane;
            graph::RedrawCurve(plane, graph::Curve::Line, bars, graph::kStepThousandth, store);
            graph::PlacePointP0(plane, scrollBar4, store);
            graph::ConstructSecant(plane, scrollBar5, store);
          }};
}

// Points put straight into the series, for what the constructions never make.
inline State Points(const char* name, int index, std::vector<graph::PlotPoint> points) {
  return {name, [=](graph::SeriesSink& store) {
            for (const graph::PlotPoint& p : points) store.AppendPoint(index, p.x, p.y, p.label, p.color);
          }};
}

inline std::vector<graph::PlotPoint> Zigzag() {
  // Up and down inside one pixel column and across a few, the colour changing on every point: where
  // segments overlap, the last one's colour must win.
  std::vector<graph::PlotPoint> points;
  const graph::Color colours[] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}};
  for (int i = 0; i < 90; ++i) {
    points.push_back({1 + i * 0.0021, (i % 2 ? 4.0 : -3.0) + i * 0.01, graph::Label::None, colours[i % 3]});
  }
  return points;
}

inline std::vector<graph::PlotPoint> GapInColumn() {
  // In pixel column 600 of the titled chart: a steep segment over rows 302 and 303, a shallow one that
  // passes row 304's centre (and sets nothing, passing no column centre), a steep one over rows 305
  // and 306.
  const raster::PixelBox area = raster::PlotArea(kChart, Metrics(true));
  const double centreX = (area.left + area.right) / 2.0, centreY = (area.top + area.bottom) / 2.0;
  const auto plane = [&](double column, double row) {
    return graph::PlotPoint{(column - centreX) / (area.Width() / 20.0), (centreY - row) / (area.Height() / 20.0)};
  };
  return {plane(600.51, 302.1), plane(600.55, 304.3), plane(600.95, 304.65), plane(600.96, 306.8)};
}

inline std::vector<graph::PlotPoint> Arc(double centre, int count) {
  std::vector<graph::PlotPoint> points;
  double t = 3.141592653589793;
  for (int i = 0; i < count; ++i, t -= 0.001) points.push_back({centre + std::cos(t), std::sin(t)});
  return points;
}

inline void LinesOnTheFourEdges(graph::SeriesSink& store) {
  for (auto [index, x0, y0, x1, y1] :
       {std::tuple{graph::kSecant, -10.0, -6.0, -10.0, 7.0}, {graph::kDeltaXLeg, 10.0, -6.0, 10.0, 7.0},
        {graph::kP1HorizontalGuide, -7.0, 10.0, 6.0, 10.0}, {graph::kP0VerticalGuide, -7.0, -10.0, 6.0, -10.0}}) {
    store.AppendPoint(index, x0, y0, graph::Label::None, graph::kWhite);
    store.AppendPoint(index, x1, y1, graph::Label::None, graph::kWhite);
  }
}

inline const State kStates[] = {
    {"empty", [](graph::SeriesSink&) {}},
    Tangentlab("parabola_1_0_0_at_1", {5, 0, 0}, 20),
    Tangentlab("parabola_4_10_10_at_10", {20, 10, 10}, 200),
    Tangentlab("parabola_4_10_10_at_minus_10", {20, 10, 10}, -200),
    Tangentlab("parabola_4_minus_10_minus_10_tangent_to_minus_1130", {20, -10, -10}, -200),
    Tangentlab("parabola_1_2_1_arc_of_3042", {5, 2, 1}, -21),
    Tangentlab("parabola_minus_4_0_10", {-20, 0, 10}, 7),
    Tangentlab("parabola_0_2_minus_3", {1, 2, -3}, -3),
    Tangentlab("tiny_slope_one_arc_point_at_2_25e16", {1, -1, 0}, 50),
    Tangentlab("tiny_slope_arc_of_3142_at_2_53e16", {-18, 9, 0}, 25),
    Secantlab("steep_line_10x_minus_10", {0, 10, -10}, 20, 60),
    Secantlab("steep_line_minus_10x_plus_3", {0, -10, 3}, -40, 100),
    Secantlab("flat_line_x_over_1_secant_from_leftover_p0", {0, 1, 0}, 0, 200),
    Points("line_far_outside_both_ends", graph::kSecant, {{-10, 1130}, {10, -1130}}),
    Points("inside_to_1e16", graph::kSecant, {{2, 3}, {1e16, 5}}),
    Points("inside_to_1e16_on_both_axes", graph::kSecant, {{2, 3}, {1e16, 1e16}}),
    Points("arc_of_3142_at_minus_2_25e16", graph::kArc, Arc(-2.2518e16, 3142)),
    Points("arc_crossing_the_left_edge", graph::kArc, Arc(-10.2, 3142)),
    Points("arc_round_the_top_right_corner", graph::kArc, {Arc(9.7, 3142)}),
    Points("colours_changing_on_a_zigzag", graph::kTangent, Zigzag()),
    {"lines_on_the_four_edges", LinesOnTheFourEdges},
    Tangentlab("guide_on_the_right_edge_x0_at_its_end", {5, 0, 0}, 200),
    Secantlab("line_on_the_bottom_edge", {0, 0, -10}, 0, 0),
    Points("column_with_a_row_left_out", graph::kTangent, GapInColumn()),
};

}  // namespace raster_test
