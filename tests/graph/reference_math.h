#pragma once
// The C library's long double functions as the reference for the arc's sine, cosine and arc tangent,
// whichever extended type is under test. On x86-64 long double is the x87 type itself; on arm64 and in
// WebAssembly it is binary128, whose results are rounded here to 64 bits. Both hold every extended
// value exactly.
#include <cmath>
#include <cstdint>
#include <limits>

#include "graph/extended.h"

namespace graph_test {

static_assert(std::numeric_limits<long double>::digits >= 64, "the reference needs a long double of 64 bits or more");

inline long double ToLongDouble(graph::Extended value) {
  const graph::ExtendedParts parts = graph::PartsOf(value);
  const long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
  return parts.negative ? -magnitude : magnitude;
}

// Rounded to a 64-bit significand, to nearest with ties to even.
inline graph::Extended ToExtended(long double value) {
#if GRAPH_EXTENDED_SOFTWARE
  if (value == 0) return std::signbit(value) ? -graph::Extended(0) : graph::Extended(0);
  int exponent = 0;
  const long double scaled = std::nearbyint(std::ldexp(std::frexp(std::fabs(value), &exponent), 64));
  const bool carried = scaled == std::ldexp(1.0L, 64);
  const auto significand = static_cast<std::uint64_t>(carried ? scaled / 2 : scaled);
  return graph::SoftwareExtended::FromParts(value < 0, significand, exponent - 64 + (carried ? 1 : 0));
#else
  return value;
#endif
}

inline graph::Extended LibrarySine(graph::Extended t) { return ToExtended(std::sin(ToLongDouble(t))); }
inline graph::Extended LibraryCosine(graph::Extended t) { return ToExtended(std::cos(ToLongDouble(t))); }
inline graph::Extended LibraryArcTangent(graph::Extended s) { return ToExtended(std::atan(ToLongDouble(s))); }

// How many units in the last place of the 64-bit significand `ours` lies from `reference`.
inline long double UnitsApart(graph::Extended ours, graph::Extended reference) {
  if (reference == 0) return ours == 0 ? 0 : std::numeric_limits<long double>::infinity();
  const long double unit = std::ldexp(1.0L, graph::PartsOf(reference).exponent);
  return std::fabs(ToLongDouble(ours) - ToLongDouble(reference)) / unit;
}

}  // namespace graph_test
