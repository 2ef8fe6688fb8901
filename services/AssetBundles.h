#pragma once
// Labelled asset bundles downloaded on first start: the bytes still to fetch
// per label, a download with a progress fraction, a done flag and a status,
// and releasing it. The local service copies a label's files from a source
// folder (the "server") into a cache folder in the user's data folder.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/MainThreadQueue.h"

namespace services {

enum class DownloadStatus { None, InProgress, Succeeded, Failed };

// Safe to poll from the main thread while the download runs.
class BundleDownload {
 public:
  explicit BundleDownload(std::string label) : label_(std::move(label)) {}
  const std::string& Label() const { return label_; }
  float PercentComplete() const { return percent_.load(); }  // 0..1
  bool IsDone() const { return done_.load(); }
  DownloadStatus Status() const;
  std::string Error() const;

  // Written by whoever performs the download.
  void SetProgress(float fraction) { percent_.store(fraction); }
  void Finish(bool ok, std::string error = "");

 private:
  std::string label_;
  std::atomic<float> percent_{0};
  std::atomic<bool> done_{false};
  mutable std::mutex mutex_;
  DownloadStatus status_ = DownloadStatus::InProgress;
  std::string error_;
};

class AssetBundles {
 public:
  using SizeCallback = std::function<void(int64_t bytes, const std::string& error)>;
  virtual ~AssetBundles() = default;

  virtual bool NetworkReachable() const = 0;
  // Bytes that still have to be downloaded for the label (0 when all present).
  virtual void GetDownloadSize(const std::string& label, engine::LifeToken token, SizeCallback done) = 0;
  virtual std::shared_ptr<BundleDownload> DownloadDependencies(const std::string& label) = 0;
  // Stops a download still running and forgets it.
  virtual void Release(const std::shared_ptr<BundleDownload>& download) = 0;
  virtual void UnloadAll() = 0;
  // A downloaded file of a label, when present.
  virtual std::optional<std::filesystem::path> CachedFile(const std::string& label,
                                                          const std::string& relativePath) const = 0;
};

class LocalAssetBundles final : public AssetBundles {
 public:
  struct Options {
    std::filesystem::path sourceDir;  // one folder per label
    std::filesystem::path cacheDir;
    bool networkReachable = true;
  };
  LocalAssetBundles(engine::MainThreadQueue& queue, Options options);
  ~LocalAssetBundles() override;

  bool NetworkReachable() const override { return options_.networkReachable; }
  void GetDownloadSize(const std::string& label, engine::LifeToken token, SizeCallback done) override;
  std::shared_ptr<BundleDownload> DownloadDependencies(const std::string& label) override;
  void Release(const std::shared_ptr<BundleDownload>& download) override;
  void UnloadAll() override { ++unloadCount_; }
  std::optional<std::filesystem::path> CachedFile(const std::string& label,
                                                  const std::string& relativePath) const override;
  int UnloadCount() const { return unloadCount_; }

 private:
  struct Missing {
    std::filesystem::path relative;
    int64_t bytes;
  };
  // The label's files not yet in the cache; nullopt (with `error`) when the label cannot be used.
  std::optional<std::vector<Missing>> MissingFiles(const std::string& label, std::string& error) const;
  void Copy(const std::shared_ptr<BundleDownload>& download, std::vector<Missing> files,
            const std::shared_ptr<std::atomic<bool>>& stop) const;

  struct Running {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> stop;
  };
  engine::MainThreadQueue& queue_;
  Options options_;
  int unloadCount_ = 0;
  std::map<BundleDownload*, Running> running_;
};

// Sizes from a script and downloads that the test moves along by hand.
class FakeAssetBundles final : public AssetBundles {
 public:
  explicit FakeAssetBundles(engine::MainThreadQueue& queue) : queue_(queue) {}

  bool NetworkReachable() const override { return reachable_; }
  void GetDownloadSize(const std::string& label, engine::LifeToken token, SizeCallback done) override;
  std::shared_ptr<BundleDownload> DownloadDependencies(const std::string& label) override;
  void Release(const std::shared_ptr<BundleDownload>& download) override { released_.push_back(download->Label()); }
  void UnloadAll() override { ++unloadCount_; }
  std::optional<std::filesystem::path> CachedFile(const std::string&, const std::string&) const override {
    return std::nullopt;
  }

  void SetReachable(bool reachable) { reachable_ = reachable; }
  void SetSize(const std::string& label, int64_t bytes, std::string error = "") { sizes_[label] = {bytes, error}; }
  // The download started last for the label (null if none).
  std::shared_ptr<BundleDownload> DownloadOf(const std::string& label) const;
  const std::vector<std::string>& SizeQueries() const { return sizeQueries_; }
  const std::vector<std::string>& Released() const { return released_; }
  int UnloadCount() const { return unloadCount_; }

 private:
  engine::MainThreadQueue& queue_;
  bool reachable_ = true;
  std::map<std::string, std::pair<int64_t, std::string>> sizes_;
  std::map<std::string, std::shared_ptr<BundleDownload>> downloads_;
  std::vector<std::string> sizeQueries_;
  std::vector<std::string> released_;
  int unloadCount_ = 0;
};

}  // namespace services
