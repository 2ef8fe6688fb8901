#pragma once
// The cloud database on this machine: a SQLite file in the user's data folder,
// worked by one background thread in request order. A damaged file is kept
// aside and reported; a file that cannot be opened at all makes every request
// fail with the reason instead of losing anything.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/MainThreadQueue.h"
#include "services/CloudDatabase.h"

namespace services {

// <user data>/cloud.sqlite
std::filesystem::path DefaultCloudDatabaseFile();

class LocalCloudDatabase final : public CloudDatabase {
 public:
  // Background: requests run on a worker thread. Inline: each request runs at
  // once on the caller's thread; its answer still arrives through the queue
  // on a later frame. Headless runs step frames far faster than real time, so
  // they use Inline to get the same answers on the same frames every run.
  enum class Threading { Background, Inline };

  // `reportAvailable` false makes the start-up check answer "unavailable"
  // (a developer switch for trying the game without a database).
  LocalCloudDatabase(engine::MainThreadQueue& queue, const std::filesystem::path& file, bool reportAvailable = true,
                     Threading threading = Threading::Background);
  // Finishes every queued write; reads still waiting are answered Cancelled.
  ~LocalCloudDatabase() override;

  void CheckAvailability(engine::LifeToken token, CheckCallback done) override;
  void Read(std::string path, engine::LifeToken token, ReadCallback done) override;
  void Write(std::string path, std::string rawJson, engine::LifeToken token, WriteCallback done) override;
  void WriteChildren(std::string nodePath, std::vector<ChildWrite> children, engine::LifeToken token,
                     WriteCallback done) override;

  // Why the file could not be used ("" when it is in use).
  const std::string& OpenError() const { return openError_; }
  // Where a damaged file was kept (empty when none was found).
  const std::filesystem::path& MovedAside() const { return movedAside_; }

 private:
  struct Job {
    std::function<void(NodeStore*)> run;
    std::function<void()> cancel;  // empty: the job runs even at shutdown
  };
  void Enqueue(Job job);
  void WorkerLoop();
  void Deliver(engine::LifeToken token, std::function<void()> fn);

  engine::MainThreadQueue& queue_;
  std::unique_ptr<NodeStore> store_;
  std::string openError_;
  std::filesystem::path movedAside_;
  int lockFd_ = -1;
  bool reportAvailable_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace services
