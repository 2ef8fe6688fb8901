#include "services/LocalCloudDatabase.h"

#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/Delivery.h"

namespace services {

std::filesystem::path DefaultCloudDatabaseFile() { return engine::Paths::UserDataDir() / "cloud.sqlite"; }

LocalCloudDatabase::LocalCloudDatabase(engine::MainThreadQueue& queue, const std::filesystem::path& file,
                                       bool reportAvailable, Threading threading)
    : queue_(queue), reportAvailable_(reportAvailable) {
  auto opened = NodeStore::Open(file, NodeStore::Mode::ReadWrite);
  store_ = std::move(opened.store);
  openError_ = opened.error;
  movedAside_ = opened.movedAside;
  if (!store_) engine::Debug::LogError("Cloud database unavailable: " + openError_);
  if (threading == Threading::Background) worker_ = std::thread([this] { WorkerLoop(); });
}

LocalCloudDatabase::~LocalCloudDatabase() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void LocalCloudDatabase::Deliver(engine::LifeToken token, std::function<void()> fn) {
  PostGuarded(queue_, std::move(token), std::move(fn));
}

void LocalCloudDatabase::Enqueue(Job job) {
  if (!worker_.joinable()) {
    job.run(store_.get());
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void LocalCloudDatabase::WorkerLoop() {
  while (true) {
    Job job;
    bool cancelled = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      cancelled = stopping_ && job.cancel;
    }
    if (cancelled) {
      job.cancel();
    } else {
      job.run(store_.get());
    }
  }
}

void LocalCloudDatabase::CheckAvailability(engine::LifeToken token, CheckCallback done) {
  AvailabilityResult result;
  if (!store_) {
    result.error = openError_;
  } else if (!reportAvailable_) {
    result.error = "the database is switched off by the database_check_available setting";
  } else {
    result.available = true;
  }
  Deliver(std::move(token), [done = std::move(done), result] { done(result); });
}

void LocalCloudDatabase::Read(std::string path, engine::LifeToken token, ReadCallback done) {
  auto shared = std::make_shared<ReadCallback>(std::move(done));
  Job job;
  job.run = [this, path, token, shared](NodeStore* store) {
    ReadResult result;
    if (store) {
      result = store->Read(path);
    } else {
      result.error = openError_;
    }
    Deliver(token, [shared, result = std::move(result)] { (*shared)(result); });
  };
  job.cancel = [this, token, shared] {
    ReadResult result;
    result.outcome = ReadOutcome::Cancelled;
    result.error = "the database was closed before the read ran";
    Deliver(token, [shared, result] { (*shared)(result); });
  };
  Enqueue(std::move(job));
}

void LocalCloudDatabase::Write(std::string path, std::string rawJson, engine::LifeToken token, WriteCallback done) {
  Enqueue({[this, path = std::move(path), rawJson = std::move(rawJson), token, done](NodeStore* store) {
             WriteResult result = store ? store->Write(path, rawJson) : WriteResult{false, openError_};
             if (!result.ok) engine::Debug::LogError("Cloud write of " + path + " failed: " + result.error);
             if (done) Deliver(token, [done, result] { done(result); });
           },
           {}});
}

void LocalCloudDatabase::WriteChildren(std::string nodePath, std::vector<ChildWrite> children,
                                       engine::LifeToken token, WriteCallback done) {
  Enqueue({[this, nodePath = std::move(nodePath), children = std::move(children), token, done](NodeStore* store) {
             WriteResult result = store ? store->WriteChildren(nodePath, children) : WriteResult{false, openError_};
             if (!result.ok) engine::Debug::LogError("Cloud save of " + nodePath + " failed: " + result.error);
             if (done) Deliver(token, [done, result] { done(result); });
           },
           {}});
}

}  // namespace services
