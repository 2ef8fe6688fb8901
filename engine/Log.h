#pragma once
// The game's debug log. Every layer writes here; sinks decide where it goes
// (stderr, a file in the user's data folder, a test's capture).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Debug {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Adds a sink and returns its id for RemoveSink. Sinks may be called from any thread.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Replaces the default stderr sink's threshold (Info prints everything).
  static void SetConsoleLevel(LogLevel level);
  // Appends every entry to a file (created if missing); empty path stops it.
  static bool SetLogFile(const std::string& path);

  static int ErrorCount();
  static int WarningCount();
  static void ResetCounts();
};

// Keeps every entry written while it lives; for tests and for the script driver.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;

 private:
  // Shared with the sink, so a line logged by another thread while this
  // capture goes away lands in memory that still exists.
  struct Store {
    std::mutex mutex;
    std::vector<LogEntry> entries;
  };
  std::shared_ptr<Store> store_ = std::make_shared<Store>();
  int sinkId_;
};

}  // namespace engine
