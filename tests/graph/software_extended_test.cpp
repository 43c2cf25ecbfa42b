// The software extended type against the x87 long double, bit for bit: a table of the hard rounding
// cases (ties, carries into the exponent, cancellation, division) and a seeded random differential over
// millions of operands for +, -, *, / and the conversion to double. Only where long double is the x87
// type, which is the reference; the software type's own figures are checked everywhere else by the
// construction tests.
#include "graph/software_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "graph/wide_integer.h"

namespace {

using graph::SoftwareExtended;

constexpr bool kX87 = std::numeric_limits<long double>::digits == 64;

// x87 values are exactly significand x 2^exponent with 64-bit significands.
SoftwareExtended FromX87(long double value) {
  if (value == 0) return std::signbit(value) ? -SoftwareExtended(0) : SoftwareExtended(0);
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);
  return SoftwareExtended::FromParts(value < 0, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64);
}

long double ToX87(SoftwareExtended value) {
  const long double magnitude = std::ldexp(static_cast<long double>(value.Significand()), value.Exponent());
  return value.Negative() ? -magnitude : magnitude;
}

std::string Show(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", value);
  return text;
}

// Same value and same sign of zero.
::testing::AssertionResult Same(SoftwareExtended ours, long double x87) {
  const long double mine = ToX87(ours);
  if (mine == x87 && std::signbit(mine) == std::signbit(x87)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "software " << Show(mine) << ", x87 " << Show(x87);
}

::testing::AssertionResult SameDouble(double ours, double x87) {
  if (std::bit_cast<std::uint64_t>(ours) == std::bit_cast<std::uint64_t>(x87)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "software " << Show(ours) << ", x87 " << Show(x87);
}

// All four operations and both conversions to double, for one pair.
void ExpectAllOperationsAgree(long double a, long double b, const std::string& name) {
  SCOPED_TRACE(name + ": a = " + Show(a) + ", b = " + Show(b));
  const SoftwareExtended x = FromX87(a), y = FromX87(b);
  EXPECT_TRUE(Same(x + y, a + b)) << "+";
  EXPECT_TRUE(Same(x - y, a - b)) << "-";
  EXPECT_TRUE(Same(x * y, a * b)) << "*";
  if (b != 0) {
    EXPECT_TRUE(Same(x / y, a / b)) << "/";
  }
  EXPECT_TRUE(SameDouble(static_cast<double>(x), static_cast<double>(a))) << "a to double";
  EXPECT_TRUE(SameDouble(static_cast<double>(y), static_cast<double>(b))) << "b to double";
  EXPECT_EQ(x < y, a < b) << "<";
  EXPECT_EQ(x == y, a == b) << "==";
}

long double Ext(std::uint64_t significand, int exponent) { return std::ldexp(static_cast<long double>(significand), exponent); }

TEST(SoftwareExtended, HardRoundingCasesAgreeWithX87) {
  if (!kX87) GTEST_SKIP() << "long double is not the x87 type here";
  constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  struct Case {
    const char* name;
    long double a, b;
  };
  const Case cases[] = {
      {"sum exactly halfway, even kept", Ext(kTop, 0), Ext(1, -1)},
      {"sum exactly halfway, odd rounds up", Ext(kTop + 1, 0), Ext(1, -1)},
      {"halfway with a sticky tail rounds up", Ext(kTop, 0), Ext(3, -2)},
      {"carry of the sum into the exponent", Ext(kAllOnes, 0), Ext(1, 0)},
      {"rounding carries into the exponent", Ext(kAllOnes, 0), Ext(1, -1)},
      {"equal exponents always carry", Ext(kAllOnes, 0), Ext(kAllOnes, 0)},
      {"b far below a's last bit", Ext(kTop, 0), Ext(kAllOnes, -200)},
      {"b exactly 2^-64 below a", Ext(kTop, 0), Ext(kTop, -64)},
      {"b 2^-65 below a", Ext(kTop, 0), Ext(kTop + 1, -65)},
      {"complete cancellation gives +0", Ext(12345, 7), -Ext(12345, 7)},
      {"cancellation of all but the last bit", Ext(kTop + 1, 0), -Ext(kTop, 0)},
      {"power of two minus a tiny value", Ext(kTop, 0), -Ext(1, -70)},
      {"power of two minus a sticky tiny value", Ext(kTop, 0), -Ext(kAllOnes, -140)},
      {"power of two minus half its last bit", Ext(kTop, 0), -Ext(kAllOnes, -1)},
      {"difference below the larger's last bit", Ext(kTop, 1), -Ext(kAllOnes, 0)},
      {"product exactly halfway", Ext(kTop + 1, 0), Ext(kTop + 1, 0)},
      {"product of all ones", Ext(kAllOnes, 0), Ext(kAllOnes, 0)},
      {"an integer times a double, exact", 5.0L, 0.1},
      {"division rounding up into the exponent", Ext(kAllOnes, 0), Ext(kTop + 1, 0)},
      {"division by three", 1.0L, 3.0L},
      {"division of equal significands", Ext(kAllOnes, 3), Ext(kAllOnes, -5)},
      {"position / 20", 7.0L, 20.0L},
      {"zero and zero", 0.0L, -0.0L},
      {"negative zeros", -0.0L, -0.0L},
      {"zero times a negative", 0.0L, -3.0L},
      {"tie to even in the conversion to double", Ext((std::uint64_t{1} << 53) + 1, 0) * 2048 + 1024, 1.0L},
      {"double halfway, odd rounds up", Ext(((std::uint64_t{1} << 53) + 1) * 2048 + 1024, 0), 1.0L},
      {"double conversion carries into the exponent", Ext(kAllOnes, 0), 1.0L},
      {"subnormal double on conversion", Ext(kTop + 12345, -1100), Ext(kTop + 3, -1140)},
      {"below the smallest subnormal's half", Ext(kTop, -1139), Ext(kTop + 1, -1138)},
  };
  for (const Case& c : cases) ExpectAllOperationsAgree(c.a, c.b, c.name);
}

TEST(SoftwareExtended, ConvertsDoublesAndIntegersExactly) {
  const double doubles[] = {0.0, -0.0, 1.0, -2.5, 0.1, 1e300, -1e-300, 4.9406564584124654e-324, 2.2250738585072009e-308,
                            std::numeric_limits<double>::max()};
  for (double d : doubles) {
    EXPECT_TRUE(SameDouble(static_cast<double>(SoftwareExtended(d)), d)) << Show(d);
  }
  if (!kX87) return;
  for (long long i : {0LL, 1LL, -1LL, 20LL, -200LL, 9007199254740993LL, std::numeric_limits<long long>::min(),
                      std::numeric_limits<long long>::max()}) {
    EXPECT_TRUE(Same(SoftwareExtended(i), static_cast<long double>(i))) << i;
  }
  EXPECT_TRUE(Same(SoftwareExtended(~std::uint64_t{0}), static_cast<long double>(~std::uint64_t{0})));
}

// Operands drawn the way the constructions meet them (doubles, short integers, values with close
// exponents) and at random over the whole significand, so that every path of each operation is taken.
TEST(SoftwareExtended, RandomOperandsAgreeWithX87) {
  if (!kX87) GTEST_SKIP() << "long double is not the x87 type here";
  std::mt19937_64 random(20261220);
  std::uniform_int_distribution<int> exponentSpread(-80, 80), kind(0, 3);
  auto draw = [&](long double near) -> long double {
    switch (kind(random)) {
      case 0: return static_cast<double>(static_cast<std::int64_t>(random() % 41) - 20);  // a bar's position
      case 1: return std::ldexp(static_cast<double>(random() >> 11), exponentSpread(random) - 53);  // a double
      case 2: {  // an extended value near the other operand, for cancellation and carries
        int exponent = 0;
        std::frexp(near, &exponent);
        const long double value = std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)),
                                             exponent - 64 - static_cast<int>(random() % 70));
        return (random() & 1) ? -value : value;
      }
      default: {
        const long double value = std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)),
                                             exponentSpread(random) - 64);
        return (random() & 1) ? -value : value;
      }
    }
  };
  int failures = 0;
  for (int i = 0; i < 2'000'000 && failures < 10; ++i) {
    const long double a = draw(1.0L);
    const long double b = draw(a == 0 ? 1.0L : a);
    const SoftwareExtended x = FromX87(a), y = FromX87(b);
    const bool agree = Same(x + y, a + b) && Same(x - y, a - b) && Same(x * y, a * b) &&
                       (b == 0 || Same(x / y, a / b)) &&
                       SameDouble(static_cast<double>(x * y), static_cast<double>(a * b)) &&
                       SameDouble(static_cast<double>(x + y), static_cast<double>(a + b)) && (x < y) == (a < b);
    if (!agree) {
      ++failures;
      ExpectAllOperationsAgree(a, b, "random pair " + std::to_string(i));
    }
  }
  EXPECT_EQ(failures, 0);
}

