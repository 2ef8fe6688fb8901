#pragma once
// The cloud JSON database the player's state is kept in: per-path reads and
// writes of JSON values. Every answer is posted to the main-thread queue given
// at construction and reaches the caller only while its lifetime token lives.
#include <functional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "services/DataSnapshot.h"
#include "services/NodeStore.h"

namespace services {

struct AvailabilityResult {
  bool available = false;
  std::string error;
};

class CloudDatabase {
 public:
  using ReadCallback = std::function<void(const ReadResult&)>;
  using WriteCallback = std::function<void(const WriteResult&)>;
  using CheckCallback = std::function<void(const AvailabilityResult&)>;

  virtual ~CloudDatabase() = default;

  // The start-up check that the database can be used.
  virtual void CheckAvailability(engine::LifeToken token, CheckCallback done) = 0;
  // Cancelled, Faulted (with the reason), NoValue, or Value with the node.
  virtual void Read(std::string path, engine::LifeToken token, ReadCallback done) = 0;
  // Replaces the value at `path` with the JSON text (which must be valid
  // JSON; "null" removes it). `done` may be empty.
  virtual void Write(std::string path, std::string rawJson, engine::LifeToken token, WriteCallback done) = 0;
  // Replaces several children of one node in one transaction: all of them
  // or, on failure, none.
  virtual void WriteChildren(std::string nodePath, std::vector<ChildWrite> children, engine::LifeToken token,
                             WriteCallback done) = 0;
};

}  // namespace services
