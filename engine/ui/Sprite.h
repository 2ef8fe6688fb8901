#pragma once
// A sprite by name ("Gem", "Item/Coin"). The picture is the PNG
// "<data>/<name>.png" (or "<data>/Sprites/<name>.png") when one exists;
// otherwise the renderer draws a placeholder made from the name. Native size
// is read from the PNG header; a sprite without a file is 100 x 100.
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Sprite {
  std::string name;

  Sprite() = default;
  Sprite(std::string n) : name(std::move(n)) {}  // NOLINT: a sprite is its name
  Sprite(const char* n) : name(n ? n : "") {}     // NOLINT
  bool empty() const { return name.empty(); }
  bool operator==(const Sprite&) const = default;

  Vec2 NativeSize() const;
};

constexpr Vec2 kPlaceholderSpriteSize{100, 100};

class SpriteFiles {
 public:
  // The PNG file of a sprite name, if the data folder holds one.
  static std::optional<std::string> Find(const std::string& name);
  // Width and height from a PNG file's header; nullopt for anything else.
  static std::optional<Vec2> ReadPngSize(const std::string& file);
};

}  // namespace engine
