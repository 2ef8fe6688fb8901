#pragma once
// A component that plays one clip at a time (music, a speech line) and fires
// one-shots over it (effects). Stops its voices when disabled or destroyed.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;   // sound name, e.g. "Sound/Main"
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  void Play();
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  float Effective() const { return mute_ ? 0.0f : volume_; }
  float volume_ = 1.0f;
  bool mute_ = false;
  AudioVoice voice_ = 0;
};

}  // namespace engine
