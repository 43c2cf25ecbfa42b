#include "arc_trig.h"

#include <cmath>

namespace graph {
namespace {

// pi/2 as the sum of three extended values. The first part times the quadrant (0, 1 or 2) is exact, and
// so is its difference with t, which lies within a factor of two of it; the other two parts carry the
// digits that a 64-bit pi/2 lacks, so that an angle near pi keeps all its digits after the reduction.
inline constexpr Extended kHalfPi1 = 0xC90FDAA22168C235P-63L;
inline constexpr Extended kHalfPi2 = -0xECE675D1FC8F8CBBP-129L;
inline constexpr Extended kHalfPi3 = -0xB7ED8FBBACC19C60P-194L;

// Taylor coefficients (-1)^k / n!, rounded to extended. On |r| <= pi/4 the first term left out is below
// 2^-70 of the result.
inline constexpr Extended kSine[] = {
    -0xAAAAAAAAAAAAAAABP-66L,  // 1/3!
    0x8888888888888889P-70L,   // 1/5!
    -0xD00D00D00D00D00DP-76L,  // 1/7!
    0xB8EF1D2AB6399C7DP-82L,   // 1/9!
    -0xD7322B3FAA271C7FP-89L,  // 1/11!
    0xB092309D43684BE5P-96L,   // 1/13!
    -0xD73F9F399DC0F88FP-104L, // 1/15!
    0xCA963B81856A5359P-112L,  // 1/17!
    -0x97A4DA340A0AB926P-120L, // 1/19!
    0xB8DC77B6E7AB8C5FP-129L,  // 1/21!
};
inline constexpr Extended kCosine[] = {
    -0x8000000000000000P-64L,  // 1/2!
    0xAAAAAAAAAAAAAAABP-68L,   // 1/4!
    -0xB60B60B60B60B60BP-73L,  // 1/6!
    0xD00D00D00D00D00DP-79L,   // 1/8!
    -0x93F27DBBC4FAE397P-85L,  // 1/10!
    0x8F76C77FC6C4BDAAP-92L,   // 1/12!
    -0xC9CBA54603E4E906P-100L, // 1/14!
    0xD73F9F399DC0F88FP-108L,  // 1/16!
    -0xB413C31DCBECBBDEP-116L, // 1/18!
    0xF2A15D201011283DP-125L,  // 1/20!
};

// Horner's rule from the highest coefficient down, in z = r^2.
template <std::size_t N>
Extended Series(const Extended (&coefficients)[N], Extended z) {
  Extended sum = coefficients[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * z + coefficients[i];
  return sum;
}

}  // namespace

SineCosine ArcSineCosine(Extended t) {
  if (!(t >= 0 && t <= 4)) return {std::sin(t), std::cos(t)};
  // The nearest multiple of pi/2: r = t - quadrant * pi/2 lies within +-pi/4.
  const int quadrant = t < kHalfPi1 / 2 ? 0 : (t < 3 * (kHalfPi1 / 2) ? 1 : 2);
  const Extended reduced = (t - quadrant * kHalfPi1) - quadrant * kHalfPi2 - quadrant * kHalfPi3;
  const Extended z = reduced * reduced;
  const Extended sine = reduced + (reduced * z) * Series(kSine, z);
  const Extended cosine = 1 + z * Series(kCosine, z);
  switch (quadrant) {
    case 0: return {sine, cosine};
    case 1: return {cosine, -sine};
    default: return {-sine, -cosine};
  }
}

}  // namespace graph
