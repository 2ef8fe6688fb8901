/*
 * Maps resource paths to object builders, and gathers builders registered during static
 * initialisation in one shared list that each new world copies into its own map.
 */
#include "engine/Templates.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void Templates::Register(const std::string& path, Builder builder) {
  if (builders_.contains(path)) Debug::LogWarning("object template '" + path + "' registered twice; the last wins");
  builders_[path] = std::move(builder);
}

bool Templates::Has(const std::string& path) const { return builders_.contains(path); }

const Templates::Builder* Templates::Find(const std::string& path) const {
  auto it = builders_.find(path);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::Paths() const {
  std::vector<std::string> out;
  for (const auto& [path, b] : builders_) out.push_back(path);
  // The hash map has no fixed order; sorting gives the same list each time.
  std::sort(out.begin(), out.end());
  return out;
}

namespace {
std::vector<std::pair<std::string, Templates::Builder>>& StaticList() {
  // Built on first use, so a registration in another translation unit can run before this one's
  // statics are set up.
  static std::vector<std::pair<std::string, Templates::Builder>> list;
  return list;
}
}  // namespace

TemplateRegistration::TemplateRegistration(std::string path, Templates::Builder builder) {
  StaticList().emplace_back(std::move(path), std::move(builder));
}

const std::vector<std::pair<std::string, Templates::Builder>>& TemplateRegistration::All() { return StaticList(); }

}  // namespace engine
