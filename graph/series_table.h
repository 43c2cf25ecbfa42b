#pragma once
// The chart's series, addressed by index in creation order (Series1 is index 0), with their kind and
// what each program draws into them. The window builds its series from this table, and the
// constructions name the indices they use instead of scattering bare numbers.
#include <array>
#include <string_view>
#include <vector>

namespace graph {

enum class SeriesKind { Line, Point };

// Row i is the series of index i, which the form calls Series<i + 1>. The roles are what each program
// draws into it, kept with the kinds so that the table reads as the chart's legend.
struct SeriesEntry {
  SeriesKind kind;
  std::string_view tangentlabRole;
  std::string_view secantlabRole;
  std::string_view slopeplotRole;  // empty: the series does not exist there
};

inline constexpr std::array<SeriesEntry, 12> kSeriesTable{{
    {SeriesKind::Line, "graph of y = a*x^2 + b*x + c", "graph of y = b*x + c", "graph of y = b*x + c"},  // Series1
    {SeriesKind::Point, "P0 marker \"x0\"", "P0 markers \"x0\" and \"y0\"", ""},  // Series2
    {SeriesKind::Line, "tangent at P0 from x = -8 to 8", "vertical guide of P0", ""},  // Series3
    {SeriesKind::Line, "vertical guide of P0", "horizontal guide of P0", ""},  // Series4
    {SeriesKind::Point, "P1 markers \"x\" and \"y\"", "P1 markers \"x\" and \"y\"", ""},  // Series5
    {SeriesKind::Line, "angle arc; vertical guide of P1", "vertical guide of P1", ""},  // Series6
    {SeriesKind::Line, "horizontal guide of P1", "horizontal guide of P1", ""},  // Series7
    {SeriesKind::Line, "none: emptied by the secant, never filled", "none: emptied by the secant, never filled", ""},  // Series8
    {SeriesKind::Line, "none: emptied by the secant, never filled", "none: emptied by the secant, never filled", ""},  // Series9
    {SeriesKind::Line, "secant from x = -10 to 10", "secant from x = -10 to 10", ""},  // Series10
    {SeriesKind::Line, "delta-x leg, only when y0 < y1", "delta-x leg, only when y0 < y1", ""},  // Series11
    {SeriesKind::Line, "none: never emptied, never filled", "none: never emptied, never filled", ""},  // Series12
}};

inline constexpr int kLessonSeriesCount = 12;   // tangentlab, secantlab
inline constexpr int kSlopeplotSeriesCount = 1;  // slopeplot: the graph alone

// The kinds of the first `count` series of the table, in creation order: what a chart of that many
// series draws as lines and what as points.
inline std::vector<SeriesKind> SeriesKinds(int count) {
  std::vector<SeriesKind> kinds;
  for (int i = 0; i < count; ++i) kinds.push_back(kSeriesTable.at(static_cast<std::size_t>(i)).kind);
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
