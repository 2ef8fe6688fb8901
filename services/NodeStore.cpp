// Sections: statements, opening (and setting a damaged file aside), reads,
// writes.
#include "services/NodeStore.h"

#include "engine/Paths.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <sqlite3.h>

#include "engine/Log.h"
#include "services/CloudPath.h"

namespace services {
namespace {

// ---- Statements ---------------------------------------------------------------

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  // Finalizing a null statement does nothing, so a failed prepare needs no special case.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return rc_ == SQLITE_OK && stmt_; }
  void Bind(int index, std::string_view text) {
    // Indexes start at 1 here but at 0 in Column. SQLITE_TRANSIENT makes SQLite take its own copy,
    // which lets callers pass temporaries such as the result of dump().
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int Step() { return sqlite3_step(stmt_); }
  std::string Column(int index) {
    // The text is fetched before its byte count so that the count belongs to the UTF-8 form.
    // SQLite owns the pointer only until the next step or finalize, hence the copy.
    const auto* text = sqlite3_column_text(stmt_, index);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, index)))
                : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  // SQLite allocates the message and the caller frees it; it can be null, and then the
  // connection's own error text is used.
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// Returns a copy, because SQLite may overwrite its buffer on the next call and drops it on close.
// Take the text before closing the connection.
std::string LastError(sqlite3* db) { return sqlite3_errmsg(db); }

// Paths strictly beneath `path` sort between "path/" and "path0" ('0' follows '/').
constexpr const char* kBeneathClause = "(path > ?1 || '/' AND path < ?1 || '0')";

// ---- Opening --------------------------------------------------------------------

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL);";

// Gives Open three cases: no problem means use the file, a problem without damage means report it
// and leave the file alone, and damage lets ReadWrite mode move the file aside.
struct Inspection {
  bool damaged = false;  // the file's content is not a sound database
  std::string problem;   // "" when the file can be used
};

bool IsDamageCode(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

// Checks that an opened file is a sound database of ours. Only a file whose
// content is broken counts as damaged; a file that is locked or cannot be
// read is a problem to report, never a reason to move it.
Inspection Inspect(sqlite3* db) {
  // SQLite opens a file without reading its content, so a file that is no database first shows up
  // here, as an error from preparing or stepping this check.
  Statement check(db, "PRAGMA quick_check;");
  if (!check.Ok()) return {IsDamageCode(sqlite3_errcode(db)), LastError(db)};
  int rc = check.Step();
  if (rc != SQLITE_ROW) return {IsDamageCode(rc) || IsDamageCode(sqlite3_errcode(db)), LastError(db)};
  std::string verdict = check.Column(0);
  if (verdict != "ok") return {true, "integrity check failed: " + verdict};
  Statement table(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'nodes';");
  if (!table.Ok()) return {IsDamageCode(sqlite3_errcode(db)), LastError(db)};
  // A missing table is no problem: a newly created file has none until Open runs the schema.
  if (table.Step() == SQLITE_ROW) {
    // Preparing the query is enough to resolve both column names; it is never stepped.
    Statement columns(db, "SELECT path, json FROM nodes LIMIT 0;");
    if (!columns.Ok()) return {true, "the nodes table has an unexpected shape"};
  }
  return {};
}


sqlite3* OpenFile(const std::filesystem::path& file, NodeStore::Mode mode, std::string& error) {
  sqlite3* db = nullptr;
  // NOMUTEX turns off SQLite's locking within the connection, which is why one thread must own a
  // store.
  int flags = mode == NodeStore::Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle that carries the error and has to be closed; it
    // is null only when SQLite could not allocate one.
    error = db ? LastError(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  // Lets a statement wait up to 2000 ms for another connection's lock before it fails as busy.
  sqlite3_busy_timeout(db, 2000);
  return db;
}

}  // namespace

NodeStore::OpenResult NodeStore::Open(const std::filesystem::path& file, Mode mode) {
  OpenResult result;
  std::error_code ec;
  // Read-only mode never creates a file, so a missing one gets a plain message of its own here.
  if (mode == Mode::ReadOnly && !std::filesystem::exists(file, ec)) {
    result.error = "no database file at " + file.string();
    return result;
  }
  if (mode == Mode::ReadWrite && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  std::string error;
  sqlite3* db = OpenFile(file, mode, error);
  if (!db) {
    result.error = "cannot open " + file.string() + ": " + error;
    return result;
  }
  // Inspect finalizes its statements before it returns; sqlite3_close refuses to close a
  // connection that still has open ones.
  Inspection inspection = Inspect(db);
  const std::string& problem = inspection.problem;
  // This return must come before the rename below, so that a locked or unreadable file stays where
  // it is.
  if (!problem.empty() && !inspection.damaged) {
    sqlite3_close(db);
    result.error = "cannot use " + file.string() + ": " + problem;
    return result;
  }
  if (inspection.damaged) {
    // Closed first, so that no connection still holds the file when it is renamed.
    sqlite3_close(db);
    if (mode == Mode::ReadOnly) {
      result.error = "the database file " + file.string() + " is damaged (" + problem + ")";
      return result;
    }
    std::filesystem::path aside = engine::KeepAsideName(file, "damaged");
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      result.error = "the database file " + file.string() + " is damaged (" + problem +
                     ") and could not be moved aside: " + ec.message();
      return result;
    }
    // The side files move under the matching new name. Left behind, an old journal could be taken
    // for the new database's own and be replayed into it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
      std::filesystem::path side = file;
      side += suffix;
      std::filesystem::path sideAside = aside;
      sideAside += suffix;
      if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideAside, ec);
    }
    engine::Debug::LogError("The cloud save file " + file.string() + " is damaged (" + problem + "); it was kept as " +
                            aside.string() + " and a new empty file was started");
    result.movedAside = aside;
    // The old name is free after the rename, so this creates an empty file, which needs no second
    // inspection.
    db = OpenFile(file, mode, error);
    if (!db) {
      result.error = "cannot open " + file.string() + ": " + error;
      return result;
    }
  }
  if (mode == Mode::ReadWrite) {
    // FULL makes SQLite sync to disk at each commit, so a reported write should survive a power
    // cut. Read-only mode skips this block because it cannot create the table.
    if (!Exec(db, kSchema, error) || !Exec(db, "PRAGMA synchronous = FULL;", error)) {
      sqlite3_close(db);
      result.error = "cannot prepare " + file.string() + ": " + error;
      return result;
    }
  }
  result.store.reset(new NodeStore(db));
  return result;
}

