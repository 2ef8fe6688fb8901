#pragma once
// Number <-> text without the C locale: a French desktop must read "1.5" from
// a table exactly as an English one does. Every layer parses and prints
// numbers through these.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole text must be a number (surrounding spaces allowed); otherwise nullopt.
std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Shortest text that reads back to the same value ("1.5", "100", "1e+300").
std::string FormatDouble(double value);
std::string FormatFloat(float value);
// Fixed number of decimals, '.' as the separator.
std::string FormatFixed(double value, int decimals);

std::string_view Trim(std::string_view text);

}  // namespace engine
