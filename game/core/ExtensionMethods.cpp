/*
 * Turns doubles into short amounts with a unit suffix and back. Writing goes through Exponential,
 * whose exponent picks both the suffix and how many leading digits show; reading cuts the suffix
 * off and puts the matching power of ten in its place. Both directions index the one table from
 * CurrencyUnits, where position k stands for 1000 to the power k.
 */
#include "game/core/ExtensionMethods.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/NumberText.h"

const std::array<std::string, 103>& ExtensionMethods::CurrencyUnits() {
  static const std::array<std::string, 103> units = [] {
    std::array<std::string, 103> u;
    size_t k = 1;
    for (char c = 'A'; c <= 'Z'; ++c) u[k++] = std::string(1, c);
    for (char first : {'A', 'B', 'C'}) {
      // The size check ends the third round at "CX", position 102, which is the unit of the
      // largest double: its exponent 308 / 3 gives 102.
      for (char c = 'A'; c <= 'Z' && k < u.size(); ++c) u[k++] = std::string{first, c};
    }
    return u;
  }();
  return units;
}

std::string ExtensionMethods::Exponential(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::scientific, 6);
  if (ec != std::errc()) return "NaN";
  std::string text(buf, end);  // "1.234500e+04"
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  const char sign = text[e + 1];
  // to_chars writes at least two exponent digits, so 04 is padded to 004 while 308 stays.
  std::string digits = text.substr(e + 2);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return text.substr(0, e) + "E" + sign + digits;
}

std::string ExtensionMethods::ToCurrencyString(double number, CurrencyType) {
  if (-1.0 < number && number < 1.0) return "0";
  if (std::isinf(number)) return "Infinity";

  const std::string sign = number < 0 ? "-" : "";
  const double m = std::fabs(number);

  const std::string exponential = Exponential(m);
  // Amounts of at least 1 have an exponent of zero or more, so the plus sign is missing only for
  // NaN, which passes both checks above.
  const auto plus = exponential.find('+');
  if (plus == std::string::npos) {
    engine::Debug::LogWarning("Failed - ToCurrencyString(" + engine::FormatDouble(number) + ")");
    return "0";
  }
  const std::string mantissaText = exponential.substr(0, plus);
  const std::string exponentText = exponential.substr(plus + 1);
  const auto exponent = engine::ParseInt(exponentText);
  if (!exponent) {
    engine::Debug::LogWarning("Failed - ToCurrencyString(" + engine::FormatDouble(number) +
                              ") : partsSplit[1] = " + exponentText);
    return "0";
  }
  const int e = static_cast<int>(*exponent);

  std::string text;
  if (e < 3) {
    // Truncated, not rounded, so 999.6 shows 999.
    text = engine::FormatFixed(std::trunc(m), 0);
  } else {
    std::string mantissa = mantissaText;
    if (!mantissa.empty() && mantissa.back() == 'E') mantissa.pop_back();
    // 45000 has mantissa 4.5 and exponent 4: 4 % 3 = 1 gives 45, and 4 / 3 = 1 picks "A".
    const double value = engine::ParseDouble(mantissa).value_or(0) * std::pow(10.0, e % 3);
    text = engine::FormatFixed(value, 2);
    for (size_t pos; (pos = text.find(".00")) != std::string::npos;) text.erase(pos, 3);
  }
  const size_t unit = static_cast<size_t>(e / 3);
  return sign + text + (unit < CurrencyUnits().size() ? CurrencyUnits()[unit] : std::string());
}

double ExtensionMethods::ToCurrencyDouble(std::string_view currencyString, CurrencyType) {
  if (auto whole = engine::ParseDouble(currencyString)) return *whole;
  size_t lastDigit = std::string_view::npos;
  for (size_t i = currencyString.size(); i-- > 0;) {
    if (currencyString[i] >= '0' && currencyString[i] <= '9') {
      lastDigit = i;
      break;
    }
  }
  if (lastDigit == std::string_view::npos) throw std::invalid_argument("Failed currency string");
  const std::string_view numberPart = currencyString.substr(0, lastDigit + 1);
  const std::string_view unitPart = currencyString.substr(lastDigit + 1);
  const auto& units = CurrencyUnits();
  for (size_t k = 0; k < units.size(); ++k) {
    if (units[k] == unitPart) {
      // "1.23B" splits into 1.23 and B at k = 2, is parsed as "1.23E+6" and returns 1230000.
      auto value = engine::ParseDouble(std::string(numberPart) + "E+" + std::to_string(3 * k));
      if (!value) break;
      return *value;
    }
  }
  throw std::invalid_argument("Failed currency string");
}
