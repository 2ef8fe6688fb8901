/*
 * Splits a text into lines of runs that each have one style. ParseRichText scans for line breaks
 * and tags and hands the plain stretches between them to Builder, which stamps them with the style
 * in force, while ApplyTag changes that style. The style outlives line breaks, so a colour opened
 * on one line holds on the next until it is closed. Tags that are not understood stay in the text
 * as written. StripRichText runs the same parser and keeps only the characters.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <optional>

#include "engine/NumberText.h"

namespace engine {
namespace {

// Takes a value with or without double quotes, either # with 6 or 8 hex digits or one of the names
// below. Names must match in lower case, although tag names may be in any case.
std::optional<Color> ParseColor(std::string_view v) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour. For #ff8000 the pairs are 255, 128
    // and 0, which become 1, about 0.5 and 0.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); i += 2) {
      int hi = hex(v[i]), lo = hex(v[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}},
  };
  for (const auto& n : kNames) {
    if (n.name == v) return n.color;
  }
  return std::nullopt;
}

// The base colour and size lie at the bottom of the stacks and are never popped, so back() is
// valid at all times. Bold and italic are counters, so nested tags need as many closing ones.
struct Style {
  std::vector<Color> colors;
  std::vector<int> sizes;
  int bold = 0;
  int italic = 0;
};

class Builder {
 public:
  Builder(Color c, int s) {
    style_.colors.push_back(c);
    style_.sizes.push_back(s);
    // One line exists from the start, so Append has a line to write to and an empty text gives one
    // empty line.
    lines_.emplace_back();
  }
  Style& style() { return style_; }
  void Append(std::string_view s) {
    if (s.empty()) return;
    TextRun r{std::string(s), style_.colors.back(), style_.sizes.back(), style_.bold > 0, style_.italic > 0};
    auto& runs = lines_.back().runs;
    // Neighbours of equal style are joined, so a tag pair with nothing inside does not split the
    // text into two runs.
    if (!runs.empty() && runs.back().color == r.color && runs.back().size == r.size && runs.back().bold == r.bold &&
        runs.back().italic == r.italic) {
      runs.back().text += r.text;
    } else {
      runs.push_back(std::move(r));
    }
  }
  void Break() { lines_.emplace_back(); }
  std::vector<TextLine> Take() { return std::move(lines_); }

 private:
  Style style_;
  std::vector<TextLine> lines_;
};

// Applies the tag `body` (the text between < and >); false when it is not one we understand.
bool ApplyTag(std::string_view body, Builder& b) {
  Style& st = b.style();
  std::string lower;
  // The lower-case copy serves only for comparing. It is as long as body, so the values below can
  // be cut from body at the same offsets.
  for (char c : body) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "br" || lower == "br/" || lower == "br /") {
    b.Break();
    return true;
  }
  if (lower == "b") return ++st.bold, true;
  if (lower == "i") return ++st.italic, true;
  if (lower == "/b") return st.bold > 0 ? (--st.bold, true) : false;
  if (lower == "/i") return st.italic > 0 ? (--st.italic, true) : false;
  if (lower == "/color") {
    // A closing tag with nothing to close is refused, and so appears as text. Colours and sizes
    // have separate stacks, so their tags may overlap without being properly nested.
    if (st.colors.size() <= 1) return false;
    st.colors.pop_back();
    return true;
  }
  if (lower == "/size") {
    if (st.sizes.size() <= 1) return false;
    st.sizes.pop_back();
    return true;
  }
  if (lower.rfind("color=", 0) == 0) {
    auto c = ParseColor(body.substr(6));
    if (!c) return false;
    st.colors.push_back(*c);
    return true;
  }
  if (lower.rfind("size=", 0) == 0) {
    std::string_view v = body.substr(5);
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    auto n = ParseInt(v);
    if (!n || *n <= 0 || *n > 1000) return false;
    st.sizes.push_back(static_cast<int>(*n));
    return true;
  }
  return false;
}

}  // namespace

std::vector<TextLine> ParseRichText(std::string_view text, Color baseColor, int baseSize, bool rich) {
  Builder b(baseColor, baseSize);
  size_t i = 0, plainStart = 0;
  auto flush = [&](size_t end) {
    b.Append(text.substr(plainStart, end - plainStart));
  };
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      flush(i);
      b.Break();
      plainStart = ++i;
      continue;
    }
    // Carriage returns are dropped, so a CR LF pair makes one line break.
    if (c == '\r') {
      flush(i);
      plainStart = ++i;
      continue;
    }
    if (rich && c == '<') {
      size_t close = text.find('>', i + 1);
      size_t nextOpen = text.find('<', i + 1);
      // Another < before the next > means this one opens no tag. In "a < b <b>c" the first < stays
      // text and the second begins the tag.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
        std::string_view body = text.substr(i + 1, close - i - 1);
        // The text before the tag must go out first, because Append uses the style of the moment.
        flush(i);
        if (ApplyTag(body, b)) {
          plainStart = i = close + 1;
          continue;
        }
        // What came before is already appended, so the pending text restarts at the < itself and
        // the scan moves on by one character.
        plainStart = i;  // not a tag we know: keep it as text
      }
    }
    ++i;
  }
  flush(text.size());
  return b.Take();
}

std::string StripRichText(std::string_view text) {
  std::string out;
  auto lines = ParseRichText(text, Color::White(), 1, true);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Line breaks made by br tags come back as newlines too.
    if (i) out += '\n';
    for (const auto& r : lines[i].runs) out += r.text;
  }
  return out;
}

}  // namespace engine
