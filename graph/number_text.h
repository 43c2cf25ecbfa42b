#pragma once
// A number as the slope box shows it: general format, 15 significant digits.
#include <string>
#include <string_view>

#include "graph/extended.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

// 0 gives "0". Otherwise the magnitude is rounded to 18 significant digits and then to 15 (a 16th digit
// of 5 or more rounds up), trailing zeros go, and with v = 0.d1d2... x 10^E the digits are written plainly
// for -3 <= E <= 15 and as d1.d2...E<E-1> otherwise. The separator is the user's decimal symbol.
std::string NumberText(Extended value, std::string_view decimalSeparator = ".");

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
