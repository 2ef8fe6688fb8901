#pragma once
// Textures the painter made: sprite files and rendered text. Entries not used
// for a while are freed at the end of a frame.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace render {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's PNG as a texture; nullopt when there is no file (or it is unreadable).
  std::optional<CachedTexture> Sprite(const std::string& spriteName);
  // A white rendering of `text` in `font` (tint it with colour mods).
  std::optional<CachedTexture> Text(TTF_Font* font, const std::string& text);
  void EndFrame();

 private:
  struct Entry {
    CachedTexture tex;
    uint64_t lastUsed = 0;
    bool permanent = false;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> sprites_;
  std::unordered_map<std::string, Entry> texts_;
  uint64_t frame_ = 0;
};

}  // namespace render
