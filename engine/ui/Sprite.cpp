/*
 * Finds the PNG behind a sprite name and reads its pixel size from the file header without
 * decoding the picture. NativeSize joins the two steps and remembers the result per name for the
 * life of the process.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/Resources.h"

namespace engine {

std::optional<std::string> SpriteFiles::Find(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (auto f = Resources::FindFile(name, {".png"})) return f->string();
  if (auto f = Resources::FindFile("Sprites/" + name, {".png"})) return f->string();
  return std::nullopt;
}

std::optional<Vec2> SpriteFiles::ReadPngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width and height, big-endian, at offsets 16 and 20. A shorter file fails the read.
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size()))) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (size_t i = 0; i < kSignature.size(); ++i) {
    if (h[i] != kSignature[i]) return std::nullopt;
  }
  auto be32 = [&](size_t at) {
    return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) | uint32_t{h[at + 3]};
  };
  uint32_t w = be32(16), ht = be32(20);
  if (w == 0 || ht == 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(ht)};
}

Vec2 Sprite::NativeSize() const {
  // Asked for every sprite renderer on every drawn frame: the file lookup and
  // header read happen once per name.
  static std::unordered_map<std::string, Vec2> sizes;
  if (auto it = sizes.find(name); it != sizes.end()) return it->second;
  // The placeholder size is cached too, so a PNG added after the first query for its name is not
  // picked up.
  Vec2 size = kPlaceholderSpriteSize;
  if (auto f = SpriteFiles::Find(name)) {
    if (auto s = SpriteFiles::ReadPngSize(*f)) size = *s;
  }
  sizes.emplace(name, size);
  return size;
}

}  // namespace engine