// The 128-bit helpers: the portable forms agree with the compiler's 128-bit integer where it has one.
TEST(WideInteger, PortableFormsAgree) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t a = random(), b = random() | 1;
    const graph::wide::Product fast = graph::wide::Multiply(a, b), portable = graph::wide::MultiplyPortable(a, b);
    ASSERT_EQ(fast.high, portable.high) << a << " * " << b;
    ASSERT_EQ(fast.low, portable.low) << a << " * " << b;
    const std::uint64_t high = a % b;  // below the divisor, so that the quotient fits
    const graph::wide::Quotient q = graph::wide::Divide(high, b ^ a, b), p = graph::wide::DividePortable(high, b ^ a, b);
    ASSERT_EQ(q.quotient, p.quotient);
    ASSERT_EQ(q.remainder, p.remainder);
  }
}

// A factor that is a power of two and a constant where the product is compiled (the arc's radius 1)
// only moves the exponent; the same factor read at run time takes the full product. Both must agree,
// sign of zero and all, for operands at the significand's edges and far outside double's range.
struct KnownFactor {
  const char* name;
  SoftwareExtended (*times)(SoftwareExtended);  // the factor written into the product
  double value;
};
const KnownFactor kKnownFactors[] = {
    {"1", [](SoftwareExtended a) { return a * 1.0; }, 1.0},
    {"the integer 2", [](SoftwareExtended a) { return a * 2; }, 2.0},
    {"-0.5", [](SoftwareExtended a) { return a * -0.5; }, -0.5},
    {"2^-100", [](SoftwareExtended a) { return a * 0x1p-100; }, 0x1p-100},
    {"2^600", [](SoftwareExtended a) { return a * 0x1p600; }, 0x1p600},
    {"3, not a power of two", [](SoftwareExtended a) { return a * 3.0; }, 3.0},
};

