#pragma once
// The local database file: one SQLite table of JSON values keyed by path.
// A value is stored at the path it was written to; no stored path lies under
// another, so a read either finds the value inside a stored ancestor or
// assembles the node from the stored paths beneath it. Not thread-safe: one
// thread owns a store (the local database's worker, or a one-off command).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/DataSnapshot.h"

struct sqlite3;

namespace services {

struct ChildWrite {
  std::string child;    // path below the node, e.g. "User_Info"
  std::string rawJson;  // the new value as JSON text; "null" removes the child
};

class NodeStore {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  struct OpenResult {
    std::unique_ptr<NodeStore> store;  // null when the file could not be used
    std::string error;
    // Set when a damaged file was found and moved here; a new empty database
    // then takes its place.
    std::filesystem::path movedAside;
  };

  // ReadWrite creates a missing file. A damaged file is never used and never
  // overwritten: in ReadWrite mode it is renamed aside, in ReadOnly mode the
  // open fails.
  static OpenResult Open(const std::filesystem::path& file, Mode mode);
  ~NodeStore();
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;

  ReadResult Read(std::string_view path);
  WriteResult Write(std::string_view path, std::string_view rawJson);
  // Every child in one transaction: afterwards the node holds either all the
  // new children or, on any failure, exactly what it held before.
  WriteResult WriteChildren(std::string_view nodePath, const std::vector<ChildWrite>& children);

 private:
  explicit NodeStore(sqlite3* db) : db_(db) {}
  WriteResult WriteInTransaction(const std::vector<std::pair<std::string, std::string>>& writes);
  bool WriteOne(const std::string& path, const nlohmann::ordered_json& value, std::string& error);

  sqlite3* db_;
};

}  // namespace services
