#pragma once
// Object templates by resource path ("Prefabs/UI/Main_UI/Shop"). A template is
// a builder that fills a fresh root object; instantiating runs it and then
// wakes the new tree, so every component sees its fields set in Awake.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // Registering a path twice replaces the builder (and logs a warning).
  void Register(const std::string& path, Builder builder);
  bool Has(const std::string& path) const;
  const Builder* Find(const std::string& path) const;
  std::vector<std::string> Paths() const;

 private:
  std::unordered_map<std::string, Builder> builders_;
};

// Registers builders defined in other translation units at static-init time:
//   static engine::TemplateRegistration reg("Prefabs/UI/Main_UI/Shop", BuildShop);
// Each new World copies these into its own registry.
class TemplateRegistration {
 public:
  TemplateRegistration(std::string path, Templates::Builder builder);
  static const std::vector<std::pair<std::string, Templates::Builder>>& All();
};

}  // namespace engine
