#include "graph/arc_trig.h"

#include <cmath>
#include <cstddef>
#include <iterator>

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {
namespace {

// pi/2 as the sum of three extended values. The first part times the quadrant (0, 1 or 2) is exact, and
// so is its difference with t, which lies within a factor of two of it; the other two parts carry the
// digits that a 64-bit pi/2 lacks, so that an angle near pi keeps all its digits after the reduction.
inline constexpr Extended kHalfPi1 = ExtendedFromParts(0xC90FDAA22168C235, -63);
inline constexpr Extended kHalfPi2 = -ExtendedFromParts(0xECE675D1FC8F8CBB, -129);
inline constexpr Extended kHalfPi3 = -ExtendedFromParts(0xB7ED8FBBACC19C60, -194);

// Taylor coefficients (-1)^k / n!, rounded to extended. On |r| <= pi/4 the first term left out is below
// 2^-70 of the result.
inline constexpr Extended kSine[] = {
    -ExtendedFromParts(0xAAAAAAAAAAAAAAAB, -66),   // 1/3!
    ExtendedFromParts(0x8888888888888889, -70),    // 1/5!
    -ExtendedFromParts(0xD00D00D00D00D00D, -76),   // 1/7!
    ExtendedFromParts(0xB8EF1D2AB6399C7D, -82),    // 1/9!
    -ExtendedFromParts(0xD7322B3FAA271C7F, -89),   // 1/11!
    ExtendedFromParts(0xB092309D43684BE5, -96),    // 1/13!
    -ExtendedFromParts(0xD73F9F399DC0F88F, -104),  // 1/15!
    ExtendedFromParts(0xCA963B81856A5359, -112),   // 1/17!
    -ExtendedFromParts(0x97A4DA340A0AB926, -120),  // 1/19!
    ExtendedFromParts(0xB8DC77B6E7AB8C5F, -129),   // 1/21!
};
inline constexpr Extended kCosine[] = {
    -ExtendedFromParts(0x8000000000000000, -64),   // 1/2!
    ExtendedFromParts(0xAAAAAAAAAAAAAAAB, -68),    // 1/4!
    -ExtendedFromParts(0xB60B60B60B60B60B, -73),   // 1/6!
    ExtendedFromParts(0xD00D00D00D00D00D, -79),    // 1/8!
    -ExtendedFromParts(0x93F27DBBC4FAE397, -85),   // 1/10!
    ExtendedFromParts(0x8F76C77FC6C4BDAA, -92),    // 1/12!
    -ExtendedFromParts(0xC9CBA54603E4E906, -100),  // 1/14!
    ExtendedFromParts(0xD73F9F399DC0F88F, -108),   // 1/16!
    -ExtendedFromParts(0xB413C31DCBECBBDE, -116),  // 1/18!
    ExtendedFromParts(0xF2A15D201011283D, -125),   // 1/20!
};

// arctan r = r + r*z*(-1/3 + z/5 - z^2/7 ...) with z = r^2. On |r| <= 1/8 the first term left out is
// below 2^-70 of the result.
inline constexpr Extended kArcTangent[] = {
    -ExtendedFromParts(0xAAAAAAAAAAAAAAAB, -65),  // 1/3
    ExtendedFromParts(0xCCCCCCCCCCCCCCCD, -66),   // 1/5
    -ExtendedFromParts(0x9249249249249249, -66),  // 1/7
    ExtendedFromParts(0xE38E38E38E38E38E, -67),   // 1/9
    -ExtendedFromParts(0xBA2E8BA2E8BA2E8C, -67),  // 1/11
    ExtendedFromParts(0x9D89D89D89D89D8A, -67),   // 1/13
    -ExtendedFromParts(0x8888888888888889, -67),  // 1/15
    ExtendedFromParts(0xF0F0F0F0F0F0F0F1, -68),   // 1/17
    -ExtendedFromParts(0xD79435E50D79435E, -68),  // 1/19
    ExtendedFromParts(0xC30C30C30C30C30C, -68),   // 1/21
    -ExtendedFromParts(0xB21642C8590B2164, -68),  // 1/23
};

// The angles k*pi/128 for k = 5 to 63, each through the double nearest its tangent: arctan s is that
// double's angle, held as the sum of two extended values to about 128 bits, plus the arc tangent of
// r = (s - tangent) / (1 + s*tangent), |r| < 0.0123. A slope goes to the first row whose upper bound
// (the tangent of (k + 1/2)*pi/128, as a double) lies above it; the bound need not be exact, only fixed.
struct AngleRow {
  double upperSlope;
  double slope;
  Extended angleHigh;
  Extended angleLow;
};
inline constexpr AngleRow kAngles[] = {
    {0x1.1626d85a91e70p-3, 0x1.f93183a8db9e9p-4,  ExtendedFromParts(0xFB53D14AA9C2F3D0, -67), -ExtendedFromParts(0xA4F30956F9303790, -136)},  // k = 5
    {0x1.4986a74cf4e57p-3, 0x1.2fcac73a60640p-3,  ExtendedFromParts(0x96CBE3F9990E9081, -66),  ExtendedFromParts(0x990B682E994BDD3A, -133)},  // k = 6
    {0x1.7d4ec54fb5968p-3, 0x1.635c990ce0d36p-3,  ExtendedFromParts(0xAFEDDF4DDD3BAB80, -66), -ExtendedFromParts(0xA0AC88EA52DA14FA, -137)},  // k = 7
    {0x1.b1909efd8b762p-3, 0x1.975f5e0553158p-3,  ExtendedFromParts(0xC90FDAA22168C1F9, -66),  ExtendedFromParts(0xD1C37FBC128D6D97, -132)},  // k = 8
    {0x1.e65e3f27c9f2ap-3, 0x1.cbe4ceb4b4cf2p-3,  ExtendedFromParts(0xE231D5F66595D806, -66),  ExtendedFromParts(0xBACEB2C35F22F6C7, -131)},  // k = 9
    {0x1.0de53475f3b3cp-2, 0x1.007fa758626aep-2,  ExtendedFromParts(0xFB53D14AA9C2F036, -66),  ExtendedFromParts(0xBF1546C894495229, -136)},  // k = 10
    {0x1.28f459ecad74dp-2, 0x1.1b6103d3597e9p-2,  ExtendedFromParts(0x8A3AE64F76F803D9, -65),  ExtendedFromParts(0x8CEC8D72A83C18EE, -131)},  // k = 11
    {0x1.4466d542bac92p-2, 0x1.36a08355c63dcp-2,  ExtendedFromParts(0x96CBE3F9990E9357, -65), -ExtendedFromParts(0xC2ECB3166816FCC7, -132)},  // k = 12
    {0x1.604775fbb27dfp-2, 0x1.5248ae1701b17p-2,  ExtendedFromParts(0xA35CE1A3BB251AA6, -65), -ExtendedFromParts(0xD841FBE2311F8862, -130)},  // k = 13
    {0x1.7ca1a832d0f84p-2, 0x1.6e649f7d78649p-2,  ExtendedFromParts(0xAFEDDF4DDD3BA8A0, -65),  ExtendedFromParts(0x9EEEF23490FB40F3, -133)},  // k = 14
    {0x1.998188e816bf0p-2, 0x1.8b00196b3d022p-2,  ExtendedFromParts(0xBC7EDCF7FF523755, -65), -ExtendedFromParts(0xE571E0E32601D27A, -130)},  // k = 15
    {0x1.b6f3fc8c61e5bp-2, 0x1.a827999fcef32p-2,  ExtendedFromParts(0xC90FDAA22168C071, -65), -ExtendedFromParts(0xCEF3C90E9552504F, -132)},  // k = 16
    {0x1.d506c82a2c800p-2, 0x1.c5e87185e67b6p-2,  ExtendedFromParts(0xD5A0D84C437F4DED, -65),  ExtendedFromParts(0xE56FA4D68F5588BF, -131)},  // k = 17
    {0x1.f3c8ad985d9eep-2, 0x1.e450e0d273e7ap-2,  ExtendedFromParts(0xE231D5F66595D86E, -65),  ExtendedFromParts(0xCC97FDF13C50D55D, -131)},  // k = 18
    {0x1.09a4c59bd0d4dp-1, 0x1.01b819b5a7cf7p-1,  ExtendedFromParts(0xEEC2D3A087AC6347, -65),  ExtendedFromParts(0xCFF7C416D592C10D, -130)},  // k = 19
    {0x1.19cd3fe8e405dp-1, 0x1.11ab7190834ecp-1,  ExtendedFromParts(0xFB53D14AA9C2F8A8, -65),  ExtendedFromParts(0xB49F1E61F06A081C, -132)},  // k = 20
    {0x1.2a6709a74f289p-1, 0x1.220b5ef047825p-1,  ExtendedFromParts(0x83F2677A65ECBF21, -64),  ExtendedFromParts(0xB321E7ECA7C3695D, -131)},  // k = 21
    {0x1.3b7c3289ed6f3p-1, 0x1.32e1889047ffdp-1,  ExtendedFromParts(0x8A3AE64F76F80716, -64), -ExtendedFromParts(0xEE605CF816322354, -129)},  // k = 22
    {0x1.4d17b087b265dp-1, 0x1.44386db9ce5dbp-1,  ExtendedFromParts(0x9083652488034DF3, -64), -ExtendedFromParts(0x859C8E1334B77066, -132)},  // k = 23
    {0x1.5f457e4f4812ep-1, 0x1.561b82ab7f990p-1,  ExtendedFromParts(0x96CBE3F9990E8F9C, -64),  ExtendedFromParts(0xA83501430EA7398E, -130)},  // k = 24
    {0x1.7212be621be6dp-1, 0x1.6897514751db6p-1,  ExtendedFromParts(0x9D1462CEAA19D6E1, -64), -ExtendedFromParts(0xB6174409B6DA04C1, -131)},  // k = 25
    {0x1.858de3b716571p-1, 0x1.7bb99ed2990cfp-1,  ExtendedFromParts(0xA35CE1A3BB251FF1, -64),  ExtendedFromParts(0x81A96CDC2BFF98F8, -130)},  // k = 26
    {0x1.99c6e0f634394p-1, 0x1.8f9197bf85eebp-1,  ExtendedFromParts(0xA9A56078CC3064C7, -64), -ExtendedFromParts(0xA9AE5657CD1C299D, -129)},  // k = 27
    {0x1.aecf5f9ba35a6p-1, 0x1.a43002ae42850p-1,  ExtendedFromParts(0xAFEDDF4DDD3BAAEB, -64), -ExtendedFromParts(0x9AA370A28F0CC8D6, -130)},  // k = 28
    {0x1.c4bb009e77983p-1, 0x1.b9a77c18c1af2p-1,  ExtendedFromParts(0xB6365E22EE46EF2D, -64), -ExtendedFromParts(0xD18DC3482ADADA93, -132)},  // k = 29
    {0x1.db9fa89953fcfp-1, 0x1.d00cbc7384d2ep-1,  ExtendedFromParts(0xBC7EDCF7FF523537, -64),  ExtendedFromParts(0xA230A74A43623048, -131)},  // k = 30
    {0x1.f395d9f0e3c92p-1, 0x1.e776eafc91706p-1,  ExtendedFromParts(0xC2C75BCD105D7A7E, -64),  ExtendedFromParts(0xE37EF7F597A64FB7, -132)},  // k = 31
    {0x1.065c900aaf2d8p+0, 0x1.0000000000000p+0,  ExtendedFromParts(0xC90FDAA22168C235, -64), -ExtendedFromParts(0xECE675D1FC8F8CBB, -130)},  // k = 32
    {0x1.139447e6a86eep+0, 0x1.0ce29d0883c99p+0,  ExtendedFromParts(0xCF585977327405D4, -64), -ExtendedFromParts(0x95B84CD9A5687E25, -129)},  // k = 33
    {0x1.2183b0c4573ffp+0, 0x1.1a73d55278c4bp+0,  ExtendedFromParts(0xD5A0D84C437F4B7E, -64),  ExtendedFromParts(0xFF12B36022FF163F, -129)},  // k = 34
    {0x1.303ed61109e20p+0, 0x1.28c66fdaf8f09p+0,  ExtendedFromParts(0xDBE95721548A938D, -64), -ExtendedFromParts(0xCB48DCBFC41A33B1, -129)},  // k = 35
    {0x1.3fdca42847507p+0, 0x1.37efd8d87607ep+0,  ExtendedFromParts(0xE231D5F66595DB19, -64),  ExtendedFromParts(0xAF69547E5DB1E9C2, -131)},  // k = 36
    {0x1.507773c537eadp+0, 0x1.48089f8bf42ccp+0,  ExtendedFromParts(0xE87A54CB76A11D91, -64),  ExtendedFromParts(0x9AA3749EDB0C769D, -129)},  // k = 37
    {0x1.622db63c8ecc2p+0, 0x1.592d11142fa55p+0,  ExtendedFromParts(0xEEC2D3A087AC659E, -64), -ExtendedFromParts(0x8E03A49B0F96E22C, -129)},  // k = 38
    {0x1.7522cbdd428a8p+0, 0x1.6b7df86265200p+0,  ExtendedFromParts(0xF50B527598B7AE6F, -64),  ExtendedFromParts(0x9B1BAEEC1320728E, -131)},  // k = 39
    {0x1.89801106cc709p+0, 0x1.7f218e25a7461p+0,  ExtendedFromParts(0xFB53D14AA9C2F135, -64), -ExtendedFromParts(0x816A67970D43D503, -130)},  // k = 40
    {0x1.9f7632fa9e871p+0, 0x1.9444a7462122ap+0,  ExtendedFromParts(0x80CE280FDD671B62, -63),  ExtendedFromParts(0xDA7C1E11252A6BB0, -131)},  // k = 41
    {0x1.b73ee3c3ef16ap+0, 0x1.ab1c35d8a74eap+0,  ExtendedFromParts(0x83F2677A65ECBFAD, -63), -ExtendedFromParts(0xB7A80C7D0B019685, -128)},  // k = 42
    {0x1.d11f0dae40609p+0, 0x1.c3e738086bc0fp+0,  ExtendedFromParts(0x8716A6E4EE7261FA, -63),  ExtendedFromParts(0xC6209F9CBC3B8667, -130)},  // k = 43
    {0x1.ed69b4153a45dp+0, 0x1.def13b73c1406p+0,  ExtendedFromParts(0x8A3AE64F76F80548, -63), -ExtendedFromParts(0xC8981E68DF32BE9C, -130)},  // k = 44
    {0x1.0641e192ceab3p+1, 0x1.fc95abad6cf4ap+0,  ExtendedFromParts(0x8D5F25B9FF7DA834, -63),  ExtendedFromParts(0xB04F86CAEF40122C, -128)},  // k = 45
    {0x1.17749711a6679p+1, 0x1.0ea21d716fbf7p+1,  ExtendedFromParts(0x9083652488034B0B, -63), -ExtendedFromParts(0xAA569E994F6DB137, -128)},  // k = 46
    {0x1.2a99f50fd4f4fp+1, 0x1.20c36c6a7f38ep+1,  ExtendedFromParts(0x93A7A48F1088EF00, -63),  ExtendedFromParts(0xADFAC7D781ECAEFE, -128)},  // k = 47
    {0x1.4012ce2586a17p+1, 0x1.3504f333f9de6p+1,  ExtendedFromParts(0x96CBE3F9990E90FE, -63),  ExtendedFromParts(0xEE9B7C50F40ACCE6, -129)},  // k = 48
    {0x1.585aa4e1530fap+1, 0x1.4bd3d87fe0650p+1,  ExtendedFromParts(0x99F0236421943579, -63), -ExtendedFromParts(0xDA394ACA6C5AD337, -129)},  // k = 49
    {0x1.74118e4b6a7c8p+1, 0x1.65bc6cc825147p+1,  ExtendedFromParts(0x9D1462CEAA19D7A1, -63), -ExtendedFromParts(0xCC966DC5849425FF, -130)},  // k = 50
    {0x1.940ad30abc792p+1, 0x1.837626d70fdb8p+1,  ExtendedFromParts(0xA038A239329F7A97, -63),  ExtendedFromParts(0xD938E537716246F2, -129)},  // k = 51
    {0x1.b9633283b6d14p+1, 0x1.a5f59e90600ddp+1,  ExtendedFromParts(0xA35CE1A3BB251E15, -63), -ExtendedFromParts(0x8D130D92FDEB9091, -131)},  // k = 52
    {0x1.e5a3de972a377p+1, 0x1.ce885653127e7p+1,  ExtendedFromParts(0xA681210E43AAC0C6, -63),  ExtendedFromParts(0xA75DDCD9C3706C5F, -128)},  // k = 53
    {0x1.0d7dc7cff4c9ep+2, 0x1.ff01305ecd8dcp+1,  ExtendedFromParts(0xA9A56078CC3063F4, -63), -ExtendedFromParts(0xDCD82ACFD12F1FE0, -129)},  // k = 54
    {0x1.2e4ff1626b949p+2, 0x1.1d0143e71565fp+2,  ExtendedFromParts(0xACC99FE354B60744, -63),  ExtendedFromParts(0x96244D41A5925662, -128)},  // k = 55
    {0x1.57be4eaa5e11bp+2, 0x1.41bfee2424771p+2,  ExtendedFromParts(0xAFEDDF4DDD3BA9E4, -63), -ExtendedFromParts(0xC93EFC4353568010, -129)},  // k = 56
    {0x1.8dc25c117782bp+2, 0x1.70d751908c1b1p+2,  ExtendedFromParts(0xB3121EB865C14D37, -63), -ExtendedFromParts(0xC8AA6878CCAA9FC8, -129)},  // k = 57
    {0x1.d7398d15e70dbp+2, 0x1.af73f4ca3310fp+2,  ExtendedFromParts(0xB6365E22EE46F025, -63), -ExtendedFromParts(0x82D6D4F28E341774, -129)},  // k = 58
    {0x1.208dbdae055efp+3, 0x1.0372fb36b87e2p+3,  ExtendedFromParts(0xB95A9D8D76CC9341, -63), -ExtendedFromParts(0xB4150E9283E8E570, -129)},  // k = 59
    {0x1.7398c57f3f1adp+3, 0x1.44e6c595afdccp+3,  ExtendedFromParts(0xBC7EDCF7FF5235E2, -63), -ExtendedFromParts(0xBC68E8B67C1E92D7, -131)},  // k = 60
    {0x1.046e9fe60a77ep+4, 0x1.b1d03c03d2f7fp+3,  ExtendedFromParts(0xBFA31C6287D7D90B, -63), -ExtendedFromParts(0x9282D530FD2EC1EB, -128)},  // k = 61
    {0x1.b267195b1ffaep+4, 0x1.45affed201b55p+4,  ExtendedFromParts(0xC2C75BCD105D7C24, -63), -ExtendedFromParts(0xB43AC7BB4451E8A3, -128)},  // k = 62
    {0x1.45eed6854ce99p+6, 0x1.45e2455e4aaa7p+5,  ExtendedFromParts(0xC5EB9B3798E31F23, -63), -ExtendedFromParts(0xB36EE5B33C6BDD64, -128)},  // k = 63
};

// Horner's rule from the highest coefficient down, in z = r^2.
template <std::size_t N>
Extended Series(const Extended (&coefficients)[N], Extended z) {
  Extended sum = coefficients[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * z + coefficients[i];
  return sum;
}

// The sine's and the cosine's series together, step by step: each keeps its own Horner chain, and the
// two chains, independent of each other, overlap in the processor instead of one waiting for the other.
// Unrolled, each step's coefficient is a constant, which the software type's sum folds into its code.
struct SeriesSums {
  Extended sine;
  Extended cosine;
};
static_assert(std::size(kSine) == std::size(kCosine));

GRAPH_EXTENDED_INLINE SeriesSums SineCosineSeries(Extended z) {
  constexpr std::size_t kTerms = std::size(kSine);
  SeriesSums sums{kSine[kTerms - 1], kCosine[kTerms - 1]};
#if GRAPH_EXTENDED_SOFTWARE  // the x87 series stays the loop it was
#if defined(__clang__)
#pragma clang loop unroll(full)
#elif defined(__GNUC__)
#pragma GCC unroll 16
#endif
#endif
  for (std::size_t i = kTerms - 1; i-- > 0;) {
    sums.sine = sums.sine * z + kSine[i];
    sums.cosine = sums.cosine * z + kCosine[i];
  }
  return sums;
}

Extended SmallArcTangent(Extended r) {
  const Extended z = r * r;
  return r + (r * z) * Series(kArcTangent, z);
}

// The angle of a slope s > 0. Below 1/8 the series alone; up to the last row's bound the row's angle
// and the remainder's; beyond it pi/2 - arctan(1/s). In each case the small part is added to the low
// half of the angle first, so that only the last sum rounds at the result's last bit.
Extended PositiveArcTangent(Extended s) {
  if (s < 0.125) return SmallArcTangent(s);
  for (const AngleRow& row : kAngles) {
    if (s < row.upperSlope) {
      const Extended rise = s - row.slope;  // exact: s lies within a factor of two of the row's slope
      const Extended product = s * row.slope;
      const Extended run = 1 + product;
      const Extended r = rise / run;
      const Extended low = row.angleLow + SmallArcTangent(r);
      return row.angleHigh + low;
    }
  }
  const Extended r = -1 / s;
  const Extended low = (kHalfPi2 + kHalfPi3) + SmallArcTangent(r);
  return kHalfPi1 + low;
}

// Inline into the loop over a run of angles: with no call between points, the processor overlaps the
// series of one point with the next's.
GRAPH_EXTENDED_INLINE SineCosine SineCosineOf(Extended t) {
  if (!(t >= 0 && t <= 4)) {
#if GRAPH_EXTENDED_SOFTWARE
    const double angle = static_cast<double>(t);
    return {std::sin(angle), std::cos(angle)};
#else
    return {std::sin(t), std::cos(t)};
#endif
  }
  // The nearest multiple of pi/2: r = t - quadrant * pi/2 lies within +-pi/4.
  const int quadrant = t < kHalfPi1 / 2 ? 0 : (t < 3 * (kHalfPi1 / 2) ? 1 : 2);
  const Extended reduced = (t - quadrant * kHalfPi1) - quadrant * kHalfPi2 - quadrant * kHalfPi3;
  const Extended z = reduced * reduced;
  const SeriesSums series = SineCosineSeries(z);
  const Extended sine = reduced + (reduced * z) * series.sine;
  const Extended cosine = 1 + z * series.cosine;
  switch (quadrant) {
    case 0: return {sine, cosine};
    case 1: return {cosine, -sine};
    default: return {-sine, -cosine};
  }
}

}  // namespace

SineCosine ArcSineCosine(Extended t) { return SineCosineOf(t); }

void ArcSineCosines(std::span<const double> angles, SineCosine* results) {
  for (const double t : angles) *results++ = SineCosineOf(t);
}

Extended ArcTangent(Extended slope) {
  if (slope < 0) return -PositiveArcTangent(-slope);
  if (slope > 0) return PositiveArcTangent(slope);
  return slope;  // +0 or -0
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
