/*
 * Tracks at most one voice on the current backend, with 0 meaning none. Starting a clip stops the
 * old voice first, and volume or mute changes reach a tracked voice at once.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (voice_) Audio::Backend().SetVolume(voice_, Effective());
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (voice_) Audio::Backend().SetVolume(voice_, Effective());
}

void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  voice_ = Audio::Backend().Play(clip, Effective(), loop);
}

void AudioSource::Stop() {
  if (voice_) Audio::Backend().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (oneShotClip.empty()) return;
  // Volume 0.5 with scale 0.5 plays at 0.25; a muted source still sends the play, at 0.
  Audio::Backend().Play(oneShotClip, Effective() * std::clamp(volumeScale, 0.0f, 1.0f), false);
}

}  // namespace engine
