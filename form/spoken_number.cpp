/*
 * Writes fractions in integer arithmetic alone, so no binary rounding reaches the text. Magnitude
 * produces the digits without a sign, and its callers add the sign, since each places it
 * differently.
 */
#include "form/spoken_number.h"

#include "form/phrase.h"

#include <cstdlib>
#include <string>
#include <stdexcept>

namespace form {
namespace {

// The number of decimals that numerator / divisor needs at most: the least k with divisor | 10^k.
int DecimalsFor(int divisor) {
  // For divisor 20, neither 1 nor 10 is a multiple but 100 is, so k is 2.
  long long power = 1;
  for (int k = 0; k <= 9; ++k, power *= 10) {
    if (power % divisor == 0) return k;
  }
  throw std::invalid_argument("DecimalText: " + std::to_string(divisor) + " does not divide a power of ten");
}

std::string Magnitude(long long numerator, int divisor, std::string_view separator) {
  // Comes before DecimalsFor, which would otherwise take a remainder by zero.
  if (divisor <= 0) throw std::invalid_argument("DecimalText: the divisor " + std::to_string(divisor) + " is not positive");
  int decimals = DecimalsFor(divisor);
  long long scale = 1;
  for (int k = 0; k < decimals; ++k) scale *= 10;
  long long scaled = std::llabs(numerator) * (scale / divisor);  // exact: divisor divides scale
  // Drops trailing zeros: 4 / 20 starts as 20 over 100 and becomes 2 over 10, written "0,2".
  while (decimals > 0 && scaled % 10 == 0) {
    scaled /= 10;
    scale /= 10;
    --decimals;
  }
  std::string text = std::to_string(scaled / scale);
  if (decimals > 0) {
    // For 1 / 20, 5 + 100 gives "105", and the text from its second character is "05".
    const std::string fraction = std::to_string(scaled % scale + scale);  // a leading 1 keeps the zeros after it
    text.append(separator).append(fraction, 1);
  }
  return text;
}

}  // namespace

std::string DecimalText(long long numerator, int divisor, std::string_view separator) {
  std::string text = Magnitude(numerator, divisor, separator);
  // The sign comes from the numerator, as a whole part of 0 could not carry it; zero gets none.
  return numerator < 0 ? std::string(kMinusSign) + text : text;
}

std::string BarValueText(std::string_view pattern, std::string_view symbol, int divisor, int position,
                         std::string_view separator) {
  std::string number = DecimalText(position, divisor, separator);
  if (symbol.empty()) return number;
  const std::string arguments[] = {std::string(symbol), std::move(number)};
  return Fill(pattern, arguments);
}

std::string PolynomialText(std::span<const Term> terms, std::string_view separator) {
  std::string text = "y =";
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const Term& term = terms[i];
    const bool negative = term.numerator < 0;
    // The first term's minus touches its number; later signs stand between blanks. With no terms
    // the text stays "y =".
    if (i == 0) {
      text += negative ? " " + std::string(kMinusSign) : " ";
    } else {
      text += negative ? " " + std::string(kMinusSign) + " " : " + ";
    }
    text += Magnitude(term.numerator, term.divisor, separator);
    if (!term.power.empty()) text.append("\u00b7").append(term.power);
  }
  return text;
}

}  // namespace form
