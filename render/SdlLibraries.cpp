/*
 * Starts the SDL libraries on demand and remembers in static flags what is already running, so
 * repeated calls are cheap.
 */
#include "render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace render {

std::string SdlError() { return SDL_GetError(); }

bool EnsureSdl(bool video, std::string* error) {
  static bool base = false;
  static bool videoUp = false;
  if (!base) {
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
      if (error) *error = "SDL start failed: " + SdlError();
      return false;
    }
    IMG_Init(IMG_INIT_PNG);
    // Set only after success, so a failed start is tried again on the next call.
    base = true;
  }
  if (video && !videoUp) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      if (error) *error = "SDL video start failed: " + SdlError();
      return false;
    }
    videoUp = true;
  }
  return true;
}

}  // namespace render
