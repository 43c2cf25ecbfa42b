#pragma once
// An extended-precision number made of integers only, for processors and compilers whose long double is
// not the x87 format: a 64-bit significand, round to nearest with ties to even after every +, -, *, /
// and in the conversion to double, exact conversions from double and from integers. It gives the same
// bits as the x87 type for every finite operation the constructions perform.
//
// A value is (-1)^negative x significand x 2^exponent with the significand's top bit set, or zero. The
// exponent is a full int, far wider than x87's: no value the lessons form comes near an overflow, and
// there are no subnormals to round. Infinities and NaNs are not represented: no input is one, and the
// only divisions by a computed value are guarded by the constructions.
//
// Every operation is inline: the curve redraw forms some 200,000 of them per move of a bar. The cases
// the lessons hit most (a small integer times a double, a sum of two values whose exponents are close)
// take short paths without loops, rounding without branches, and the rare cases (a carry out of the
// significand, cancellation down to the last bits) branch off them.
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "graph/hot_inline.h"
#include "graph/wide_integer.h"

namespace graph {

// BitCast, made of the compilers' own builtin: emscripten's standard library does not have it yet.
template <class To, class From>
constexpr To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}

class SoftwareExtended {
 public:
  constexpr SoftwareExtended() = default;  // +0

  // Every double converts exactly: 53 significant bits fit in 64.
  // Implicit, as the built-in type converts, so that the formulas read the same over both types.
  GRAPH_EXTENDED_INLINE constexpr SoftwareExtended(double value) {  // NOLINT(google-explicit-constructor)
    const std::uint64_t bits = BitCast<std::uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field != 0) {
      significand_ = (fraction << 11) | kTopBit;
      exponent_ = field - 1086;  // 1023 bias + 52 fraction bits + 11 bits of left shift
    } else if (fraction != 0) {  // subnormal double: normalise
      const int shift = std::countl_zero(fraction);
      significand_ = fraction << shift;
      exponent_ = -1074 - shift;
    }
  }

  // Every integer up to 64 bits converts exactly.
  template <std::integral Integer>
  GRAPH_EXTENDED_INLINE constexpr SoftwareExtended(Integer value) {  // NOLINT(google-explicit-constructor)
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<Integer>) {
      negative_ = value < 0;
      if (negative_) magnitude = 0 - magnitude;
    }
    if (magnitude != 0) {
      const int shift = std::countl_zero(magnitude);
      significand_ = magnitude << shift;
      exponent_ = -shift;
    }
  }

  // significand x 2^exponent, exactly, for constants written digit by digit.
  static constexpr SoftwareExtended FromParts(bool negative, std::uint64_t significand, int exponent) {
    SoftwareExtended value(significand);
    if (significand != 0) value.exponent_ += exponent;
    value.negative_ = negative;
    return value;
  }

  constexpr bool Negative() const { return negative_; }
  constexpr std::uint64_t Significand() const { return significand_; }  // 0, or the top bit set
  constexpr int Exponent() const { return exponent_; }                  // of the significand's last bit

  // Rounded to nearest, ties to even, at 53 bits, or fewer where the double is subnormal.
  GRAPH_EXTENDED_INLINE constexpr explicit operator double() const {
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
    if (significand_ == 0) return BitCast<double>(sign);
    const int binaryExponent = exponent_ + 63;  // of the top bit
    if (static_cast<unsigned>(binaryExponent + 1022) <= 2045u) {  // a normal double: -1022 to 1023
      std::uint64_t kept = significand_ >> 11;
      kept += ((significand_ & 0x7FF) + 0x3FF + (kept & 1)) >> 11;  // the same rounding as in Rounded
      // A carry out of 53 bits moves into the exponent field, and at the top into infinity.
      const std::uint64_t field = static_cast<std::uint64_t>(binaryExponent + 1023) << 52;
      return BitCast<double>(sign | (field + (kept - (std::uint64_t{1} << 52))));
    }
    if (binaryExponent > 1023) return BitCast<double>(sign | kDoubleInfinity);
    // Subnormal: counted in units of 2^-1074, with what falls below them rounded off.
    const int drop = -1074 - exponent_;  // 12 or more
    if (drop > 64) return BitCast<double>(sign);
    const std::uint64_t kept = drop == 64 ? 0 : significand_ >> drop;
    const std::uint64_t dropped = drop == 64 ? significand_ : significand_ << (64 - drop);
    const bool up = dropped > kTopBit || (dropped == kTopBit && (kept & 1) != 0);
    return BitCast<double>(sign | (kept + static_cast<std::uint64_t>(up)));
  }

  constexpr SoftwareExtended operator-() const {
    SoftwareExtended negated = *this;
    negated.negative_ = !negative_;
    return negated;
  }
  constexpr SoftwareExtended operator+() const { return *this; }

  GRAPH_EXTENDED_INLINE friend constexpr SoftwareExtended operator*(SoftwareExtended a, SoftwareExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0) return Zero(negative);
    // A power of two that the compiler knows (the arc's radius of 1) only moves the exponent: the test
    // costs nothing, and is left out, wherever the factor is not a constant.
    if (__builtin_constant_p(b.significand_) && b.significand_ == kTopBit) {
      return {negative, a.significand_, a.exponent_ + b.exponent_ + 63};
    }
    const wide::Product product = wide::Multiply(a.significand_, b.significand_);
    int exponent = a.exponent_ + b.exponent_ + 64;
    std::uint64_t high = product.high, low = product.low;
    if ((high & kTopBit) == 0) {  // the product of two significands has 127 or 128 bits
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --exponent;
    }
    return Rounded(negative, high, exponent, low);
  }

  // The divisor is never zero: every division the lessons make is by a constant or a tested value.
  GRAPH_EXTENDED_INLINE friend constexpr SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0) return Zero(negative);
    // The numerator is a's significand shifted so that the quotient has exactly 64 bits.
    const bool aBelowB = a.significand_ < b.significand_;
    const std::uint64_t high = aBelowB ? a.significand_ : a.significand_ >> 1;
    const std::uint64_t low = aBelowB ? 0 : a.significand_ << 63;
    const wide::Quotient division = wide::Divide(high, low, b.significand_);
    const int exponent = a.exponent_ - b.exponent_ - (aBelowB ? 64 : 63);
    // The remainder against half the divisor decides, exactly; remainder < divisor, so no overflow.
    const std::uint64_t rest = b.significand_ - division.remainder;
    const bool up = division.remainder > rest || (division.remainder == rest && (division.quotient & 1) != 0);
    std::uint64_t quotient = division.quotient;
    if (!up) return {negative, quotient, exponent};
    ++quotient;
    if (quotient == 0) return {negative, kTopBit, exponent + 1};
    return {negative, quotient, exponent};
  }

  // The operand with the larger exponent leads. The sum is written out twice rather than its operands
  // swapped: where one of them is a constant, as a series' coefficient is, each copy folds it.
  GRAPH_EXTENDED_INLINE friend constexpr SoftwareExtended operator+(SoftwareExtended a, SoftwareExtended b) {
    if (a.exponent_ < b.exponent_) return SumLargerFirst(b, a);
    return SumLargerFirst(a, b);  // equal exponents are sorted out there
  }

  GRAPH_EXTENDED_INLINE friend constexpr SoftwareExtended operator-(SoftwareExtended a, SoftwareExtended b) { return a + -b; }


  SoftwareExtended& operator+=(SoftwareExtended other) { return *this = *this + other; }
  SoftwareExtended& operator-=(SoftwareExtended other) { return *this = *this - other; }
  SoftwareExtended& operator*=(SoftwareExtended other) { return *this = *this * other; }
  SoftwareExtended& operator/=(SoftwareExtended other) { return *this = *this / other; }

  // +0 and -0 are equal; every other pair compares by sign, then exponent, then significand.
  friend constexpr bool operator==(SoftwareExtended a, SoftwareExtended b) {
    if (a.significand_ != b.significand_) return false;
    return a.significand_ == 0 || (a.negative_ == b.negative_ && a.exponent_ == b.exponent_);
  }
  friend constexpr std::weak_ordering operator<=>(SoftwareExtended a, SoftwareExtended b) {
    if (a.significand_ == 0 && b.significand_ == 0) return std::weak_ordering::equivalent;
    if (a.negative_ != b.negative_) return a.negative_ ? std::weak_ordering::less : std::weak_ordering::greater;
    // Zero's exponent is below every other, so magnitudes order by (exponent, significand).
    std::weak_ordering magnitude = a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_
                                                                : a.significand_ <=> b.significand_;
    return a.negative_ ? 0 <=> magnitude : magnitude;
  }

 private:
  static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
  static constexpr int kZeroExponent = std::numeric_limits<int>::min();

  constexpr SoftwareExtended(bool negative, std::uint64_t significand, int exponent)
      : significand_(significand), exponent_(exponent), negative_(negative) {}

  static constexpr SoftwareExtended Zero(bool negative) { return {negative, 0, kZeroExponent}; }

  // a + b with a's exponent not below b's.
  GRAPH_EXTENDED_INLINE static constexpr SoftwareExtended SumLargerFirst(SoftwareExtended a, SoftwareExtended b) {
    // Zero's exponent is below every other, so a zero operand is b, unless both are zero.
    if (b.significand_ == 0) return a.significand_ != 0 ? a : Zero(a.negative_ && b.negative_);
    const std::uint64_t distance = static_cast<std::uint64_t>(static_cast<std::int64_t>(a.exponent_) - b.exponent_);
    if (a.negative_ == b.negative_) return AddMagnitudes(a.negative_, a.significand_, a.exponent_, b.significand_, distance);
    if (distance == 0) return SubtractEqualExponents(a, b);
    return SubtractMagnitudes(a.negative_, a.significand_, a.exponent_, b.significand_, distance);
  }

  // significand + fraction / 2^64, in units of 2^exponent, rounded to nearest, ties to even. The
  // fraction's lowest bit also stands for anything nonzero below it (the sticky bit), which can only
  // matter when the rest of the fraction is exactly one half.
  GRAPH_EXTENDED_INLINE static constexpr SoftwareExtended Rounded(bool negative, std::uint64_t significand, int exponent,
                                            std::uint64_t fraction) {
    // Adding just under one half, plus the last bit, carries out exactly when the fraction is above one
    // half, or is one half and the significand is odd.
    const std::uint64_t biased = fraction + ((kTopBit - 1) + (significand & 1));
    significand += static_cast<std::uint64_t>(biased < fraction);
    if (significand == 0) [[unlikely]] return {negative, kTopBit, exponent + 1};  // all ones rounded up
    return {negative, significand, exponent};
  }

  // |a| + |b| with |a| >= |b| and b's exponent `distance` below a's.
  GRAPH_EXTENDED_INLINE static constexpr SoftwareExtended AddMagnitudes(bool negative, std::uint64_t a, int exponent, std::uint64_t b,
                                                  std::uint64_t distance) {
    if (distance == 0) {  // two top bits: the sum always carries
      const std::uint64_t sum = a + b;
      return Rounded(negative, (sum >> 1) | kTopBit, exponent + 1, sum << 63);
    }
    if (distance < 64) {
      const std::uint64_t sum = a + (b >> distance);
      const std::uint64_t fraction = b << (64 - distance);
      if (sum >= a) return Rounded(negative, sum, exponent, fraction);
      return Rounded(negative, (sum >> 1) | kTopBit, exponent + 1, (sum << 63) | (fraction >> 1) | (fraction & 1));
    }
    // b lies wholly below a's last bit: it can only round a up.
    return Rounded(negative, a, exponent, FractionBelow(b, distance));
  }

  // a + b for opposite signs and equal exponents: exact, and +0 when they cancel.
  static constexpr SoftwareExtended SubtractEqualExponents(SoftwareExtended a, SoftwareExtended b) {
    if (a.significand_ == b.significand_) return Zero(false);
    const bool aLarger = a.significand_ > b.significand_;
    const std::uint64_t difference = aLarger ? a.significand_ - b.significand_ : b.significand_ - a.significand_;
    const int shift = std::countl_zero(difference);
    return {aLarger ? a.negative_ : b.negative_, difference << shift, a.exponent_ - shift};
  }

  // |a| - |b| with b's exponent `distance` (1 or more) below a's.
  GRAPH_EXTENDED_INLINE static constexpr SoftwareExtended SubtractMagnitudes(bool negative, std::uint64_t a, int exponent,
                                                                             std::uint64_t b, std::uint64_t distance) {
    std::uint64_t high, fraction;
    if (distance < 64) {  // exact in 128 bits
      const std::uint64_t bFraction = b << (64 - distance);
      fraction = 0 - bFraction;
      high = a - (b >> distance) - static_cast<std::uint64_t>(bFraction != 0);
      if (high == 0) {  // only when distance is 1: the difference is below a's last bit, and exact
        const int shift = std::countl_zero(fraction);
        return {negative, fraction << shift, exponent - 64 - shift};
      }
      const int shift = std::countl_zero(high);
      if (shift != 0) {
        high = (high << shift) | (fraction >> (64 - shift));
        fraction <<= shift;
        exponent -= shift;
      }
      return Rounded(negative, high, exponent, fraction);
    }
    // b lies wholly below a's last bit. When some of b was cut, one more unit is borrowed and the
    // difference keeps a nonzero tail below the fraction word: that tail is the sticky bit.
    const std::uint64_t kept = distance >= 128 ? 0 : b >> (distance - 64);
    const bool cut = distance >= 128 || (distance > 64 && (b << (128 - distance)) != 0);
    fraction = 0 - kept - static_cast<std::uint64_t>(cut);
    high = a - static_cast<std::uint64_t>(kept != 0 || cut);
    if ((high & kTopBit) == 0) {  // a was a power of two: one bit of cancellation at most
      high = (high << 1) | (fraction >> 63);
      fraction <<= 1;
      --exponent;
    }
    return Rounded(negative, high, exponent, fraction | static_cast<std::uint64_t>(cut));
  }

  // b x 2^-distance as a fraction of one unit (distance >= 64), its lowest bit set if anything was cut:
  // enough to round a sum, since the cut part only matters against an exact half.
  GRAPH_EXTENDED_INLINE static constexpr std::uint64_t FractionBelow(std::uint64_t b, std::uint64_t distance) {
    if (distance >= 128) return 1;
    if (distance == 64) return b;
    const std::uint64_t kept = b >> (distance - 64);
    return kept | static_cast<std::uint64_t>((b << (128 - distance)) != 0);
  }

  std::uint64_t significand_ = 0;
  int exponent_ = kZeroExponent;
  bool negative_ = false;
};

}  // namespace graph
