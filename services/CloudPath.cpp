/*
 * Checks database paths as text and walks them through a JSON tree. The checks return the problem
 * as text, so an empty optional means the input passed. SplitPath turns a path into the segments
 * that FindAtPath and SetAtPath follow; those two test nothing about the segments themselves, so a
 * caller with outside text has to run CheckPath or CheckAccountId first.
 */
#include "services/CloudPath.h"

#include "engine/NumberText.h"

namespace services {
namespace {

constexpr size_t kMaxSegmentBytes = 256;

// `what` opens the message, so account ids and path segments share one set of rules.
std::optional<std::string> CheckSegment(std::string_view segment, std::string_view what) {
  if (segment.empty()) return std::string(what) + " is empty";
  if (segment.size() > kMaxSegmentBytes) return std::string(what) + " is longer than 256 bytes";
  for (char c : segment) {
    // Where plain char is signed, bytes of non-ASCII UTF-8 text are negative and would pass for
    // control characters without this cast.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return std::string(what) + " contains a control character";
    switch (c) {
      case '/': case '.': case '#': case '$': case '[': case ']':
        return std::string(what) + " contains the character '" + c + "'";
      default: break;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckAccountId(std::string_view id) { return CheckSegment(id, "account id"); }

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> segments;
  size_t start = 0;
  // `<=` lets an empty last piece through: "a/" gives "a" and "", and "" gives one empty segment.
  // The result therefore holds at least one entry, which callers using back() rely on, and
  // CheckPath can refuse a trailing slash.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    segments.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return segments;
}

std::optional<std::string> CheckPath(std::string_view path) {
  if (path.empty()) return std::string("database path is empty");
  for (const auto& segment : SplitPath(path)) {
    if (auto problem = CheckSegment(segment, "a segment of the database path")) return problem;
  }
  return std::nullopt;
}

std::optional<std::string> UserNodePath(std::string_view accountId, std::string* error) {
  if (auto problem = CheckAccountId(accountId)) {
    if (error) *error = *problem;
    return std::nullopt;
  }
  return "Users/" + std::string(accountId);
}

// The pointer leads into `root` and is good only while that tree stays unchanged. No segments
// means the root itself.
const nlohmann::ordered_json* FindAtPath(const nlohmann::ordered_json& root, const std::vector<std::string>& segments) {
  const nlohmann::ordered_json* node = &root;
  for (const auto& segment : segments) {
    if (node->is_object()) {
      auto it = node->find(segment);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      auto index = engine::ParseInt(segment);
      if (!index || *index < 0 || static_cast<size_t>(*index) >= node->size()) return nullptr;
      node = &(*node)[static_cast<size_t>(*index)];
    } else {
      return nullptr;
    }
  }
  // A stored null counts as absent, matching SetAtPath, where null removes.
  return node->is_null() ? nullptr : node;
}

void SetAtPath(nlohmann::ordered_json& root, const std::vector<std::string>& segments, nlohmann::ordered_json value) {
  if (segments.empty()) {
    root = std::move(value);
    return;
  }
  nlohmann::ordered_json* node = &root;
  // Stops one short of the end, so `node` becomes the parent of the last segment. Anything on the
  // way that is not an object, arrays included, is replaced by an empty object and its old content
  // is lost.
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    if (!node->is_object()) *node = nlohmann::ordered_json::object();
    node = &(*node)[segments[i]];
  }
  if (!node->is_object()) *node = nlohmann::ordered_json::object();
  if (value.is_null()) {
    node->erase(segments.back());
  } else {
    (*node)[segments.back()] = std::move(value);
  }
}

}  // namespace services
