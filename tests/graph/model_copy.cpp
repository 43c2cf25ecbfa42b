// One copy's table of entry points; which copy is decided by the graph library this is compiled with.
#include "model_copy.h"

#include <bit>

#include "graph/arc_angles.h"
#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/number_text.h"
#include "graph/point_p0.h"
#include "graph/secant.h"
#include "graph/tangent_point.h"

namespace graph_test {
namespace {

// Splits an extended value into sign, significand and exponent, a form that both copies share
// although their Extended types differ.
ExtendedBits Bits(graph::Extended value) {
  const graph::ExtendedParts parts = graph::PartsOf(value);
  // Zero's exponent carries no meaning; only its sign does.
  return {parts.negative, parts.significand, parts.significand == 0 ? 0 : parts.exponent};
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Passes 0 for c, because the slope 2a*x0 + b does not depend on it. Bars 5, 2 and 20 give a = 1
// and x0 = 1, hence a slope of 4.
graph::Extended SlopeOf(int scrollBar1, int scrollBar2, int scrollBar4) {
  return graph::TangentAt(graph::CoefficientA(scrollBar1), scrollBar2, 0, scrollBar4).slope;
}

// The entries are matched to ModelCopy's members by position alone. Those for the tangent point,
// P0 and the secant take the same parameters, so swapping them would still compile and call the
// wrong construction.
const ModelCopy kCopy = {
    GRAPH_EXTENDED_SOFTWARE ? "software" : "native",
    [](graph::PlaneState& state, int scrollBar1, int scrollBar2, int scrollBar3, graph::SeriesSink& chart) {
      graph::RedrawCurve(state, graph::Curve::Parabola, {scrollBar1, scrollBar2, scrollBar3}, graph::kStepThousandth,
                         chart);
    },
    [](graph::PlaneState& state, int scrollBar2, int scrollBar3, graph::SeriesSink& chart) {
      // The 0 fills the place of the first bar, which the line variant does not use.
      graph::RedrawCurve(state, graph::Curve::Line, {0, scrollBar2, scrollBar3}, graph::kStepThousandth, chart);
    },
    [](graph::LineState& state, int scrollBar2, int scrollBar3, bool tenth, graph::SeriesSink& chart) {
      graph::RedrawCurve(state, {0, scrollBar2, scrollBar3}, tenth ? graph::kStepTenth : graph::kStepHundredth, chart);
    },
    [](double a, double b, double c, int scrollBar4) {
      const graph::TangentFigures tangent = graph::TangentAt(a, b, c, scrollBar4);
      // The ordinate of P0 is rounded to double before its bits are taken, so a difference too
      // small for a double does not count.
      return TangentBits{Bits(tangent.x0), Bits(static_cast<double>(tangent.p0Ordinate)), Bits(tangent.atMinus8),
                         Bits(tangent.atPlus8), Bits(tangent.slope), Bits(tangent.crossing)};
    },
    [](int scrollBar1, int scrollBar2, int scrollBar4) { return Bits(SlopeOf(scrollBar1, scrollBar2, scrollBar4)); },
    [](int scrollBar1, int scrollBar2, int scrollBar4) {
      return graph::NumberText(SlopeOf(scrollBar1, scrollBar2, scrollBar4));
    },
    [](int scrollBar1, int scrollBar2, int scrollBar4) {
      const graph::Extended s = SlopeOf(scrollBar1, scrollBar2, scrollBar4);
      ArcAngleBits angles;
      angles.arcTangent = Bits(graph::ArcTangent(s));
      angles.digest = 0xcbf29ce484222325;
      // A horizontal tangent returns with a count of 0 and the untouched starting digest, so two
      // copies that both draw no arc still compare equal.
      if (s == 0) return angles;  // no arc
      graph::ForEachArcAngle(s, [&](double t) {
        // The count is tested before it is raised, so only the first angle sets first, while last
        // is overwritten each time; an arc of one angle has both equal.
        if (angles.count++ == 0) angles.first = Bits(t);
        angles.last = Bits(t);
        // Folds every angle into one number, so the angles between first and last are compared
        // without being stored. Their order counts too, and because the multiplier is odd, a
        // difference in a single angle always changes the result.
        angles.digest = (angles.digest ^ Bits(t)) * 0x100000001b3;
      });
      return angles;
    },
    [](graph::PlaneState& state, int scrollBar4, graph::SeriesSink& chart) {
      graph::PlaceTangentPoint(state, scrollBar4, chart);
    },
    [](graph::PlaneState& state, int scrollBar4, graph::SeriesSink& chart) {
      graph::PlacePointP0(state, scrollBar4, chart);
    },
    [](graph::PlaneState& state, int scrollBar5, graph::SeriesSink& chart) {
      graph::ConstructSecant(state, scrollBar5, chart);
    },
    [](int scrollBar1) { return graph::CoefficientA(scrollBar1); },
};

}  // namespace

#if GRAPH_EXTENDED_SOFTWARE
// The table lives as long as the program, so callers may keep the reference.
const ModelCopy& SoftwareCopy() { return kCopy; }
#else
const ModelCopy& NativeCopy() { return kCopy; }
#endif

}  // namespace graph_test
