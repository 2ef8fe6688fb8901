#pragma once
// What a database read gives back: the outcome, and on success a snapshot of
// the node with child lookup and the conversions the saved-state loader uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

enum class ReadOutcome { Cancelled, Faulted, NoValue, Value };

class DataSnapshot {
 public:
  DataSnapshot() = default;
  DataSnapshot(std::string key, nlohmann::ordered_json value);

  const std::string& Key() const { return key_; }
  bool Exists() const { return !value_.is_null(); }
  const nlohmann::ordered_json& Value() const { return value_; }

  // Children are object members, or array entries keyed "0", "1", ...
  // `path` may reach deeper with "/" ("Tycoon/Food"). An absent child is a
  // snapshot that does not exist.
  bool HasChild(std::string_view path) const;
  DataSnapshot Child(std::string_view path) const;
  bool HasChildren() const { return ChildrenCount() > 0; }
  size_t ChildrenCount() const;
  std::vector<DataSnapshot> Children() const;

  // A whole number from a number (a real number rounds to the nearest whole
  // number, halves to the even neighbour), a numeric text or a flag.
  std::optional<int64_t> AsWholeNumber() const;
  std::optional<double> AsRealNumber() const;
  // A flag from a boolean, the texts "True"/"False" (any case), or a number (not 0).
  std::optional<bool> AsFlag() const;
  // The value's text form: texts as they are, numbers in the shortest form,
  // flags as "True"/"False", nothing as "", objects and arrays as JSON.
  std::string AsText() const;
  std::string ToJson(int indent = -1) const;

 private:
  std::string key_;
  nlohmann::ordered_json value_;
};

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::Faulted;
  DataSnapshot snapshot;
  std::string error;  // why it was cancelled or faulted
};

struct WriteResult {
  bool ok = false;
  std::string error;
};

}  // namespace services
