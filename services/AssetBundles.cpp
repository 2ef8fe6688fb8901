// Sections: the download handle, the local bundles, the fake.
#include "services/AssetBundles.h"

#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/Delivery.h"

namespace services {

// ---- The download handle ------------------------------------------------------

DownloadStatus BundleDownload::Status() const {
  // status_ and error_ are written together under this mutex, while progress and the done flag are
  // atomics that need no lock.
  std::lock_guard lock(mutex_);
  return status_;
}

std::string BundleDownload::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

// The order matters to pollers: status and error are in place before done_ is set, so whoever sees
// IsDone() return true then reads the final result.
void BundleDownload::Finish(bool ok, std::string error) {
  {
    std::lock_guard lock(mutex_);
    status_ = ok ? DownloadStatus::Succeeded : DownloadStatus::Failed;
    error_ = std::move(error);
  }
  // A bundle with nothing left to copy never calls SetProgress, so success sets the fraction to 1
  // itself.
  if (ok) percent_.store(1.0f);
  done_.store(true);
}

// ---- The local bundles ----------------------------------------------------------

namespace {

// A label becomes a single folder name under the source and cache folders, so separators and dot
// names are refused: "level1" passes, "a/b" and ".." do not.
bool IsPlainLabel(const std::string& label) {
  return !label.empty() && label != "." && label != ".." && label.find('/') == std::string::npos &&
         label.find('\\') == std::string::npos && label.find('\0') == std::string::npos;
}

}  // namespace

LocalAssetBundles::LocalAssetBundles(engine::MainThreadQueue& queue, Options options)
    : queue_(queue), options_(std::move(options)) {}

// Workers read options_ through this object, so each one is told to stop and joined before the
// members go away. Destroying a std::thread that is still joinable would also end the program.
LocalAssetBundles::~LocalAssetBundles() {
  for (auto& [handle, running] : running_) {
    running.stop->store(true);
    running.thread.join();
  }
}

// A file counts as present when the cache holds a regular file of the same size; contents are not
// compared. A 500-byte source file with a 300-byte cached copy is listed with its full 500 bytes.
std::optional<std::vector<LocalAssetBundles::Missing>> LocalAssetBundles::MissingFiles(const std::string& label,
                                                                                      std::string& error) const {
  if (!IsPlainLabel(label)) {
    error = "'" + label + "' is not a bundle label";
    return std::nullopt;
  }
  std::filesystem::path source = options_.sourceDir / label;
  std::error_code ec;
  if (!std::filesystem::is_directory(source, ec)) {
    error = "no bundle labelled " + label;
    return std::nullopt;
  }
  std::vector<Missing> missing;
  // The error_code overloads report filesystem errors without throwing. Failing to open or advance
  // the iterator ends the loop, and the check after it turns that into an error.
  for (auto it = std::filesystem::recursive_directory_iterator(source, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // is_regular_file follows links, so symbolic links need their own test to be left out.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    auto relative = std::filesystem::relative(it->path(), source, ec);
    auto bytes = static_cast<int64_t>(it->file_size(ec));
    std::filesystem::path cached = options_.cacheDir / label / relative;
    // Kept apart from ec because a file absent from the cache is an expected case, not a failed
    // listing.
    std::error_code cachedEc;
    if (std::filesystem::is_regular_file(cached, cachedEc) &&
        static_cast<int64_t>(std::filesystem::file_size(cached, cachedEc)) == bytes) {
      continue;
    }
    missing.push_back({relative, bytes});
  }
  if (ec) {
    error = "cannot list the bundle " + label + ": " + ec.message();
    return std::nullopt;
  }
  return missing;
}

// The folders are compared during this call, but the answer goes through the queue. On failure it
// is 0 bytes with an error text, so a callback has to look at the error before reading 0 as "all
// present".
void LocalAssetBundles::GetDownloadSize(const std::string& label, engine::LifeToken token, SizeCallback done) {
  std::string error;
  int64_t total = 0;
  if (auto missing = MissingFiles(label, error)) {
    for (const auto& file : *missing) total += file.bytes;
  }
  PostGuarded(queue_, std::move(token), [done = std::move(done), total, error] { done(total, error); });
}

// The returned handle may already be finished as Failed, when the network is off or the label
// cannot be used. Listing happens on the calling thread; only the copying runs on a worker.
std::shared_ptr<BundleDownload> LocalAssetBundles::DownloadDependencies(const std::string& label) {
  auto download = std::make_shared<BundleDownload>(label);
  if (!options_.networkReachable) {
    download->Finish(false, "the network is not reachable");
    return download;
  }
  std::string error;
  auto missing = MissingFiles(label, error);
  if (!missing) {
    download->Finish(false, error);
    return download;
  }
  auto stop = std::make_shared<std::atomic<bool>>(false);
  Running running;
  running.stop = stop;
  // The lambda shares ownership of the handle and the stop flag, so both outlive a caller that
  // drops its copy.
  running.thread = std::thread([this, download, files = std::move(*missing), stop] { Copy(download, files, stop); });
  // The entry stays after the copy ends, until Release or the destructor joins the thread.
  running_.emplace(download.get(), std::move(running));
  return download;
}

// Runs on the worker thread, and each return path calls Finish first. Files already renamed into
// place stay in the cache after a stop or failure, so the next download lists only the rest.
void LocalAssetBundles::Copy(const std::shared_ptr<BundleDownload>& download, std::vector<Missing> files,
                             const std::shared_ptr<std::atomic<bool>>& stop) const {
  int64_t total = 0;
  for (const auto& file : files) total += file.bytes;
  int64_t copied = 0;
  std::vector<char> buffer(64 * 1024);
  for (const auto& file : files) {
    std::filesystem::path target = options_.cacheDir / download->Label() / file.relative;
    // Data is written under a temporary name, so CachedFile does not find a half-written file
    // under the final one.
    std::filesystem::path partial = target;
    partial += ".part";
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    std::ifstream in(options_.sourceDir / download->Label() / file.relative, std::ios::binary);
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!in || !out) {
      download->Finish(false, "cannot copy " + file.relative.string());
      return;
    }
    // The last read comes up short and ends the loop, so gcount says how much to write: 100000
    // bytes arrive as 65536 and then 34464.
    while (in) {
      if (stop->load()) {
        // Closed before removal, since Windows does not delete a file that is open this way.
        out.close();
        std::filesystem::remove(partial, ec);
        download->Finish(false, "the download was released before it finished");
        return;
      }
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      out.write(buffer.data(), in.gcount());
      copied += in.gcount();
      // When all the files are empty, total is 0 and the division has to be skipped. Otherwise 250
      // of 1000 bytes reports 0.25.
      if (total > 0) download->SetProgress(static_cast<float>(static_cast<double>(copied) / static_cast<double>(total)));
    }
    out.close();
    // Closing flushes the buffered data, so a full disk may show up only now.
    if (!out) {
      download->Finish(false, "cannot write " + target.string());
      return;
    }
    // Replaces any cached file of a different size that holds the final name.
    std::filesystem::rename(partial, target, ec);
    if (ec) {
      download->Finish(false, "cannot place " + target.string() + ": " + ec.message());
      return;
    }
  }
  download->Finish(true);
}

// Blocks until the worker has noticed the flag, which it checks once per buffer. A null handle,
// one that failed before its thread started, or one already released is ignored; for a finished
// copy this only joins and forgets it.
void LocalAssetBundles::Release(const std::shared_ptr<BundleDownload>& download) {
  if (!download) return;
  auto it = running_.find(download.get());
  if (it == running_.end()) return;
  it->second.stop->store(true);
  it->second.thread.join();
  running_.erase(it);
}

// Looks only in the cache and starts no download. A bad label, a path that does not resolve under
// the label's folder and anything but a regular file all give nullopt.
std::optional<std::filesystem::path> LocalAssetBundles::CachedFile(const std::string& label,
                                                                   const std::string& relativePath) const {
  if (!IsPlainLabel(label)) return std::nullopt;
  auto path = engine::Paths::ResolveUnder(options_.cacheDir / label, relativePath);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  return path;
}

// ---- The fake ------------------------------------------------------------------------

void FakeAssetBundles::GetDownloadSize(const std::string& label, engine::LifeToken token, SizeCallback done) {
  sizeQueries_.push_back(label);
  auto it = sizes_.find(label);
  // A label without a scripted size answers 0 bytes and no error, as if it were fully downloaded.
  std::pair<int64_t, std::string> answer = it != sizes_.end() ? it->second : std::pair<int64_t, std::string>{0, ""};
  PostGuarded(queue_, std::move(token), [done = std::move(done), answer] { done(answer.first, answer.second); });
}

std::shared_ptr<BundleDownload> FakeAssetBundles::DownloadDependencies(const std::string& label) {
  auto download = std::make_shared<BundleDownload>(label);
  // No copying starts: the handle stays in progress until the test calls Finish on it. A second
  // download of the same label replaces the first one here.
  downloads_[label] = download;
  return download;
}

std::shared_ptr<BundleDownload> FakeAssetBundles::DownloadOf(const std::string& label) const {
  auto it = downloads_.find(label);
  return it == downloads_.end() ? nullptr : it->second;
}

}  // namespace services
