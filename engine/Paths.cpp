#include "engine/Paths.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path& DataDirRef() {
  static std::filesystem::path dir = [] {
    if (const char* env = std::getenv("IDLE_DATA_DIR")) return std::filesystem::path(env);
    return std::filesystem::path("data");
  }();
  return dir;
}

std::filesystem::path& UserDirRef() {
  static std::filesystem::path dir = Paths::DefaultUserDataDir();
  return dir;
}

}  // namespace

const std::filesystem::path& Paths::DataDir() { return DataDirRef(); }
void Paths::SetDataDir(std::filesystem::path dir) { DataDirRef() = std::move(dir); }

const std::filesystem::path& Paths::UserDataDir() {
  std::error_code ec;
  std::filesystem::create_directories(UserDirRef(), ec);
  return UserDirRef();
}

void Paths::SetUserDataDir(std::filesystem::path dir) { UserDirRef() = std::move(dir); }

std::filesystem::path Paths::DefaultUserDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "idle-rpg";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "idle-rpg";
  }
  return std::filesystem::path(".idle-rpg");
}

std::optional<std::filesystem::path> Paths::ResolveUnder(const std::filesystem::path& root,
                                                         std::string_view relative) {
  if (relative.empty()) return std::nullopt;
  std::filesystem::path rel{std::string(relative)};
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  return root / rel;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + path.string();
    return false;
  };
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create temporary file");
  size_t written = 0;
  while (written < content.size()) {
    ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n <= 0) {
      ::close(fd);
      std::filesystem::remove(tmp, ec);
      return fail("cannot write");
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::filesystem::remove(tmp, ec);
    return fail("cannot flush");
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return fail("cannot replace");
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::filesystem::path KeepAsideName(const std::filesystem::path& file, std::string_view why) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  const std::string base = file.string() + "." + std::string(why) + "-" + stamp;
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

}  // namespace engine
