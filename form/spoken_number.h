#pragma once
// Numbers and formulas as a screen reader is to say them: exact, with the user's decimal separator, and
// with the minus sign a reader says as "minus" (U+2212) rather than a hyphen.
#include <span>
#include <string>
#include <string_view>

namespace form {

inline constexpr std::string_view kMinusSign = "\u2212";

// numerator / divisor written out exactly, with no trailing zeros: DecimalText(-3, 20, ",") is "−0,15".
// The divisor is positive and divides a power of ten (a bar's factor: 1, 5, 20): anything else throws
// std::invalid_argument.
std::string DecimalText(long long numerator, int divisor, std::string_view separator);

// One term of a polynomial: numerator / divisor times power ("x²", "x", or "" for the constant).
struct Term {
  long long numerator = 0;
  int divisor = 1;
  std::string_view power;
};

// What a reader hears of a bar: pattern (the translation of form::texts::kBarValue, "%1 = %2") filled
// with the symbol and position / divisor, "a = 0,2"; a bar with no symbol says the number alone.
std::string BarValueText(std::string_view pattern, std::string_view symbol, int divisor, int position,
                         std::string_view separator);

// "y = 1·x² − 2·x − 1": every term written, a zero one too, so that the formula keeps its shape as the
// bars move; the signs between the terms carry the minus, with a space on either side.
std::string PolynomialText(std::span<const Term> terms, std::string_view separator);

}  // namespace form
