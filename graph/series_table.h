#pragma once
// The chart's series, addressed by index in creation order (Series1 is index 0), with their kind and
// what each program draws into them. The window builds its series from this table, and the
// constructions name the indices they use instead of scattering bare numbers.
#include <array>
#include <vector>

namespace graph {

enum class SeriesKind { Line, Point };

// Element i is the kind of the series of index i, which the form calls Series<i + 1>; beside it, what
// tangentlab / secantlab draw into it (slopeplot has Series1 alone).
inline constexpr std::array<SeriesKind, 12> kSeriesKinds{{
    SeriesKind::Line,   // Series1: the graph, y = a*x^2 + b*x + c / y = b*x + c
    SeriesKind::Point,  // Series2: P0's marker "x0" / P0's markers "x0" and "y0"
    SeriesKind::Line,   // Series3: the tangent at P0 from x = -8 to 8 / P0's vertical guide
    SeriesKind::Line,   // Series4: P0's vertical guide / P0's horizontal guide
    SeriesKind::Point,  // Series5: P1's markers "x" and "y"
    SeriesKind::Line,   // Series6: the angle's arc and P1's vertical guide / P1's vertical guide
    SeriesKind::Line,   // Series7: P1's horizontal guide
    SeriesKind::Line,   // Series8: none, emptied by the secant and never filled
    SeriesKind::Line,   // Series9: none, emptied by the secant and never filled
    SeriesKind::Line,   // Series10: the secant from x = -10 to 10
    SeriesKind::Line,   // Series11: the delta-x leg, only when y0 < y1
    SeriesKind::Line,   // Series12: none, never emptied and never filled
}};

inline constexpr int kLessonSeriesCount = 12;   // tangentlab, secantlab
inline constexpr int kSlopeplotSeriesCount = 1;  // slopeplot: the graph alone

// The kinds of the first `count` series of the table, in creation order: what a chart of that many
// series draws as lines and what as points.
inline std::vector<SeriesKind> SeriesKinds(int count) {
  std::vector<SeriesKind> kinds;
  for (int i = 0; i < count; ++i) kinds.push_back(kSeriesKinds.at(static_cast<std::size_t>(i)));
  return kinds;
}

// Indices by role.
inline constexpr int kGraph = 0;
inline constexpr int kP0Markers = 1;
inline constexpr int kTangent = 2;             // tangentlab
inline constexpr int kP0VerticalGuide = 3;     // tangentlab (secantlab draws it into 2)
inline constexpr int kP0GuideToXAxis = 2;      // secantlab: (x0, 0) to (x0, y0)
inline constexpr int kP0GuideToYAxis = 3;      // secantlab: (x0, y0) to (0, y0)
inline constexpr int kP1Markers = 4;
inline constexpr int kArc = 5;                 // tangentlab's arc shares it with P1's vertical guide
inline constexpr int kP1VerticalGuide = 5;
inline constexpr int kP1HorizontalGuide = 6;
inline constexpr int kSeries8 = 7;             // emptied by the secant, never filled
inline constexpr int kSeries9 = 8;             // emptied by the secant, never filled
inline constexpr int kSecant = 9;
inline constexpr int kDeltaXLeg = 10;
inline constexpr int kSeries12 = 11;           // never touched

}  // namespace graph
