#pragma once
// The one place that says what "extended precision" is. Every product, sum, difference and quotient of
// the constructions is formed in a 64-bit significand and rounded to double only where it is stored;
// on x86-64 that is the x87 `long double`. A platform whose long double is anything else would
// silently produce other figures, so it does not build.
#include <limits>

namespace graph {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 80-bit format (64-bit significand): the lessons' figures depend on it");
static_assert(std::numeric_limits<Extended>::round_style == std::round_to_nearest);

// The sampling steps, each the decimal value rounded to the nearest 64-bit significand, written as
// significand x 2^scale so that a reader can check them digit by digit.
inline constexpr Extended kStepThousandth = 0x83126E978D4FDF3Bp-73L;  // 0.001, 4.15e-23 below it
inline constexpr Extended kStepHundredth = 0xA3D70A3D70A3D70Ap-70L;   // 0.01, 2.03e-22 below it
inline constexpr Extended kStepTenth = 0xCCCCCCCCCCCCCCCDp-67L;       // 0.1, 1.36e-21 above it

// pi rounded to a 64-bit significand: 3.14159265358979323851...
inline constexpr Extended kPi = 0xC90FDAA22168C235p-62L;

}  // namespace graph
