/*
 * Resolves resource paths to files under the data folder by trying a list of extensions in order,
 * then reads the text of the first regular file found.
 */
#include "engine/Resources.h"

#include "engine/Paths.h"

namespace engine {

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
  auto base = Paths::ResolveUnder(Paths::DataDir(), path);
  if (!base) return std::nullopt;
  std::error_code ec;
  for (std::string_view ext : extensions) {
    std::filesystem::path candidate = *base;
    // Appended, not replaced, so "Enemy.v2" becomes "Enemy.v2.csv".
    candidate += std::string(ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = FindFile(path, {".csv", ".txt", ".json", ""});
  if (!file) return std::nullopt;
  return ReadWholeFile(*file);
}

}  // namespace engine
