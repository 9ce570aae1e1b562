/*
 * Pins down the driver's number and text forms: reading whole and decimal numbers, printing
 * values, and matching a printed value against an expected one. Most tests are tables whose
 * failure message names the case. The matching cases use the same forms that the formatters give,
 * such as "10 2 30" and quoted text, so a change to one side should be checked against the other.
 */
#include "app/driver/Numbers.h"

#include <gtest/gtest.h>

namespace driver {
namespace {

TEST(Numbers, WholeNumbersAreDigitsWithAnOptionalSign) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {{"0", true, 0},     {"305", true, 305}, {"-3", true, -3},
                        {"+4", true, 4},    {"", false, 0},     {"-", false, 0},
                        {"+", false, 0},    {"1.0", false, 0},  {"1e3", false, 0},
                        {"0x10", false, 0}, {"12a", false, 0},  {" 1", false, 0},
                        {"+-1", false, 0},  {"++1", false, 0},  {"99999999999", false, 0}};
  for (const Case& c : cases) {
    // No row holds -999, so a parse that reports success without storing a value is caught. What v
    // holds after a refusal is not checked.
    int v = -999;
    EXPECT_EQ(ParseWhole(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(Numbers, NumbersAreFiniteDecimals) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // strtod alone would take "inf", "nan" and "0x1p3", so these rows hold the parser to plain
  // decimals. "1e999" is well formed but too large for a double.
  const Case cases[] = {{"0.5", true, 0.5},   {"-2", true, -2},    {"+1.25", true, 1.25},
                        {"1e-3", true, 1e-3}, {".5", true, 0.5},   {"3.", true, 3},
                        {"", false, 0},       {"abc", false, 0},   {"inf", false, 0},
                        {"nan", false, 0},    {"0x1p3", false, 0}, {"1,5", false, 0},
                        {"1e999", false, 0},  {"1/60", false, 0},  {"--1", false, 0}};
  for (const Case& c : cases) {
    double v = -999;
    EXPECT_EQ(ParseNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(Numbers, PlainNumbersReadAsOnScreen) {
  EXPECT_EQ(FormatNumber(0), "0");
  EXPECT_EQ(FormatNumber(1), "1");
  EXPECT_EQ(FormatNumber(0.5), "0.5");
  // A tiny negative value must print neither an exponent nor "-0".
  EXPECT_EQ(FormatNumber(-1e-12), "0");
}

TEST(Numbers, CoordinatesAreRoundedToThreeDecimals) {
  struct Case {
    double v;
    const char* text;
  };
  // 0.1235001 lies just above the halfway point, so the row does not depend on how ties round.
  // 0.1f is slightly more than 0.1 as a double, and the rounding hides that.
  const Case cases[] = {
      {10, "10"},           {2.5, "2.5"},   {-0.125, "-0.125"},      {0.12349, "0.123"},
      {0.1235001, "0.124"}, {-0.0004, "0"}, {1234.5678, "1234.568"}, {-7, "-7"},
      {0.1f, "0.1"}};
  for (const Case& c : cases) EXPECT_EQ(FormatRounded(c.v), c.text) << c.v;
  EXPECT_EQ(FormatTriple({10.0f, 2.0f, 30.0f}), "10 2 30");
}

TEST(Numbers, AnglesWrapIntoOneTurn) {
  EXPECT_EQ(FormatAngles({0.0f, 90.0f, 0.0f}), "0 90 0");
  // 359.9999 rounds up to 360, which must then read as 0, so wrapping before rounding is not
  // enough.
  EXPECT_EQ(FormatAngles({-90.0f, 359.9999f, 720.5f}), "270 0 0.5");
}

TEST(Numbers, QuotedTextStaysOnOneLine) {
  EXPECT_EQ(Quote("300 Coins"), "\"300 Coins\"");
  EXPECT_EQ(Quote(""), "\"\"");
  // The quote, the backslash and the newline each become a two-character escape.
  EXPECT_EQ(Quote("say \"hi\"\\\nbye"), R"("say \"hi\"\\\nbye")");
}

TEST(Numbers, ExpectedValuesMatchByTextOrNumber) {
  struct Case {
    const char* got;
    const char* expected;
    bool match;
  };
  // Unquoted values match word by word, as text or as equal numbers, and the number of words must
  // agree. Quoted values match only as exact text, so "5" in quotes equals neither 5 nor a quoted
  // "5.0".
  const Case cases[] = {{"1", "1", true},
                        {"1", "1.0", true},
                        {"10 2 30", "10 2.0 30", true},
                        {"10 2 30", "10 2 31", false},
                        {"10 2 30", "10 2", false},
                        {"\"300 Coins\"", "\"300 Coins\"", true},
                        {"\"300 Coins\"", "300 Coins", false},
                        {"\"5\"", "5", false},
                        {"\"5\"", "\"5.0\"", false},
                        {"true", "true", true},
                        {"true", "1", false},
                        {"none", "none", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ValuesMatch(c.got, c.expected), c.match) << c.got << " vs " << c.expected;
  }
}

}  // namespace
}  // namespace driver
