#pragma once
// Opens a web or mail address with the desktop's opener. Only http://,
// https:// and mailto: addresses without spaces or control characters are
// accepted; the address is handed to the opener as one argument, never
// through a shell.
#include <string>
#include <string_view>
#include <vector>

namespace services {

bool IsOpenableAddress(std::string_view address);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the address is refused or the opener could not be started.
  virtual bool Open(const std::string& address) = 0;
};

// Runs `xdg-open <address>` in a child process (fork/exec, no shell) and does
// not wait for it.
class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(const std::string& address) override;

 private:
  std::string program_;
};

// Keeps the addresses it was asked to open; for tests and headless runs.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& address) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace services
