/*
 * Holds the one process-wide audio backend and the recorder that fills in until another is set.
 * Each recorded play takes a fresh voice number, and looping plays also enter a second list, which
 * alone decides whether a voice is still playing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {
namespace {
std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
  return backend;
}
}  // namespace

AudioVoice RecordingAudioBackend::Play(const std::string& clip, float volume, bool loop) {
  AudioVoice v = next_++;
  // At 4096 entries the oldest 2048 go in one step, so the costly shift is rare. A dropped voice
  // then reads as volume 0.
  if (played_.size() >= kHistory) played_.erase(played_.begin(), played_.begin() + kHistory / 2);
  played_.push_back({clip, volume, loop, v});
  if (loop) looping_.push_back(v);
  return v;
}

void RecordingAudioBackend::Stop(AudioVoice voice) {
  looping_.erase(std::remove(looping_.begin(), looping_.end(), voice), looping_.end());
}

void RecordingAudioBackend::SetVolume(AudioVoice voice, float volume) {
  for (auto& p : played_) {
    if (p.voice == voice) p.volume = volume;
  }
}

bool RecordingAudioBackend::IsPlaying(AudioVoice voice) const {
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

float RecordingAudioBackend::VolumeOf(AudioVoice voice) const {
  for (const auto& p : played_) {
    if (p.voice == voice) return p.volume;
  }
  return 0;
}

AudioBackend& Audio::Backend() { return *Current(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The assignment destroys the previous backend, so a reference from Backend() must not be kept
  // across it.
  Current() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* Audio::Recording() { return dynamic_cast<RecordingAudioBackend*>(Current().get()); }

}  // namespace engine
