#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Debug::Sink> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Warning;
  std::ofstream file;
  std::atomic<int> errors{0};
  std::atomic<int> warnings{0};
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (level == LogLevel::Error) ++s.errors;
  if (level == LogLevel::Warning) ++s.warnings;
  LogEntry entry{level, std::string(message)};
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.consoleLevel) {
      std::cerr << "[" << LevelName(level) << "] " << entry.message << "\n";
    }
    if (s.file.is_open()) {
      s.file << "[" << LevelName(level) << "] " << entry.message << "\n";
      s.file.flush();
    }
    sinks = s.sinks;
  }
  // Called outside the lock so that a sink may log or remove itself.
  for (auto& [id, sink] : sinks) sink(entry);
}

int Debug::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Debug::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Debug::SetConsoleLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

bool Debug::SetLogFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

int Debug::ErrorCount() { return State().errors; }
int Debug::WarningCount() { return State().warnings; }
void Debug::ResetCounts() {
  State().errors = 0;
  State().warnings = 0;
}

LogCapture::LogCapture() {
  sinkId_ = Debug::AddSink([store = store_](const LogEntry& e) {
    std::lock_guard lock(store->mutex);
    store->entries.push_back(e);
  });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sinkId_); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(store_->mutex);
  return store_->entries;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(store_->mutex);
  for (const auto& e : store_->entries) {
    if (e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(store_->mutex);
  int n = 0;
  for (const auto& e : store_->entries) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace engine
