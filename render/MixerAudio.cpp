/*
 * Plays named clips through SDL_mixer and keeps track of which voice owns which channel. Play gets
 * its chunk from Load, which asks FindClipFile for the path and keeps the result in chunks_. It
 * then records a fresh voice id in channelVoice_, the table that Stop, SetVolume and IsPlaying
 * search through ChannelOf. An id that is no longer in that table is ignored.
 */
#include "render/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "render/SdlLibraries.h"

namespace render {
namespace {
constexpr int kChannels = 32;
// Clamps before scaling, so 0.5 becomes 64 of the mixer's 128 steps and 3.0 becomes 128.
int ToMixVolume(float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::vector<std::filesystem::path> folders,
                                                           std::string* error) {
  if (!EnsureSdl(false, error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = "no audio: " + SdlError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("no audio device: ") + Mix_GetError();
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend(std::move(folders)));
  // Zero marks a channel without a voice; real ids start at 1.
  b->channelVoice_.assign(kChannels, 0);
  return b;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels must stop first, because they may still be reading the chunks freed below.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
}

std::filesystem::path MixerAudioBackend::FindClipFile(const std::string& clip) const {
  if (auto f = engine::Resources::FindFile(clip, {".wav", ".ogg"})) return *f;
  // Folder order outranks the extension: an .ogg in the first folder wins over a .wav in the
  // second.
  for (const auto& dir : folders_) {
    for (const char* ext : {".wav", ".ogg"}) {
      if (auto p = engine::Paths::ResolveUnder(dir, clip + ext)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*p, ec)) return *p;
      }
    }
  }
  return {};
}

Mix_Chunk* MixerAudioBackend::Load(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  auto file = FindClipFile(clip);
  if (file.empty()) {
    engine::Debug::LogWarning("sound not found: " + clip);
  } else if (!(chunk = Mix_LoadWAV(file.string().c_str()))) {
    engine::Debug::LogWarning("sound unreadable: " + file.string() + " (" + Mix_GetError() + ")");
  }
  // A failed load is stored as null too, so the disk search and the warning happen once per clip
  // name.
  chunks_[clip] = chunk;
  return chunk;
}

engine::AudioVoice MixerAudioBackend::Play(const std::string& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;
  // A mixer channel keeps its last volume, so it has to be set again for each sound.
  Mix_Volume(channel, ToMixVolume(volume));
  engine::AudioVoice v = next_++;
  // Overwriting the entry retires the id of the sound that used this channel before.
  channelVoice_[static_cast<size_t>(channel)] = v;
  return v;
}

int MixerAudioBackend::ChannelOf(engine::AudioVoice voice) const {
  if (voice == 0) return -1;
  for (size_t i = 0; i < channelVoice_.size(); ++i) {
    if (channelVoice_[i] == voice) return static_cast<int>(i);
  }
  return -1;
}

void MixerAudioBackend::Stop(engine::AudioVoice voice) {
  int c = ChannelOf(voice);
  if (c >= 0) {
    Mix_HaltChannel(c);
    channelVoice_[static_cast<size_t>(c)] = 0;
  }
}

void MixerAudioBackend::SetVolume(engine::AudioVoice voice, float volume) {
  int c = ChannelOf(voice);
  if (c >= 0) Mix_Volume(c, ToMixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(engine::AudioVoice voice) const {
  int c = ChannelOf(voice);
  // A finished sound leaves its id in the table, so the mixer has to be asked as well.
  return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace render
