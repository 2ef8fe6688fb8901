#pragma once
// A scriptable cloud database for tests: an in-memory JSON tree, every write
// recorded, and the next reads, writes and checks answerable with any outcome.
// Answers go through the main-thread queue like the real one's.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "services/CloudDatabase.h"

namespace services {

class FakeCloudDatabase final : public CloudDatabase {
 public:
  struct RecordedWrite {
    std::string path;
    std::string rawJson;
    bool ok = false;
  };

  explicit FakeCloudDatabase(engine::MainThreadQueue& queue) : queue_(queue) {}

  void CheckAvailability(engine::LifeToken token, CheckCallback done) override;
  void Read(std::string path, engine::LifeToken token, ReadCallback done) override;
  void Write(std::string path, std::string rawJson, engine::LifeToken token, WriteCallback done) override;
  void WriteChildren(std::string nodePath, std::vector<ChildWrite> children, engine::LifeToken token,
                     WriteCallback done) override;

  // Seeds the stored tree.
  void Put(const std::string& path, nlohmann::ordered_json value);
  // What a read of `path` would find now (nullopt: no value).
  std::optional<nlohmann::ordered_json> Stored(const std::string& path) const;

  // The next read answers with this outcome instead of the stored tree
  // (Value reads may give their own value). Scripts are used in order.
  void ScriptRead(ReadOutcome outcome, std::string error = "", nlohmann::ordered_json value = nullptr);
  // The next write (or child batch) fails with this error and changes nothing.
  void ScriptWriteFailure(std::string error);
  void SetAvailability(AvailabilityResult result) { availability_ = std::move(result); }

  const std::vector<RecordedWrite>& Writes() const { return writes_; }
  const std::vector<std::string>& Reads() const { return reads_; }

 private:
  struct ScriptedRead {
    ReadOutcome outcome;
    std::string error;
    nlohmann::ordered_json value;
  };
  ReadResult Answer(const std::string& path);
  void Apply(std::vector<std::pair<std::string, std::string>> targets, engine::LifeToken token, WriteCallback done);

  engine::MainThreadQueue& queue_;
  nlohmann::ordered_json root_ = nlohmann::ordered_json::object();
  std::deque<ScriptedRead> readScripts_;
  std::deque<std::string> writeFailures_;
  AvailabilityResult availability_{true, ""};
  std::vector<RecordedWrite> writes_;
  std::vector<std::string> reads_;
};

}  // namespace services
