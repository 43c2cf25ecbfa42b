#pragma once
// The two 128-bit integer operations the software extended type needs: the full product of two 64-bit
// significands and the quotient of a 128-bit numerator by a 64-bit divisor. Where the compiler has a
// 128-bit integer (GCC and Clang on every target the lessons build for) it does the work; the portable
// forms, in 32-bit halves and one bit at a time, give the same results anywhere else.
#include <cstdint>

namespace graph::wide {

struct Product {
  std::uint64_t high;
  std::uint64_t low;
};

struct Quotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

constexpr Product MultiplyPortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t highHigh = aHigh * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// a * b exactly where b's low 32 bits are zero, as the significand of an integer or of a double of up
// to 32 significant bits (the coefficients b and c, a whole a) is: two products of halves, not four.
constexpr Product MultiplyByShort(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t low = (a & 0xFFFFFFFFu) * bHigh;
  // At most (2^32 - 1)^2 + 2^32 - 1, below 2^64: no carry is lost.
  const std::uint64_t high = (a >> 32) * bHigh + (low >> 32);
  return {high, low << 32};
}

// (high * 2^64 + low) / divisor, for high < divisor, so that the quotient fits 64 bits.
constexpr Quotient DividePortable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  std::uint64_t remainder = high, quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;  // the shifted remainder has 65 bits
    remainder = (remainder << 1) | ((low >> bit) & 1);
    quotient <<= 1;
    if (carry || remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1;
    }
  }
  return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Unsigned128;

#if UINTPTR_MAX > 0xFFFFFFFFu
constexpr Product Multiply(std::uint64_t a, std::uint64_t b) {
  const Unsigned128 product = static_cast<Unsigned128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}
#else
// A 32-bit target with 64-bit arithmetic (WebAssembly's wasm32) makes the 128-bit product a call to a
// library routine that multiplies two whole 128-bit numbers; four 64-bit products of the halves,
// inline, are several times faster there, and two where one operand is short (MultiplyByShort). Only
// the left operand is tested: the constructions write a coefficient or an integer first (b*x, 2*a),
// where the test is the same for every point of a loop, and a series' products are never short, where
// a second test would be paid on every one.
constexpr Product Multiply(std::uint64_t a, std::uint64_t b) {
  if ((a & 0xFFFFFFFFu) == 0) return MultiplyByShort(b, a);
  return MultiplyPortable(a, b);
}
#endif

constexpr Quotient Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const Unsigned128 numerator = (static_cast<Unsigned128>(high) << 64) | low;
  return {static_cast<std::uint64_t>(numerator / divisor), static_cast<std::uint64_t>(numerator % divisor)};
}
#else
constexpr Product Multiply(std::uint64_t a, std::uint64_t b) { return MultiplyPortable(a, b); }
constexpr Quotient Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  return DividePortable(high, low, divisor);
}
#endif

}  // namespace graph::wide
