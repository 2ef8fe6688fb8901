/*
 * Looks up cells by column name and converts them to text, a real number or a whole number. Text,
 * Number and Whole go through Find, so a missing column ends as an empty text or nullopt, not as
 * an error. The variant's type picks the conversion, and text cells are parsed on each read.
 */
#include "game/core/Table_Row.h"

#include <cmath>
#include <limits>

#include "engine/NumberText.h"

const Table_Value* Table_Row::Find(const std::string& column) const {
  auto it = cells.find(column);
  return it == cells.end() ? nullptr : &it->second;
}

std::string Table_Row::ToText(const Table_Value& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return engine::FormatFloat(*f);
  return std::get<std::string>(value);
}

std::string Table_Row::Text(const std::string& column) const {
  const Table_Value* v = Find(column);
  return v ? ToText(*v) : std::string();
}

std::optional<double> Table_Row::Number(const std::string& column) const {
  const Table_Value* v = Find(column);
  if (!v) return std::nullopt;
  if (const int* i = std::get_if<int>(v)) return *i;
  if (const float* f = std::get_if<float>(v)) return *f;
  return engine::ParseDouble(std::get<std::string>(*v));
}

std::optional<int> Table_Row::Whole(const std::string& column) const {
  const Table_Value* v = Find(column);
  if (!v) return std::nullopt;
  if (const int* i = std::get_if<int>(v)) return *i;
  double d = 0;
  if (const float* f = std::get_if<float>(v)) {
    d = *f;
  } else if (auto whole = engine::ParseInt(std::get<std::string>(*v))) {
    // A text beyond the int range, such as "3000000000", gives nullopt instead of a wrapped
    // number.
    if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*whole);
  } else {
    return std::nullopt;
  }
  // Only float cells get here: 3.0 gives 3, while 2.5, NaN and 2147483648.0 give nullopt. The
  // range test must precede the cast, which is undefined for values an int cannot hold.
  if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(d);
}
