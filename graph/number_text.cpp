#include "graph/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {
namespace {

// A natural number in base 10^9, lowest limb first: enough to write significand x 2^exponent exactly
// in decimal, which for the modest values of the lessons takes a few limbs.
class DecimalNatural {
 public:
  explicit DecimalNatural(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // Multiplies by factor^count, in chunks whose product with a limb fits 64 bits.
  void MultiplyByPower(std::uint32_t factor, int chunkExponent, int count) {
    std::uint64_t chunk = 1;
    for (int i = 0; i < chunkExponent; ++i) chunk *= factor;
    for (; count >= chunkExponent; count -= chunkExponent) Multiply(chunk);
    std::uint64_t rest = 1;
    for (; count > 0; --count) rest *= factor;
    Multiply(rest);
  }

  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string limb = std::to_string(limbs_[i]);
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;

  void Multiply(std::uint64_t factor) {  // factor * (kBase - 1) + carry fits 64 bits
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = limb * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  }

  std::vector<std::uint32_t> limbs_;
};

struct Decimal {
  std::string digits;  // 0.d1d2... x 10^exponent
  int exponent;
};

// significand x 2^exponent rounded to 18 significant decimal digits, to nearest with ties to even,
// from its exact decimal expansion: 2^e multiplies the significand for e >= 0, and for e < 0 the value
// is significand x 5^-e x 10^e.
Decimal EighteenDigits(std::uint64_t significand, int exponent) {
  DecimalNatural natural(significand);
  if (exponent >= 0) {
    natural.MultiplyByPower(2, 29, exponent);
  } else {
    natural.MultiplyByPower(5, 13, -exponent);
  }
  std::string digits = natural.Digits();
  int decimalExponent = static_cast<int>(digits.size()) + std::min(exponent, 0);
  if (digits.size() <= 18) {
    digits.append(18 - digits.size(), '0');
    return {digits, decimalExponent};
  }
  const char next = digits[18];
  const bool restNonzero = digits.find_first_not_of('0', 19) != std::string::npos;
  digits.resize(18);
  const bool roundUp = next > '5' || (next == '5' && (restNonzero || (digits[17] - '0') % 2 == 1));
  if (roundUp) {
    std::size_t i = 18;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++decimalExponent;
    }
  }
  return {digits, decimalExponent};
}

}  // namespace

std::string NumberText(Extended value, std::string_view decimalSeparator) {
  if (value == 0) return "0";
#if !GRAPH_EXTENDED_SOFTWARE
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
#endif

  // 18 significant digits first, from the exact binary value.
  const ExtendedParts parts = PartsOf(value);
  Decimal decimal = EighteenDigits(parts.significand, parts.exponent);
  std::string& digits = decimal.digits;
  int exponent = decimal.exponent;  // v = 0.d1d2... x 10^exponent

  // Then 15, the 16th digit deciding, rounding half up.
  const bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    int i = 14;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0) {
      text += '0';
      text += decimalSeparator;
      text.append(static_cast<std::size_t>(-exponent), '0');
      text += digits;
    } else {
      text += digits.substr(0, static_cast<std::size_t>(std::min(exponent, count)));
      if (count < exponent) text.append(static_cast<std::size_t>(exponent - count), '0');
      if (count > exponent) {
        text += decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(exponent));
      }
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += decimalSeparator;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
  }
  return text;
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
