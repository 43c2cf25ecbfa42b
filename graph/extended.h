#pragma once
// The one place that says what "extended precision" is. Every product, sum, difference and quotient of
// the constructions is formed in a 64-bit significand and rounded to double only where it is stored.
// Two implementations give the same bits, chosen when the build is configured (EXTENDED in CMake):
// the x87 `long double` where the compiler has it, and a software type of integers everywhere else.
//
// Both copies of the arithmetic can live in one program (the differential tests compare them), so
// everything whose meaning depends on the type sits in an inline namespace named after it.
#include <cstdint>

#include "graph/hot_inline.h"

#if !defined(GRAPH_EXTENDED_SOFTWARE)
#error "GRAPH_EXTENDED_SOFTWARE is set by linking the graph target"
#elif GRAPH_EXTENDED_SOFTWARE
#include "graph/software_extended.h"
#define GRAPH_EXTENDED_NAMESPACE software_extended
#else
#include <limits>
#define GRAPH_EXTENDED_NAMESPACE native_extended
#endif

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

#if GRAPH_EXTENDED_SOFTWARE
using Extended = SoftwareExtended;
#else
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the native extended type is the x87 80-bit long double (64-bit significand)");
static_assert(std::numeric_limits<Extended>::round_style == std::round_to_nearest);
#endif

// significand x 2^exponent, exactly: how the constants are written, so that a reader can check them
// digit by digit against the decimal values they round.
constexpr Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
#if GRAPH_EXTENDED_SOFTWARE
  return SoftwareExtended::FromParts(false, significand, exponent);
#else
  Extended value = static_cast<Extended>(significand);  // exact: 64 bits fit
  for (; exponent > 0; --exponent) value *= 2;          // powers of two scale exactly
  for (; exponent < 0; ++exponent) value /= 2;
  return value;
#endif
}

// The sign, the 64-bit significand and the exponent of its last bit (value = significand x 2^exponent),
// for the exact decimal conversion of the slope's text.
struct ExtendedParts {
  bool negative = false;
  std::uint64_t significand = 0;  // 0 for zero
  int exponent = 0;
};
ExtendedParts PartsOf(Extended value);

// The sampling steps, each the decimal value rounded to the nearest 64-bit significand.
inline constexpr Extended kStepThousandth = ExtendedFromParts(0x83126E978D4FDF3B, -73);  // 0.001, 4.15e-23 below it
inline constexpr Extended kStepHundredth = ExtendedFromParts(0xA3D70A3D70A3D70A, -70);   // 0.01, 2.03e-22 below it
inline constexpr Extended kStepTenth = ExtendedFromParts(0xCCCCCCCCCCCCCCCD, -67);       // 0.1, 1.36e-21 above it

// pi rounded to a 64-bit significand: 3.14159265358979323851...
inline constexpr Extended kPi = ExtendedFromParts(0xC90FDAA22168C235, -62);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
