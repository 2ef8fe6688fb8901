#include "app/ScriptParser.h"

#include <cmath>

#include "engine/NumberText.h"

namespace app {
namespace {

// Splits at spaces; "double quotes" keep spaces inside a token.
std::optional<std::vector<std::string>> Tokens(std::string_view s, std::string* error) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == '\t') {
      ++i;
      continue;
    }
    std::string tok;
    if (s[i] == '"') {
      size_t end = s.find('"', i + 1);
      if (end == std::string_view::npos) {
        *error = "a quote is not closed";
        return std::nullopt;
      }
      tok = std::string(s.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t') tok += s[i++];
    }
    out.push_back(std::move(tok));
  }
  return out;
}

// Larger numbers make no sense in a script (a million seconds is eleven days
// of game time) and would overflow the frame arithmetic.
constexpr double kLargestNumber = 1e6;

std::optional<double> Number(const std::string& s) {
  auto d = engine::ParseDouble(s);
  if (!d || !std::isfinite(*d) || std::fabs(*d) > kLargestNumber) return std::nullopt;
  return d;
}

// Reads a target at tokens[i]: two numbers (a point) or one path. Advances i.
std::optional<ScriptTarget> Target(const std::vector<std::string>& t, size_t& i) {
  if (i >= t.size()) return std::nullopt;
  if (auto x = Number(t[i])) {
    if (i + 1 < t.size()) {
      if (auto y = Number(t[i + 1])) {
        i += 2;
        return ScriptTarget{engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)}, {}};
      }
    }
    return std::nullopt;
  }
  return ScriptTarget{std::nullopt, t[i++]};
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

}  // namespace

std::variant<std::vector<ScriptStep>, ScriptParseError> ParseScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](std::string m) { return ScriptParseError{lineNo, m + " in '" + line + "'"}; };

    std::string verb = line.substr(0, line.find_first_of(" \t"));
    std::string rest = verb.size() < line.size() ? Trim(std::string_view(line).substr(verb.size())) : "";
    ScriptStep step;
    step.line = lineNo;
    step.source = line;

    if (verb == "expect-text") {
      // The path is one token; the expected text is everything after it.
      std::string err;
      auto toks = Tokens(rest, &err);
      if (!toks) return fail(err);
      if (toks->empty()) return fail("expect-text needs an object path");
      step.kind = StepKind::ExpectText;
      step.from.path = (*toks)[0];
      size_t after = rest[0] == '"' ? rest.find('"', 1) + 1 : rest.find_first_of(" \t");
      std::string value = after == std::string::npos || after >= rest.size() ? "" : rest.substr(after + 1);
      step.text = value == "\"\"" ? "" : Unescape(value);
      steps.push_back(std::move(step));
      continue;
    }

    std::string err;
    auto toksOpt = Tokens(rest, &err);
    if (!toksOpt) return fail(err);
    const auto& t = *toksOpt;
    size_t i = 0;
    auto number = [&](const char* what, bool positive) -> std::optional<double> {
      if (i >= t.size()) return std::nullopt;
      auto d = Number(t[i]);
      if (!d || (positive ? *d <= 0 : *d < 0)) {
        err = std::string(what) + " must be a number" + (positive ? " above 0" : " of at least 0") + ", got '" +
              t[i] + "'";
        return std::nullopt;
      }
      ++i;
      return d;
    };

    if (verb == "tap") {
      step.kind = StepKind::Tap;
      auto target = Target(t, i);
      if (!target) return fail("tap needs an object path or a point X Y");
      step.from = *target;
    } else if (verb == "drag") {
      step.kind = StepKind::Drag;
      auto a = Target(t, i);
      auto b = a ? Target(t, i) : std::nullopt;
      if (!a || !b) return fail("drag needs a start and an end (each an object path or X Y)");
      step.from = *a;
      step.to = *b;
      step.amount = 0.25;
      if (i < t.size()) {
        auto s = number("the drag's seconds", true);
        if (!s) return fail(err);
        step.amount = *s;
      }
    } else if (verb == "back") {
      step.kind = StepKind::Back;
    } else if (verb == "wheel") {
      step.kind = StepKind::Wheel;
      if (i >= t.size()) return fail("wheel needs a number of notches");
      auto n = Number(t[i++]);
      if (!n) return fail("wheel needs a number of notches");
      step.amount = *n;
      if (i < t.size()) {
        auto target = Target(t, i);
        if (!target) return fail("wheel takes an object path or a point X Y after the notches");
        step.from = *target;
      } else {
        step.from.point = engine::Vec2{540, 960};
      }
    } else if (verb == "wait" || verb == "wait-real") {
      step.kind = verb == "wait" ? StepKind::WaitGame : StepKind::WaitReal;
      auto s = number("the seconds", false);
      if (!s) return fail(err.empty() ? verb + " needs a number of seconds" : err);
      step.amount = *s;
    } else if (verb == "frames") {
      step.kind = StepKind::Frames;
      auto n = number("the frame count", true);
      if (!n || *n != std::floor(*n) || *n > 1e7) return fail("frames needs a whole number of frames above 0");
      step.amount = *n;
    } else if (verb == "screenshot") {
      step.kind = StepKind::Screenshot;
      if (t.size() != 1) return fail("screenshot needs one file name");
      step.text = t[0];
      i = 1;
    } else {
      return fail("unknown step '" + verb + "'");
    }
    if (i < t.size()) return fail("unexpected '" + t[i] + "'");
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace app
