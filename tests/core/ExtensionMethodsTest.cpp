/*
 * Pins how amounts turn into short texts and back. The unit letters count powers of a thousand, so
 * the amount cases and the unit table have to agree: 1e159 is 1000^53, and entry 53 is BA.
 * ToCurrencyDouble goes the other way with the same letters, while Exponential is plain scientific
 * notation. NaN and infinity have no digits to scale and get cases of their own.
 */
#include "game/core/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"

namespace {

struct Case {
  double number;
  const char* text;
};

// Below 1000 the fraction is cut off, so 999.9 shows 999. From 1000 on, two decimals appear unless
// the scaled amount is whole: 1500 gives 1.50A but 45000 gives 45A.
TEST(ExtensionMethods, ToCurrencyStringWritesDigitsAndUnit) {
  const Case cases[] = {
      {0.5, "0"},          {-0.5, "0"},       {0, "0"},          {1, "1"},          {999.9, "999"},
      {1000, "1A"},        {1500, "1.50A"},   {45000, "45A"},    {1234567, "1.23B"}, {-5, "-5"},
      {-45000, "-45A"},    {12345, "12.34A"}, {100000, "100A"},   {1e6, "1B"},       {2.5e9, "2.50C"},
      {1e78, "1Z"},        {1e81, "1AA"},     {1e159, "1BA"},     {1e237, "1CA"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtensionMethods::ToCurrencyString(c.number), c.text) << c.number;
}

TEST(ExtensionMethods, InfinityAndTheLargestDouble) {
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(std::numeric_limits<double>::infinity()), "Infinity");
  // Minus infinity loses its sign, unlike finite negative amounts.
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(-std::numeric_limits<double>::infinity()), "Infinity");
  // DBL_MAX is about 179.77 × 1000^102, so entry 102 of the unit table, CX, is reached by finite
  // input.
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(DBL_MAX), "179.77CX");
}

TEST(ExtensionMethods, NotANumberIsLoggedAndShownAsZero) {
  engine::LogCapture log;
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(std::nan("")), "0");
  EXPECT_TRUE(log.Contains("Failed - ToCurrencyString(NaN)"));
}

TEST(ExtensionMethods, ExponentialFormHasThreeExponentDigits) {
  EXPECT_EQ(ExtensionMethods::Exponential(12345), "1.234500E+004");
  EXPECT_EQ(ExtensionMethods::Exponential(DBL_MAX), "1.797693E+308");
}

TEST(ExtensionMethods, UnitTableRunsFromEmptyToCX) {
  const auto& units = ExtensionMethods::CurrencyUnits();
  EXPECT_EQ(units[0], "");
  EXPECT_EQ(units[1], "A");
  EXPECT_EQ(units[26], "Z");
  EXPECT_EQ(units[27], "AA");
  EXPECT_EQ(units[53], "BA");
  EXPECT_EQ(units[79], "CA");
  EXPECT_EQ(units[102], "CX");
}

// Text without a number and a number with an unlisted unit both throw, so callers must be ready
// for std::invalid_argument.
TEST(ExtensionMethods, ToCurrencyDoubleReadsBackAndRejectsUnknownUnits) {
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("1.50A"), 1500);
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("45"), 45);
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("2BA"), 2e159);
  EXPECT_THROW(ExtensionMethods::ToCurrencyDouble("abc"), std::invalid_argument);
  EXPECT_THROW(ExtensionMethods::ToCurrencyDouble("3QQ"), std::invalid_argument);
}

}  // namespace
