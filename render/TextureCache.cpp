/*
 * Turns sprite files and strings into SDL textures and hands out copies of the handles, while the
 * two maps keep ownership of the textures. Sprites stay until the destructor runs; each text
 * lookup stamps its entry with the current frame, and EndFrame frees entries left unstamped for
 * too long. Failed loads are stored too, as entries with a null texture.
 */
#include "render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/ui/Sprite.h"

namespace render {

// Has to run while the renderer still exists: SDL_DestroyRenderer frees its textures, and
// destroying them again would touch freed memory.
TextureCache::~TextureCache() {
  for (auto* map : {&sprites_, &texts_}) {
    for (auto& [k, e] : *map) {
      if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    }
  }
}

std::optional<CachedTexture> TextureCache::Sprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) {
    Entry e;
    e.permanent = true;
    if (auto file = engine::SpriteFiles::Find(name)) {
      if (SDL_Surface* s = IMG_Load(file->c_str())) {
        e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.tex.width = s->w;
        e.tex.height = s->h;
        SDL_FreeSurface(s);
        if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
      } else {
        engine::Debug::LogWarning("sprite '" + name + "' unreadable: " + IMG_GetError());
      }
    }
    // Stored even after a failure, so a missing file is searched for once and an unreadable one is
    // warned about once.
    it = sprites_.emplace(name, e).first;
  }
  if (!it->second.tex.texture) return std::nullopt;
  return it->second.tex;
}

std::optional<CachedTexture> TextureCache::Text(TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return std::nullopt;
  // The separator ends the font's address, so address 12 with text "3" cannot collide with address
  // 1 and text "23".
  std::string key = std::to_string(reinterpret_cast<uintptr_t>(font)) + '\x1f' + text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Entry e;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
      e.tex.width = s->w;
      e.tex.height = s->h;
      SDL_FreeSurface(s);
      if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  if (!it->second.tex.texture) return std::nullopt;
  return it->second.tex;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last used in frame 10 survives through frame 130 and is freed when frame_ reaches
    // 131.
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace render
