/*
 * Serves requests from a thread of its own, started by the constructor and joined by the
 * destructor, while the test changes the header value under a mutex.
 */
#pragma once
// A web server on 127.0.0.1 at a free port that answers "/" with one header
// the test chooses (and may change while it runs).
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

namespace testing_support {

class LocalHttpServer {
 public:
  LocalHttpServer(std::string headerName, std::string headerValue)
      : name_(std::move(headerName)), value_(std::move(headerValue)) {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      // The handler runs off the test's thread, so it must not read the value while SetHeaderValue
      // replaces it.
      std::lock_guard lock(mutex_);
      res.set_header(name_.c_str(), value_);
      res.set_content("ok", "text/plain");
    });
    // Binding comes first, so the port is known before the blocking listen call starts.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalHttpServer() {
    // Stopping makes the listen call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void SetHeaderValue(std::string value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::string name_;
  std::string value_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testing_support
