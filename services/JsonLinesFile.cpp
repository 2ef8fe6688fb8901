/*
 * Opens the file once for appending and writes each JSON value as one flushed line; with an empty
 * path, Append does nothing and reports success.
 */
#include "services/JsonLinesFile.h"

#include <system_error>

#include "engine/Log.h"

namespace services {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  out_.open(path_, std::ios::app | std::ios::binary);
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (path_.empty()) return true;
  // Invalid UTF-8 in a text is replaced rather than breaking the line.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  out_.flush();
  // A failed stream stays failed, so later appends also return false, but the error is logged only
  // once.
  if (!out_ && !reportedFailure_) {
    reportedFailure_ = true;
    engine::Debug::LogError("Cannot append to " + path_.string());
  }
  return static_cast<bool>(out_);
}

}  // namespace services
