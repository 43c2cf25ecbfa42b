#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace graph {

std::string NumberText(Extended value, std::string_view decimalSeparator) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");

  // 18 significant digits first: glibc prints the exact binary value correctly rounded.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = std::atoi(p + 1) + 1;  // v = 0.d1d2... x 10^exponent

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

}  // namespace graph
