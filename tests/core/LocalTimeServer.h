/*
 * Runs the HTTP server on a thread of its own, so a test can read the time over a real connection
 * and move the date between requests.
 */
#pragma once
// A web server on 127.0.0.1 whose answers carry a "date" header the test sets.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

class LocalTimeServer {
 public:
  LocalTimeServer() {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      // Requests are answered on a server thread while the test may be in SetDate, so both take
      // this lock around date_.
      std::lock_guard lock(mutex_);
      res.set_header("date", date_);
      res.set_content("ok", "text/plain");
    });
    // The system picks a free port. Binding before the thread starts means Url has its port once
    // the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalTimeServer() {
    // Makes listen_after_bind return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  LocalTimeServer(const LocalTimeServer&) = delete;
  LocalTimeServer& operator=(const LocalTimeServer&) = delete;

  void SetDate(std::string httpDate) {
    std::lock_guard lock(mutex_);
    date_ = std::move(httpDate);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::string date_ = "Thu, 01 Jan 2026 00:00:00 GMT";
  int port_ = 0;
  std::thread thread_;
};