TEST(SoftwareExtended, AProductByAKnownPowerOfTwoIsTheFullProduct) {
  const std::uint64_t ones = ~std::uint64_t{0}, top = std::uint64_t{1} << 63;
  const SoftwareExtended operands[] = {
      SoftwareExtended::FromParts(false, ones, 0),        SoftwareExtended::FromParts(true, top, -5),
      SoftwareExtended::FromParts(false, top | 1, 100),   SoftwareExtended::FromParts(true, ones, -16000),
      SoftwareExtended(0.0),                              -SoftwareExtended(0.0),
      SoftwareExtended(-3.6),
  };
  for (const KnownFactor& factor : kKnownFactors) {
    volatile double atRunTime = factor.value;
    for (const SoftwareExtended a : operands) {
      SCOPED_TRACE(std::string(factor.name) + " times " + Show(ToX87(a)));
      const SoftwareExtended known = factor.times(a), read = a * SoftwareExtended(static_cast<double>(atRunTime));
      EXPECT_EQ(known.Negative(), read.Negative());
      EXPECT_EQ(known.Significand(), read.Significand());
      if (read.Significand() != 0) {
        EXPECT_EQ(known.Exponent(), read.Exponent());
      }
    }
  }
}

// The product by a short operand (low 32 bits zero, as an integer's or a short double's significand)
// is the full product, at its edges (all ones, one bit, the largest halves) and at random.
TEST(WideInteger, AProductByAShortOperandIsTheFullProduct) {
  const std::uint64_t ones = ~std::uint64_t{0}, top = std::uint64_t{1} << 63;
  const std::uint64_t edges[][2] = {{ones, ones << 32}, {ones, top}, {top, top}, {1, ones << 32}, {0, top},
                                    {0xFFFFFFFFu, 0xFFFFFFFF00000000u}, {0xFFFFFFFF00000000u, 0xFFFFFFFF00000000u},
                                    {0x8000000000000001u, 0x8000000100000000u}, {ones, std::uint64_t{10} << 60}};
  for (const auto& [a, b] : edges) {
    const graph::wide::Product shortcut = graph::wide::MultiplyByShort(a, b), full = graph::wide::MultiplyPortable(a, b);
    EXPECT_EQ(shortcut.high, full.high) << a << " * " << b;
    EXPECT_EQ(shortcut.low, full.low) << a << " * " << b;
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t a = random(), b = random() & 0xFFFFFFFF00000000u;
    const graph::wide::Product shortcut = graph::wide::MultiplyByShort(a, b), full = graph::wide::MultiplyPortable(a, b);
    ASSERT_EQ(shortcut.high, full.high) << a << " * " << b;
    ASSERT_EQ(shortcut.low, full.low) << a << " * " << b;
  }
}

}  // namespace
