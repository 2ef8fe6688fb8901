#pragma once
// Starts SDL, SDL_ttf and SDL_image once for the process, on first use. With
// `video` the video subsystem is started too (a window); offscreen drawing
// needs none.
#include <string>

namespace render {

bool EnsureSdl(bool video, std::string* error);
// SDL's last error as text.
std::string SdlError();

}  // namespace render
