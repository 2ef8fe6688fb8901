#pragma once
// Where packaged data and the player's own files live. The app sets both from
// its flags at start-up; tests point them at temporary folders.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  // The packaged data folder (holds "Datas/", sprites, sounds).
  static const std::filesystem::path& DataDir();
  static void SetDataDir(std::filesystem::path dir);
  // Saves, preferences, logs. Created on first use.
  static const std::filesystem::path& UserDataDir();
  static void SetUserDataDir(std::filesystem::path dir);
  // $XDG_DATA_HOME/idle-rpg, else ~/.local/share/idle-rpg.
  static std::filesystem::path DefaultUserDataDir();

  // Joins a resource path ("Datas/Enemy") under a root. Refuses absolute paths
  // and any ".." segment so that no resource name can reach outside the root.
  static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root,
                                                           std::string_view relative);
};

// Writes a file so that a crash leaves either the old content or the new one:
// write a sibling temporary file, flush it to disk, then rename over the target.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// A free name beside `file` for keeping a damaged copy:
// "<file>.<why>-<UTC yyyyMMdd-HHmmss>", with "-2", "-3"... when taken, so a
// second damage never overwrites the first copy.
std::filesystem::path KeepAsideName(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
