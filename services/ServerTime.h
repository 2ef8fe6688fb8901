#pragma once
// Server time: the game trusts the "date" header of a web server's answer
// rather than the device clock. The HTTP service asks the configured address
// on a background thread and posts the answer to the main-thread queue.
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Lifetime.h"
#include "engine/MainThreadQueue.h"

namespace services {

// "Sun, 06 Nov 1994 08:49:37 GMT" -> that instant. Locale-free; nullopt for
// anything else.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

struct ServerTimeResult {
  enum class Status { Ok, NetworkError, NoDateHeader, BadDate };
  Status status = Status::NetworkError;
  std::chrono::system_clock::time_point time;
  std::string dateHeader;  // the header's text as received
  std::string error;
  bool Ok() const { return status == Status::Ok; }
};

class ServerTime {
 public:
  using Callback = std::function<void(const ServerTimeResult&)>;
  virtual ~ServerTime() = default;
  // Several fetches may be in flight; each answers once.
  virtual void Fetch(engine::LifeToken token, Callback done) = 0;
};

class HttpServerTime final : public ServerTime {
 public:
  HttpServerTime(engine::MainThreadQueue& queue, std::string url, double timeoutSeconds);
  // Waits for the fetches in flight (each is bounded by the timeout).
  ~HttpServerTime() override;
  void Fetch(engine::LifeToken token, Callback done) override;

  // The request itself, on the calling thread.
  static ServerTimeResult FetchNow(const std::string& url, double timeoutSeconds);

 private:
  struct Flight {
    std::thread thread;
    bool done = false;
  };
  engine::MainThreadQueue& queue_;
  std::string url_;
  double timeoutSeconds_;
  std::mutex mutex_;
  std::list<std::shared_ptr<Flight>> flights_;
};

// Answers from a script, in order; with the script empty it answers with
// the time set by SetTime.
class FakeServerTime final : public ServerTime {
 public:
  explicit FakeServerTime(engine::MainThreadQueue& queue) : queue_(queue) {}
  void Fetch(engine::LifeToken token, Callback done) override;
  void Script(ServerTimeResult result) { script_.push_back(std::move(result)); }
  void SetTime(std::chrono::system_clock::time_point time) { time_ = time; }
  int FetchCount() const { return fetches_; }

 private:
  engine::MainThreadQueue& queue_;
  std::deque<ServerTimeResult> script_;
  std::chrono::system_clock::time_point time_ = std::chrono::system_clock::now();
  int fetches_ = 0;
};

}  // namespace services
