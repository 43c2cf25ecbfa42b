// The slope text: general format, 15 significant digits after a first rounding to 18, plain digits for
// decimal exponents -3 to 15 and d.dddEn otherwise, in the user's decimal separator.
#include "graph/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graph/extended.h"

namespace {

using graph::Extended;

struct TextCase {
  Extended value;
  std::string separator;
  std::string text;
  std::string why;
};

TEST(NumberText, WritesGeneralFormatWithFifteenDigits) {
  const TextCase cases[] = {
      {0, ".", "0", "zero"},
      {-0.0, ".", "0", "negative zero has no sign"},
      {0.0001, ".", "0.0001", "smallest plain exponent, zeros after the separator"},
      {0.00012, ".", "0.00012", "two digits at the smallest plain exponent"},
      {0.001, ".", "0.001", "binary tail below the 15th digit"},
      {0.1, ".", "0.1", "binary tail below the 15th digit"},
      {2.5, ".", "2.5", "integer and fraction"},
      {-3, ".", "-3", "negative integer"},
      {-0.5, ".", "-0.5", "negative fraction"},
      {120, ".", "120", "integer digits padded with zeros"},
      {1e14, ".", "100000000000000", "padded to fifteen digits"},
      {123456789012345.0, ".", "123456789012345", "largest plain exponent"},
      {1234567890123456.0, ".", "1.23456789012346E15", "sixteen integer digits go scientific, rounded"},
      {1e-5, ".", "1E-5", "below the plain range"},
      {-1e-5, ".", "-1E-5", "negative below the plain range"},
      {1e15, ".", "1E15", "above the plain range"},
      {1e16, ".", "1E16", "above the plain range"},
      {1.5e20, ".", "1.5E20", "scientific with a fraction"},
      {1.5e-20, ".", "1.5E-20", "scientific, negative exponent"},
      {12345.678, ".", "12345.678", "trailing zeros of the 15 digits dropped"},
      {1.0 / 3, ".", "0.333333333333333", "16th digit 3 rounds down"},
      {2.0 / 3, ".", "0.666666666666667", "16th digit 6 rounds up"},
      {-2.0 / 3, ".", "-0.666666666666667", "negative rounds by magnitude"},
      {0x1p-54, ".", "5.55111512312578E-17", "the slope 2^-54"},
      {-0x1p-52, ".", "-2.22044604925031E-16", "the slope -2^-52"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(graph::NumberText(c.value, c.separator), c.text) << c.why;
  }
}

// Each value's digits as stored are given in the comment; the 16th significant digit decides.
TEST(NumberText, RoundsAtTheSixteenthDigitWithCarries) {
  const TextCase cases[] = {
      // 9.99999999999999822...: carries through every digit and adds one.
      {9.999999999999999, ".", "10", "carry into a new integer digit"},
      // 0.999999999999999444...: the decimal 0.9999999999999995 is not what is stored.
      {0.9999999999999995, ".", "0.999999999999999", "stored value below the halfway decimal"},
      // 0.999999999999999555...: the next double up.
      {std::nextafter(0.9999999999999995, 1.0), ".", "1", "16th digit 5 carries to 1"},
      // 999999999999999.5: carries out of the plain range.
      {999999999999999.5, ".", "1E15", "carry moves to scientific"},
      // 0.0000999999999999999912...: carries into the plain range.
      {std::nextafter(0.0001, 0.0), ".", "0.0001", "carry moves to plain"},
      // 0.000999999999999999803...
      {0.0009999999999999998, ".", "0.001", "carry changes the number of leading zeros"},
      // 99999999999999.984375
      {99999999999999.99, ".", "100000000000000", "carry into a fifteenth integer digit"},
      // 1.000000000000004999...: 18 digits give ...500, whose 16th digit 5 then rounds up.
      {graph::ExtendedFromParts(0x800000000000B41C, -63), ".", "1.00000000000001", "rounded to 18 digits first"},
      // 1.00000000000000490...: 18 digits give ...490, the 16th digit stays 4.
      {graph::ExtendedFromParts(0x800000000000B08B, -63), ".", "1", "rounds down, trailing zeros dropped"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(graph::NumberText(c.value, c.separator), c.text) << c.why;
  }
}

// The digits come from the exact decimal expansion of significand x 2^exponent, thousands of digits
// long at the ends of the extended range; the 18 digits of each value are given in the comment.
TEST(NumberText, WritesValuesFarOutsideTheLessonsExactly) {
  const TextCase cases[] = {
      // 9.33263618503218879e-302
      {graph::ExtendedFromParts(0x8000000000000000, -1063), ".", "9.33263618503219E-302", "2^-1000"},
      // 1.07150860718626732e301
      {graph::ExtendedFromParts(0x8000000000000000, 937), ".", "1.07150860718627E301", "2^1000"},
      // 6.10926689872461072e-4798
      {graph::ExtendedFromParts(0xFFFFFFFFFFFFFFFF, -16000), ".", "6.10926689872461E-4798", "64 ones x 2^-16000"},
      // 3.01946933723922758e4816
      {-graph::ExtendedFromParts(0x8000000000000000, 15937), ".", "-3.01946933723923E4816", "-2^16000"},
      // 1000000000000000005 exactly: 18 digits round the tie to even, 15 then give 1E18
      {graph::ExtendedFromParts(1000000000000000005, 0), ".", "1E18", "a tie at the 19th digit"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(graph::NumberText(c.value, c.separator), c.text) << c.why;
  }
}

TEST(NumberText, UsesTheGivenDecimalSeparator) {
  const std::string arabic = "\xD9\xAB";  // U+066B, two bytes in UTF-8
  const TextCase cases[] = {
      {2.5, ",", "2,5", "comma"},
      {-0.0001, ",", "-0,0001", "comma before leading zeros"},
      {1.5e20, ",", "1,5E20", "comma in scientific form"},
      {1e-5, ",", "1E-5", "no separator without fraction digits"},
      {120, ",", "120", "no separator for an integer"},
      {2.5, arabic, "2" + arabic + "5", "multi-byte separator"},
      {0x1p-54, arabic, "5" + arabic + "55111512312578E-17", "multi-byte separator in scientific form"},
      {-2.0 / 3, arabic, "-0" + arabic + "666666666666667", "multi-byte separator, negative"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(graph::NumberText(c.value, c.separator), c.text) << c.why;
  }
}

}  // namespace