NodeStore::~NodeStore() { sqlite3_close(db_); }

// ---- Reads ------------------------------------------------------------------------

ReadResult NodeStore::Read(std::string_view path) {
  ReadResult result;
  if (auto problem = CheckPath(path)) {
    result.error = *problem;
    return result;
  }
  const auto segments = SplitPath(path);
  // Parses without exceptions: bad JSON comes back as a discarded value and becomes an error
  // naming the row. One bad row fails the whole read rather than being left out.
  auto parse = [&result](const std::string& rowPath, const std::string& text, nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::parse(text, nullptr, false);
    if (out.is_discarded()) {
      result.error = "the stored value at " + rowPath + " is not valid JSON";
      return false;
    }
    return true;
  };

  // A stored ancestor holds the value inside it.
  std::string ancestor;
  // Tries proper ancestors only, shortest first: for "a/b/c" it looks up "a", then "a/b". The path
  // itself is left to the range query below.
  for (size_t depth = 1; depth < segments.size(); ++depth) {
    ancestor += (depth > 1 ? "/" : "") + segments[depth - 1];
    Statement find(db_, "SELECT json FROM nodes WHERE path = ?1;");
    if (!find.Ok()) {
      result.error = LastError(db_);
      return result;
    }
    find.Bind(1, ancestor);
    int rc = find.Step();
    if (rc == SQLITE_ROW) {
      nlohmann::ordered_json stored;
      if (!parse(ancestor, find.Column(0), stored)) return result;
      // The segments below the ancestor: when "a" is stored and "a/b/c" is asked for, depth is 1
      // and rest is {b, c}. A miss inside the stored value is NoValue, not an error, and the
      // search ends here because no other row can cover the path.
      std::vector<std::string> rest(segments.begin() + static_cast<std::ptrdiff_t>(depth), segments.end());
      const auto* found = FindAtPath(stored, rest);
      result.outcome = found ? ReadOutcome::Value : ReadOutcome::NoValue;
      result.snapshot = DataSnapshot(segments.back(), found ? *found : nlohmann::ordered_json());
      return result;
    }
    if (rc != SQLITE_DONE) {
      result.error = LastError(db_);
      return result;
    }
  }

  // Rows come back in rowid order, and since ordered_json keeps insertion order, that order
  // decides how the children are listed in the assembled node.
  std::string sql = std::string("SELECT path, json FROM nodes WHERE path = ?1 OR ") + kBeneathClause + " ORDER BY rowid;";
  Statement rows(db_, sql.c_str());
  if (!rows.Ok()) {
    result.error = LastError(db_);
    return result;
  }
  rows.Bind(1, path);
  nlohmann::ordered_json node;
  bool any = false;
  int rc;
  while ((rc = rows.Step()) == SQLITE_ROW) {
    std::string rowPath = rows.Column(0);
    nlohmann::ordered_json value;
    if (!parse(rowPath, rows.Column(1), value)) return result;
    std::vector<std::string> rest;
    // Strips the path and its slash: for path "a/b" and row "a/b/c/d", substr(4) leaves "c/d". A
    // row at the path itself leaves rest empty, so its value is the whole node.
    if (rowPath.size() > path.size()) rest = SplitPath(std::string_view(rowPath).substr(path.size() + 1));
    SetAtPath(node, rest, std::move(value));
    any = true;
  }
  // Stepping can also end on an error; without this test a half-assembled node would pass as
  // complete.
  if (rc != SQLITE_DONE) {
    result.error = LastError(db_);
    return result;
  }
  result.outcome = any ? ReadOutcome::Value : ReadOutcome::NoValue;
  result.snapshot = DataSnapshot(segments.back(), any ? std::move(node) : nlohmann::ordered_json());
  return result;
}

