// What a reader hears of the lessons' numbers: a bar's value exactly as the lesson computes it, in the
// user's decimal separator, and the formula of what the chart shows.
#include "form/spoken_number.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "form/phrase.h"

namespace {

// Checks the text functions on plain values, with no window involved: numbers become decimals,
// decimals appear in formulas and bar texts, and phrases are translated and joined into sentences.
// Separators and patterns are passed in, so one run covers the forms of several languages. kMinus
// is the sign U+2212 that negative numbers must carry; an ASCII hyphen would fail the comparisons.
const std::string kMinus = "\u2212";

// The row −3 over 20 shows why the sign needs care: the whole part is 0 and carries no sign, yet
// the text must be −0,15.
TEST(DecimalText, WritesPositionOverFactorExactlyWithoutTrailingZeros) {
  struct Case {
    long long numerator;
    int divisor;
    const char* separator;
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {0, 5, ",", "0", "zero has no sign and no fraction"},
      {1, 5, ",", "0,2", "the first step of the a bar"},
      {5, 5, ".", "1", "a whole value drops its separator"},
      {-20, 5, ".", kMinus + "4", "the a bar's start"},
      {-1, 5, ".", kMinus + "0.2", "a negative fraction keeps its leading zero"},
      {25, 20, ",", "1,25", "two decimals of the x0 bar"},
      {1, 20, ".", "0.05", "a zero kept inside the fraction"},
      {-3, 20, ",", kMinus + "0,15", "negative, two decimals"},
      {30, 20, ".", "1.5", "the trailing zero of 1.50 dropped"},
      {200, 20, ".", "10", "the x0 bar's end"},
      {-10, 1, ".", kMinus + "10", "a coefficient bar is its position"},
      {7, 8, " dec ", "0 dec 875", "a separator of several characters goes in whole"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form::DecimalText(c.numerator, c.divisor, c.separator), c.text) << c.why;
  }
}

// A fraction in lowest terms has a finite decimal only if its divisor has no prime factors but 2
// and 5. With a numerator of 1 nothing cancels, so 3, 7 and 12 are refused, as are zero and a
// negative divisor.
TEST(DecimalText, RefusesADivisorThatGivesNoExactDecimal) {
  for (int divisor : {0, -5, 3, 7, 12}) {
    EXPECT_THROW(form::DecimalText(1, divisor, "."), std::invalid_argument) << divisor;
  }
}

// A term is numerator, divisor and power, so 5 over 5 with x² is written 1·x², the 1 kept. A minus
// on the first term touches its number; between terms it stands between spaces in place of the
// plus.
TEST(PolynomialText, WritesEveryTermWithItsSign) {
  struct Case {
    std::vector<form::Term> terms;
    const char* separator;
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {{{5, 5, "x²"}, {-2, 1, "x"}, {-1, 1, ""}}, ".", "y = 1·x² " + kMinus + " 2·x " + kMinus + " 1", "the README's parabola"},
      {{{0, 5, "x²"}, {0, 1, "x"}, {0, 1, ""}}, ".", "y = 0·x² + 0·x + 0", "zero terms are said, not left out"},
      {{{-3, 5, "x²"}, {4, 1, "x"}, {10, 1, ""}}, ",", "y = " + kMinus + "0,6·x² + 4·x + 10", "a leading minus with no space"},
      {{{2, 1, "x"}, {-3, 1, ""}}, ".", "y = 2·x " + kMinus + " 3", "a straight line"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form::PolynomialText(c.terms, c.separator), c.text) << c.why;
  }
}

// The divisor comes before the position here, the reverse of DecimalText: 20, −25 means −25/20,
// written −1,25.
TEST(BarValueText, FillsTheTranslatedPatternWithSymbolAndValue) {
  EXPECT_EQ(form::BarValueText("%1 = %2", "a", 5, 5, ","), "a = 1");
  EXPECT_EQ(form::BarValueText("%1 = %2", "x0", 20, -25, ","), "x0 = " + kMinus + "1,25");
  EXPECT_EQ(form::BarValueText("%2 (%1)", "b", 1, 3, "."), "3 (b)") << "a language may put the value first";
  EXPECT_EQ(form::BarValueText("%1 = %2", "", 1, 3, "."), "3") << "a bar with no symbol says its number alone";
}

// Places count from 1. With two arguments, %3 and %0 name none and stay as they are, as does a
// percent sign without a digit.
TEST(Fill, PutsEachArgumentInItsPlaceAndLeavesTheRest) {
  const std::vector<std::string> two{"one", "two"};
  struct Case {
    const char* pattern;
    std::string text;
  };
  const Case cases[] = {
      {"%1 and %2", "one and two"},
      {"%2 before %1", "two before one"},
      {"%1%1", "oneone"},
      {"%3 stays", "%3 stays"},
      {"100% and %", "100% and %"},
      {"%0 %a", "%0 %a"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(form::Fill(c.pattern, two), c.text) << c.pattern;
}

// The brackets mark what came through the translator, so the expected text shows one translation
// per phrase with the joining space outside them. No phrases give an empty text.
TEST(Sentences, TranslatesEachPhraseAndJoinsThemWithASpace) {
  const std::vector<form::Phrase> phrases{{{"lesson", "The line %1."}, {"y = 2·x"}}, {{"lesson", "The point."}, {}}};
  const auto upper = [](const form::Text& text) { return "<" + std::string(text.source) + ">"; };
  EXPECT_EQ(form::Sentences(phrases, upper), "<The line y = 2·x.> <The point.>");
  EXPECT_EQ(form::Sentences(std::span<const form::Phrase>{}, upper), "");
}

}  // namespace
