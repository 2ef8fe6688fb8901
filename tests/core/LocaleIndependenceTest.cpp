// A French desktop reads and writes the game's numbers exactly as an English one.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "game/core/CSVReader.h"
#include "game/core/Data_Manager.h"
#include "game/core/ExtensionMethods.h"
#include "tests/core/CoreFixture.h"

namespace {

// Comma for the decimal point and dot for grouping, as French number formatting has it.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class LocaleIndependence : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    previousC_ = std::setlocale(LC_ALL, nullptr);
    previousCpp_ = std::locale();
    // The C functions see a French locale when the system has one; the C++
    // streams always get comma decimals.
    frenchC_ = std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "fr_FR.utf8");
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  }
  void TearDown() override {
    std::locale::global(previousCpp_);
    std::setlocale(LC_ALL, previousC_.c_str());
    CoreFixture::TearDown();
  }
  std::string previousC_;
  std::locale previousCpp_;
  bool frenchC_ = false;
};

TEST_F(LocaleIndependence, TablesBigNumbersAndStatTextsIgnoreTheProcessLocale) {
  if (frenchC_) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    ASSERT_STREQ(buf, "1,5") << "the French C locale is active for this test";
  }
  auto table = CSVReader::Parse("K,A,B,C\nx,1.5,\"1,5\",2500.25\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_FLOAT_EQ(std::get<float>(*table[0].Find("A")), 1.5f);
  EXPECT_TRUE(std::holds_alternative<std::string>(*table[0].Find("B"))) << "a comma is never a decimal point";
  EXPECT_EQ(table[0].Text("A"), "1.5");
  EXPECT_EQ(table[0].Text("C"), "2500.25");
  EXPECT_DOUBLE_EQ(table[0].Double("C"), 2500.25);

  EXPECT_EQ(ExtensionMethods::ToCurrencyString(1500), "1.50A");
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(1234567), "1.23B");
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(12345678), "12.35B");
  EXPECT_EQ(ExtensionMethods::Exponential(12345), "1.234500E+004");
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("1.50A"), 1500);

  Data_Manager::data.Plus_AT_Speed = 1.25f;
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::AT_Speed, false), "1.25");
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::Critical_Percentage, false), "5.00%");
  Data_Manager::data.Plus_Critical_Damage = 12.5;
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::Critical_Damage, false), "12.5%");
}

}  // namespace
