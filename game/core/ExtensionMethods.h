#pragma once
// Big amounts as short texts: at most three leading digits and a unit suffix,
// one unit per factor of 1000 ("" , "A" thousands, "B" millions ... "Z", then
// "AA".."AZ", "BA".."BZ", "CA".."CX"), which covers every double.
//   ToCurrencyString(1500)    -> "1.50A"
//   ToCurrencyString(45000)   -> "45A"
//   ToCurrencyString(1234567) -> "1.23B"
#include <array>
#include <string>
#include <string_view>

#include "game/core/Game_Enums.h"

class ExtensionMethods {
 public:
  static const std::array<std::string, 103>& CurrencyUnits();

  // Never fails: a value it cannot write is logged as a warning and shows "0".
  static std::string ToCurrencyString(double number, CurrencyType currencyType = CurrencyType::Default);
  // The reverse; throws std::invalid_argument("Failed currency string") on a text it cannot read.
  static double ToCurrencyDouble(std::string_view currencyString, CurrencyType stringType = CurrencyType::Default);

  // The number in the exponential form the suffix is taken from: one digit,
  // six decimals, "E", the exponent's sign and at least three digits
  // (12345 -> "1.234500E+004").
  static std::string Exponential(double number);
};
