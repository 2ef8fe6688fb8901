/*
 * Turns each read or write into a Job that receives the node store, or null when the file could
 * not be opened, and posts the result back through the main-thread queue. Enqueue runs the job at
 * once when there is no worker; otherwise WorkerLoop takes jobs in request order. mutex_ guards
 * jobs_ and stopping_. store_ and openError_ are set before the worker starts and stay unchanged
 * until it has joined, so they are read without the lock.
 */
#include "services/LocalCloudDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/Delivery.h"

namespace services {

std::filesystem::path DefaultCloudDatabaseFile() { return engine::Paths::UserDataDir() / "cloud.sqlite"; }

LocalCloudDatabase::LocalCloudDatabase(engine::MainThreadQueue& queue, const std::filesystem::path& file,
                                       bool reportAvailable, Threading threading)
    : queue_(queue), reportAvailable_(reportAvailable) {
  // One running game per save file: a second one would load the same node
  // and the two would keep writing over each other's progress.
  std::filesystem::path lockFile = file;
  // Appends to the whole name, so cloud.sqlite gives cloud.sqlite.lock.
  lockFile += ".lock";
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // LOCK_NB makes a second game fail at once instead of waiting. The lock belongs to the open
  // descriptor and ends with the process, so a .lock file left behind by a crash blocks nobody.
  if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    openError_ = lockFd_ < 0 ? "cannot create " + lockFile.string()
                             : "the save file " + file.string() + " is in use by another running game";
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    engine::Debug::LogError("Cloud database unavailable: " + openError_);
    // The worker starts even without a store, so requests are still answered, with openError_ as
    // the reason.
    if (threading == Threading::Background) worker_ = std::thread([this] { WorkerLoop(); });
    return;
  }
  auto opened = NodeStore::Open(file, NodeStore::Mode::ReadWrite);
  store_ = std::move(opened.store);
  openError_ = opened.error;
  movedAside_ = opened.movedAside;
  if (!store_) engine::Debug::LogError("Cloud database unavailable: " + openError_);
  if (threading == Threading::Background) worker_ = std::thread([this] { WorkerLoop(); });
}

LocalCloudDatabase::~LocalCloudDatabase() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // The order matters: the worker must finish before the store it uses is destroyed, and the
    // store must close before the lock is released, or another game could open the file too early.
    worker_.join();
  }
  store_.reset();
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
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
      // Stopping alone does not end the loop; it ends only once the queue is empty, so jobs queued
      // before shutdown are still handled.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Decided while the mutex is held, because stopping_ is shared. With a write, a read and a
      // write queued at shutdown, the first write runs, the read is cancelled and the last write
      // runs.
      cancelled = stopping_ && job.cancel;
    }
    if (cancelled) {
      job.cancel();
    } else {
      // Runs outside the lock, so callers can go on queueing while the store works.
      job.run(store_.get());
    }
  }
}

void LocalCloudDatabase::CheckAvailability(engine::LifeToken token, CheckCallback done) {
  AvailabilityResult result;
  // Answers from the state fixed at construction without passing through jobs_, so it does not
  // wait for earlier requests. An open failure takes precedence over the switch.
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
  // Both the run and the cancel closure need the callback, though only one of them will be called.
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
             // The callback may be empty; a failure has still been logged above.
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
