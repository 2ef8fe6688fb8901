/*
 * Wraps one JSON value with its key and converts it to the type a caller asks for. Child and
 * Children copy the parts they return, so a snapshot stays usable after its parent is gone.
 * Absence is a null value, which lets lookups be chained without checks; the number and flag
 * conversions answer nullopt when the value does not fit.
 */
#include "services/DataSnapshot.h"

#include <cmath>

#include "engine/NumberText.h"
#include "services/CloudPath.h"

namespace services {
namespace {

// Changes ASCII letters only, whatever the locale; other bytes pass through.
std::string Lower(std::string_view text) {
  std::string out;
  for (char c : text) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::optional<int64_t> RoundToWhole(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // 2.5 becomes 2 and 3.5 becomes 4.
  double rounded = std::nearbyint(value);  // default rounding: halves to even
  // Converting a double outside the int64_t range is undefined behaviour. The bound sits just
  // inside the true limit of about 9.223e18.
  if (rounded < -9.2e18 || rounded > 9.2e18) return std::nullopt;
  return static_cast<int64_t>(rounded);
}

}  // namespace

DataSnapshot::DataSnapshot(std::string key, nlohmann::ordered_json value)
    : key_(std::move(key)), value_(std::move(value)) {}

bool DataSnapshot::HasChild(std::string_view path) const { return Child(path).Exists(); }

DataSnapshot DataSnapshot::Child(std::string_view path) const {
  auto segments = SplitPath(path);
  const auto* found = FindAtPath(value_, segments);
  // The key is the last segment, so "Tycoon/Food" gives "Food". SplitPath never returns an empty
  // list, which makes back() valid even for an empty path.
  return DataSnapshot(segments.back(), found ? *found : nlohmann::ordered_json());
}

size_t DataSnapshot::ChildrenCount() const {
  // The JSON library reports size 1 for a plain number or text, hence the type test. Null entries
  // do count: [null, 5] has two children, though the first does not exist.
  return (value_.is_object() || value_.is_array()) ? value_.size() : 0;
}

std::vector<DataSnapshot> DataSnapshot::Children() const {
  std::vector<DataSnapshot> children;
  if (value_.is_object()) {
    for (const auto& [k, v] : value_.items()) children.emplace_back(k, v);
  } else if (value_.is_array()) {
    for (size_t i = 0; i < value_.size(); ++i) children.emplace_back(std::to_string(i), value_[i]);
  }
  return children;
}

std::optional<int64_t> DataSnapshot::AsWholeNumber() const {
  if (value_.is_number_integer()) return value_.get<int64_t>();
  if (value_.is_number_unsigned()) {
    auto v = value_.get<uint64_t>();
    if (v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(v);
  }
  if (value_.is_number_float()) return RoundToWhole(value_.get<double>());
  if (value_.is_boolean()) return value_.get<bool>() ? 1 : 0;
  if (value_.is_string()) {
    const auto& text = value_.get_ref<const std::string&>();
    // The whole-number parse comes first because a double cannot hold every integer beyond 2^53:
    // 9007199254740993 would turn into 9007199254740992.
    if (auto whole = engine::ParseInt(text)) return whole;
    if (auto real = engine::ParseDouble(text)) return RoundToWhole(*real);
  }
  return std::nullopt;
}

std::optional<double> DataSnapshot::AsRealNumber() const {
  if (value_.is_number()) return value_.get<double>();
  if (value_.is_boolean()) return value_.get<bool>() ? 1.0 : 0.0;
  if (value_.is_string()) return engine::ParseDouble(value_.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<bool> DataSnapshot::AsFlag() const {
  if (value_.is_boolean()) return value_.get<bool>();
  if (value_.is_number()) return value_.get<double>() != 0.0;
  if (value_.is_string()) {
    // Only these two words count as flags in text; "1" or "yes" gives nullopt, although the number
    // 1 is true.
    auto text = Lower(engine::Trim(value_.get_ref<const std::string&>()));
    if (text == "true") return true;
    if (text == "false") return false;
  }
  return std::nullopt;
}

std::string DataSnapshot::AsText() const {
  if (value_.is_string()) return value_.get<std::string>();
  if (value_.is_null()) return "";
  if (value_.is_boolean()) return value_.get<bool>() ? "True" : "False";
  if (value_.is_number_integer()) return std::to_string(value_.get<int64_t>());
  if (value_.is_number_unsigned()) return std::to_string(value_.get<uint64_t>());
  if (value_.is_number_float()) return engine::FormatDouble(value_.get<double>());
  return value_.dump();
}

std::string DataSnapshot::ToJson(int indent) const {
  // The replace handler puts a substitute character where a text holds invalid UTF-8; the default
  // handler would throw. Non-ASCII text is written as it is, and a negative indent keeps
  // everything on one line.
  return value_.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace services
