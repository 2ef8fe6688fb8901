#pragma once
// `idle-rpg --dump-node PATH`: prints the stored node at PATH (for example
// "Users/<account id>") as indented JSON, for support and tests. Reads the
// local database file without changing it; a damaged file is reported, not
// moved. Returns 0 when printed, 1 when the path holds no value, 2 on errors.
#include <filesystem>
#include <ostream>
#include <string>

namespace services {

int DumpNodeCommand(const std::string& path, std::ostream& out, std::ostream& err);
// The same against a chosen database file.
int DumpNodeFromFile(const std::filesystem::path& file, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace services
