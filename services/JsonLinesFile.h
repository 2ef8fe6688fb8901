#pragma once
// Appends one JSON object per line to a file in the user's data folder; the
// analytics and attribution stand-ins keep their outbox this way. A line is
// written whole and flushed at once, so a crash loses at most the last line.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class JsonLinesFile {
 public:
  // An empty path keeps nothing on disk.
  explicit JsonLinesFile(std::filesystem::path path);
  bool Append(const nlohmann::ordered_json& line);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  bool reportedFailure_ = false;
};

}  // namespace services
