/*
 * Turns comma-separated text into rows of typed cells. Read loads the text and passes it to Parse,
 * which cuts it with SplitLines and SplitFields, keeps the first line as column names and stores
 * each further field through ReadField. The splitters only return views, so the text must outlive
 * them; unescaping and typing happen last, field by field.
 */
#include "game/core/CSVReader.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Resources.h"

namespace {

// Only texts that look like numbers may become numbers: the number parser also
// knows words such as "inf" and "nan", which in a table are names.
bool LooksNumeric(std::string_view text) {
  // Looks past one sign at the first character only: "-5" and ".5" pass, "-inf" and a lone "+" do
  // not. The parsers still decide whether the whole text is a number.
  text = engine::Trim(text);
  if (text.empty()) return false;
  char c = text.front();
  if (c == '+' || c == '-') {
    if (text.size() < 2) return false;
    c = text[1];
  }
  return (c >= '0' && c <= '9') || c == '.';
}

std::string Line_Breaks_From_Br(std::string_view text) {
  constexpr std::string_view br = "<br>";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, br.size()) == br) {
      out.push_back('\n');
      i += br.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // Two different break characters in a row count as one break, two equal ones as two, so LF LF
    // leaves an empty line between.
    const bool pair = i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
  // A comma splits when an even number of quotes follows it to the end of the line.
  std::vector<int> quotesAfter(line.size() + 1, 0);
  // Filled from the end, so each entry holds the number of quotes from that position on. In
  // a,"b,c",d the commas have 2, 1 and 0 quotes after them, so the middle one does not split.
  for (size_t i = line.size(); i-- > 0;) quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

Table_Value CSVReader::ReadField(std::string_view field) {
  while (!field.empty() && field.front() == TRIM_CHARS) field.remove_prefix(1);
  while (!field.empty() && field.back() == TRIM_CHARS) field.remove_suffix(1);
  std::string unescaped;
  unescaped.reserve(field.size());
  for (char c : field) {
    if (c != '\\') unescaped.push_back(c);
  }
  const std::string value = Line_Breaks_From_Br(unescaped);

  if (LooksNumeric(value)) {
    if (auto whole = engine::ParseInt(value)) {
      // A whole number outside the int range goes on to the float branch: 3000000000 becomes a
      // float.
      if (*whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max()) {
        return static_cast<int>(*whole);
      }
    }
    if (auto real = engine::ParseDouble(value)) {
      const float f = static_cast<float>(*real);
      // A number that is not finite as a float stays a text.
      if (std::isfinite(f)) return f;
    }
  }
  return value;
}

Data_Table CSVReader::Parse(std::string_view text) {
  // A byte-order mark is an editor's artefact, not part of the first column's name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Data_Table table;
  const auto lines = SplitLines(text);
  if (lines.size() < 2) return table;

  std::vector<std::string> header;
  for (auto name : SplitFields(lines[0])) header.emplace_back(name);

  for (size_t l = 1; l < lines.size(); ++l) {
    const auto fields = SplitFields(lines[l]);
    // Tested before the quotes are trimmed, so a line whose first field is "" is kept.
    if (fields.empty() || fields[0].empty()) continue;
    Table_Row row;
    // A short line leaves its last columns out of the row, and fields beyond the header are
    // dropped: 3 names and 2 fields give 2 cells.
    const size_t n = std::min(header.size(), fields.size());
    for (size_t i = 0; i < n; ++i) row.cells[header[i]] = ReadField(fields[i]);
    table.push_back(std::move(row));
  }
  return table;
}

Data_Table CSVReader::Read(const std::string& file) {
  auto text = engine::Resources::LoadText("Datas/" + file);
  if (!text) {
    engine::Debug::LogError("data table 'Datas/" + file + "' is missing");
    return {};
  }
  return Parse(*text);
}
