#pragma once
// Sound through SDL_mixer. A clip name ("Sound/Main") is looked up as a .wav or
// .ogg file in the data folder first, then in each of the extra folders (the
// build's generated sounds). Each Play takes a mixer channel; a voice id stays
// valid until its channel is reused.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace render {

class MixerAudioBackend : public engine::AudioBackend {
 public:
  // nullptr (and `error`) when no audio device can be opened.
  static std::unique_ptr<MixerAudioBackend> Open(std::vector<std::filesystem::path> soundFolders, std::string* error);
  ~MixerAudioBackend() override;

  engine::AudioVoice Play(const std::string& clip, float volume, bool loop) override;
  void Stop(engine::AudioVoice voice) override;
  void SetVolume(engine::AudioVoice voice, float volume) override;
  bool IsPlaying(engine::AudioVoice voice) const override;

  // The file a clip name resolves to, or empty.
  std::filesystem::path FindClipFile(const std::string& clip) const;

 private:
  explicit MixerAudioBackend(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}
  Mix_Chunk* Load(const std::string& clip);
  int ChannelOf(engine::AudioVoice voice) const;

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<engine::AudioVoice> channelVoice_;
  engine::AudioVoice next_ = 1;
};

}  // namespace render
