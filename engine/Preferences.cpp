#include "engine/Preferences.h"

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

using nlohmann::json;

struct Store {
  std::mutex mutex;
  std::optional<json> values;
  // The file exists but could not be read: never write over it this run.
  bool readOnly = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path FilePath() { return Paths::UserDataDir() / "preferences.json"; }

json& Loaded(Store& s) {
  if (s.values) return *s.values;
  s.values = json::object();
  s.readOnly = false;
  auto path = FilePath();
  auto text = ReadWholeFile(path);
  if (!text) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      s.readOnly = true;
      Debug::LogError("preferences file " + path.string() +
                      " cannot be read; defaults are used and the file is left as it is");
    }
    return *s.values;
  }
  json parsed = json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    auto aside = KeepAsideName(path, "corrupt");
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Debug::LogError("preferences file is corrupt; kept aside as " + aside.string() + " and started empty");
    return *s.values;
  }
  s.values = std::move(parsed);
  return *s.values;
}

void Persist(const json& values) {
  if (TheStore().readOnly) return;
  std::string error;
  if (!WriteFileAtomically(FilePath(), values.dump(2), &error)) {
    Debug::LogError("preferences not saved: " + error);
  }
}

template <class F>
auto WithStore(F&& f) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return f(Loaded(s));
}

}  // namespace

void Preferences::SetInt(const std::string& key, int value) {
  WithStore([&](json& v) { v[key] = value; Persist(v); });
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
  return WithStore([&](json& v) {
    auto it = v.find(key);
    return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
  });
}

void Preferences::SetFloat(const std::string& key, float value) {
  WithStore([&](json& v) { v[key] = static_cast<double>(value); Persist(v); });
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  return WithStore([&](json& v) {
    auto it = v.find(key);
    return it != v.end() && it->is_number_float() ? static_cast<float>(it->get<double>()) : defaultValue;
  });
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  WithStore([&](json& v) { v[key] = value; Persist(v); });
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return WithStore([&](json& v) {
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : defaultValue;
  });
}

bool Preferences::HasKey(const std::string& key) {
  return WithStore([&](json& v) { return v.contains(key); });
}

void Preferences::DeleteKey(const std::string& key) {
  WithStore([&](json& v) { if (v.erase(key) > 0) Persist(v); });
}

void Preferences::DeleteAll() {
  WithStore([&](json& v) { v = json::object(); Persist(v); });
}

void Preferences::Reload() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.values.reset();
}

}  // namespace engine
