#pragma once
// Device preferences: a small typed key-value store kept in the user's data
// folder ("preferences.json"). Every change is written through at once, by an
// atomic replace, so a crash never leaves a half-written file. A corrupt file
// is reported, kept aside and replaced by an empty store.
#include <string>

namespace engine {

class Preferences {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Forgets the in-memory copy; the next call reads the file again (tests,
  // and a change of user data folder).
  static void Reload();
};

}  // namespace engine
