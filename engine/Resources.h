#pragma once
// Packaged resources by path, under the data folder: text assets
// ("Datas/Enemy" reads data/Datas/Enemy.csv), and a check for sprite and sound
// files. Paths never leave the data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // The text of "<data>/<path>" with the first of the extensions "", ".csv",
  // ".txt", ".json" that exists; nullopt when none does.
  static std::optional<std::string> LoadText(std::string_view path);
  // The file for a resource path with one of the given extensions, if present.
  static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                       std::initializer_list<std::string_view> extensions);
};

}  // namespace engine
