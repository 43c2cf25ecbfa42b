#include "graph/extended.h"

#include <cmath>

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

ExtendedParts PartsOf(Extended value) {
#if GRAPH_EXTENDED_SOFTWARE
  return {value.Negative(), value.Significand(), value.Exponent()};
#else
  if (value == 0) return {std::signbit(value), 0, 0};
  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(value), &exponent);  // in [1/2, 1)
  // Scaling by 2^64 is exact and leaves an integer of exactly 64 bits.
  return {value < 0, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
#endif
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
