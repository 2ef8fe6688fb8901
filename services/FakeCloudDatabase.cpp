/*
 * Keeps a JSON tree in memory and answers database calls from it, with queued scripts able to
 * force read outcomes and write failures. Each answer is worked out during the call and only its
 * delivery waits in the queue, so changing the tree afterwards does not alter an answer already
 * posted. Reads and writes are also logged, including those that fail.
 */
#include "services/FakeCloudDatabase.h"

#include "services/CloudPath.h"
#include "services/Delivery.h"

namespace services {

void FakeCloudDatabase::CheckAvailability(engine::LifeToken token, CheckCallback done) {
  // `done` must hold a function here, as it must for Read: PostGuarded tests only the wrapping
  // lambda, not the callback inside.
  PostGuarded(queue_, std::move(token), [done = std::move(done), result = availability_] { done(result); });
}

ReadResult FakeCloudDatabase::Answer(const std::string& path) {
  ReadResult result;
  // A refused path keeps the default outcome, Faulted, and uses up no script.
  if (auto problem = CheckPath(path)) {
    result.error = *problem;
    return result;
  }
  const std::string key = SplitPath(path).back();
  if (!readScripts_.empty()) {
    ScriptedRead script = std::move(readScripts_.front());
    readScripts_.pop_front();
    result.outcome = script.outcome;
    result.error = script.error;
    // A script of Value with a null value means "succeed with what is stored": it falls through to
    // the tree, where the outcome becomes NoValue if the path is empty.
    if (script.outcome != ReadOutcome::Value || !script.value.is_null()) {
      result.snapshot = DataSnapshot(key, std::move(script.value));
      return result;
    }
  }
  auto stored = Stored(path);
  result.outcome = stored ? ReadOutcome::Value : ReadOutcome::NoValue;
  result.snapshot = DataSnapshot(key, stored ? *stored : nlohmann::ordered_json());
  return result;
}

void FakeCloudDatabase::Read(std::string path, engine::LifeToken token, ReadCallback done) {
  reads_.push_back(path);
  ReadResult result = Answer(path);
  PostGuarded(queue_, std::move(token), [done = std::move(done), result = std::move(result)] { done(result); });
}

void FakeCloudDatabase::Write(std::string path, std::string rawJson, engine::LifeToken token, WriteCallback done) {
  Apply({{std::move(path), std::move(rawJson)}}, std::move(token), std::move(done));
}

void FakeCloudDatabase::WriteChildren(std::string nodePath, std::vector<ChildWrite> children, engine::LifeToken token,
                                      WriteCallback done) {
  std::vector<std::pair<std::string, std::string>> targets;
  for (auto& child : children) targets.emplace_back(nodePath + "/" + child.child, std::move(child.rawJson));
  Apply(std::move(targets), std::move(token), std::move(done));
}

void FakeCloudDatabase::Apply(std::vector<std::pair<std::string, std::string>> targets, engine::LifeToken token,
                              WriteCallback done) {
  // Like the real store: everything is checked first, then all or nothing changes.
  WriteResult result{true, ""};
  std::vector<nlohmann::ordered_json> values;
  for (const auto& [path, raw] : targets) {
    if (auto problem = CheckPath(path)) {
      result = {false, *problem};
      break;
    }
    // Parsing without exceptions marks bad text as discarded. Values gather here while the tree
    // stays untouched, so a bad third child leaves the first two unwritten.
    values.push_back(nlohmann::ordered_json::parse(raw, nullptr, false));
    if (values.back().is_discarded()) {
      result = {false, "the value for " + path + " is not valid JSON"};
      break;
    }
  }
  // A scripted failure is spent only on a call that passed the checks, and once per call: writing
  // three children uses one.
  if (result.ok && !writeFailures_.empty()) {
    result = {false, writeFailures_.front()};
    writeFailures_.pop_front();
  }
  if (result.ok) {
    // When `ok` holds, every target has added one value, so the indexes match. A later target
    // overrides an earlier one for the same path.
    for (size_t i = 0; i < targets.size(); ++i) SetAtPath(root_, SplitPath(targets[i].first), values[i]);
  }
  // One entry per target, all carrying the outcome of the whole call.
  for (auto& [path, raw] : targets) writes_.push_back({path, raw, result.ok});
  PostGuarded(queue_, std::move(token), [done = std::move(done), result] {
    if (done) done(result);
  });
}

// Goes straight to the tree, with no path check, log entry or script; a null value removes the
// node.
void FakeCloudDatabase::Put(const std::string& path, nlohmann::ordered_json value) {
  SetAtPath(root_, SplitPath(path), std::move(value));
}

std::optional<nlohmann::ordered_json> FakeCloudDatabase::Stored(const std::string& path) const {
  const auto* found = FindAtPath(root_, SplitPath(path));
  if (!found) return std::nullopt;
  return *found;
}

// Scripts are used first in, first out, one for each read with a valid path.
void FakeCloudDatabase::ScriptRead(ReadOutcome outcome, std::string error, nlohmann::ordered_json value) {
  readScripts_.push_back({outcome, std::move(error), std::move(value)});
}

void FakeCloudDatabase::ScriptWriteFailure(std::string error) { writeFailures_.push_back(std::move(error)); }

}  // namespace services
