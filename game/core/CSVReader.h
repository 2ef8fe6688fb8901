#pragma once
// Reads one comma-separated table from the packaged resources ("Datas/<file>").
//
// Rules: the text splits into lines at CR LF, LF CR, LF or CR; line 0 holds the
// column names as they stand; every further line splits at the commas outside
// double quotes. A line whose first field is empty is skipped (blank lines, the
// end of a file with a final line break). Each field loses its leading and
// trailing double quotes and every backslash, "<br>" becomes a line feed, and it
// is stored as an int when it reads as one, else as a float, else as a text.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Table_Row.h"

class CSVReader {
 public:
  // The patterns these rules follow, as the table authors know them.
  static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
  static constexpr std::string_view SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
  static constexpr char TRIM_CHARS = '"';

  // The table in "Datas/<file>"; an empty table (and an error in the log) when
  // the file is missing.
  static Data_Table Read(const std::string& file);
  // The same rules on a text already in memory.
  static Data_Table Parse(std::string_view text);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitFields(std::string_view line);
  static Table_Value ReadField(std::string_view field);
};
