/*
 * Checks an address by its characters and scheme, then either launches the desktop opener in a
 * detached grandchild process or just records the address.
 */
#include "services/UrlOpener.h"

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"

namespace services {

bool IsOpenableAddress(std::string_view address) {
  for (char c : address) {
    // Where char is signed, UTF-8 bytes would compare as negative and be refused as control
    // characters without this cast.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

bool DesktopUrlOpener::Open(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    engine::Debug::LogWarning("Refused to open an address that is not http, https or mailto");
    return false;
  }
  // Fork twice so the opener is not left as a zombie of the game.
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
      }
      const char* argv[] = {program_.c_str(), address.c_str(), nullptr};
      execvp(program_.c_str(), const_cast<char* const*>(argv));
      // Reached only if execvp fails; _exit skips the exit handlers and stdio buffers copied from
      // the game.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // Reaps the middle child, which exits right after its own fork, so the wait does not last as
  // long as the opener runs.
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RecordingUrlOpener::Open(const std::string& address) {
  if (!IsOpenableAddress(address)) return false;
  opened_.push_back(address);
  return true;
}

}  // namespace services
