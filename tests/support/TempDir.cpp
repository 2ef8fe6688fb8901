/*
 * Claims a new randomly named folder and deletes it with its contents at the end.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace testing_support {

TempDir::TempDir(const std::string& prefix) {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / (prefix + "-" + std::to_string(rd()));
    std::error_code ec;
    // False for a name already taken, so another number is drawn.
    if (std::filesystem::create_directory(path_, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
