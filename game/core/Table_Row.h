#pragma once
// One row of a data table: column name -> a whole number, a real number or a
// text, as the table reader found it. Readers convert a value the usual way:
// a whole number reads as a real number, any value reads as its text.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using Table_Value = std::variant<int, float, std::string>;

class Table_Row {
 public:
  std::map<std::string, Table_Value> cells;

  bool Has(const std::string& column) const { return cells.count(column) > 0; }
  const Table_Value* Find(const std::string& column) const;

  // The cell as text: a text as it stands, numbers in the invariant form
  // ("15", "1.5"); "" when the column is absent.
  std::string Text(const std::string& column) const;
  // The cell as a number: ints and floats directly, a text parsed (locale-free);
  // nullopt when absent or not a number.
  std::optional<double> Number(const std::string& column) const;
  // A whole number: an int cell, or a text / float that is exactly a whole number.
  std::optional<int> Whole(const std::string& column) const;

  double Double(const std::string& column, double fallback = 0) const { return Number(column).value_or(fallback); }
  float Float(const std::string& column, float fallback = 0) const {
    auto n = Number(column);
    return n ? static_cast<float>(*n) : fallback;
  }
  int Int(const std::string& column, int fallback = 0) const { return Whole(column).value_or(fallback); }

  static std::string ToText(const Table_Value& value);
};

using Data_Table = std::vector<Table_Row>;