// ---- Writes -----------------------------------------------------------------------

WriteResult NodeStore::Write(std::string_view path, std::string_view rawJson) {
  return WriteInTransaction({{std::string(path), std::string(rawJson)}});
}

WriteResult NodeStore::WriteChildren(std::string_view nodePath, const std::vector<ChildWrite>& children) {
  std::vector<std::pair<std::string, std::string>> writes;
  writes.reserve(children.size());
  // The joined paths are checked in WriteInTransaction, so one bad child name rejects the whole
  // batch.
  for (const auto& child : children) writes.emplace_back(std::string(nodePath) + "/" + child.child, child.rawJson);
  return WriteInTransaction(writes);
}

WriteResult NodeStore::WriteInTransaction(const std::vector<std::pair<std::string, std::string>>& writes) {
  // Everything is checked before the file is touched.
  std::vector<nlohmann::ordered_json> values;
  for (const auto& [path, raw] : writes) {
    if (auto problem = CheckPath(path)) return {false, *problem};
    auto value = nlohmann::ordered_json::parse(raw, nullptr, false);
    if (value.is_discarded()) return {false, "the value for " + path + " is not valid JSON"};
    // Keeps values[i] paired with writes[i] for the loop below.
    values.push_back(std::move(value));
  }
  std::string error;
  // IMMEDIATE takes the write lock at the start, so a competing writer makes this line fail
  // instead of a later statement, after WriteOne has already read rows.
  if (!Exec(db_, "BEGIN IMMEDIATE;", error)) return {false, error};
  for (size_t i = 0; i < writes.size(); ++i) {
    // Writes apply in list order and each sees the ones before it, so for a repeated path the last
    // value stays.
    if (!WriteOne(writes[i].first, values[i], error)) {
      std::string ignored;
      // The rollback's own message goes to a separate string, so the error that caused it is the
      // one returned.
      Exec(db_, "ROLLBACK;", ignored);
      return {false, "writing " + writes[i].first + " failed: " + error};
    }
  }
  if (!Exec(db_, "COMMIT;", error)) {
    std::string ignored;
    // A commit that fails as busy leaves the transaction open, and the next BEGIN would then fail;
    // the rollback ends it.
    Exec(db_, "ROLLBACK;", ignored);
    return {false, error};
  }
  return {true, ""};
}

bool NodeStore::WriteOne(const std::string& path, const nlohmann::ordered_json& value, std::string& error) {
  const auto segments = SplitPath(path);
  std::string ancestor;
  for (size_t depth = 1; depth < segments.size(); ++depth) {
    ancestor += (depth > 1 ? "/" : "") + segments[depth - 1];
    Statement find(db_, "SELECT json FROM nodes WHERE path = ?1;");
    if (!find.Ok()) return error = LastError(db_), false;
    find.Bind(1, ancestor);
    int rc = find.Step();
    // When an ancestor holds a row, the new value is merged into that row's JSON. Inserting a row
    // of its own would put one stored path under another, which Read relies on never happening.
    if (rc == SQLITE_ROW) {
      auto stored = nlohmann::ordered_json::parse(find.Column(0), nullptr, false);
      if (stored.is_discarded()) return error = "the stored value at " + ancestor + " is not valid JSON", false;
      SetAtPath(stored, std::vector<std::string>(segments.begin() + static_cast<std::ptrdiff_t>(depth), segments.end()),
                value);
      Statement update(db_, "UPDATE nodes SET json = ?2 WHERE path = ?1;");
      if (!update.Ok()) return error = LastError(db_), false;
      update.Bind(1, ancestor);
      update.Bind(2, stored.dump());
      if (update.Step() != SQLITE_DONE) return error = LastError(db_), false;
      return true;
    }
    if (rc != SQLITE_DONE) return error = LastError(db_), false;
  }
  // Clears the path and everything beneath it before the insert, so the new row has no stored
  // descendants. Writing "a/b" removes "a/b/c" but keeps "a/bc", because 'c' sorts after '0'.
  std::string sql = std::string("DELETE FROM nodes WHERE path = ?1 OR ") + kBeneathClause + ";";
  Statement remove(db_, sql.c_str());
  if (!remove.Ok()) return error = LastError(db_), false;
  remove.Bind(1, path);
  if (remove.Step() != SQLITE_DONE) return error = LastError(db_), false;
  // Null is stored as absence: the delete above was the whole write, and a later Read finds no
  // row.
  if (value.is_null()) return true;
  Statement insert(db_, "INSERT INTO nodes (path, json) VALUES (?1, ?2);");
  if (!insert.Ok()) return error = LastError(db_), false;
  insert.Bind(1, path);
  insert.Bind(2, value.dump());
  if (insert.Step() != SQLITE_DONE) return error = LastError(db_), false;
  return true;
}

}  // namespace services
