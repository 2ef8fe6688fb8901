#pragma once
// Music, effects and speech: one audio source per kind under the persistent
// object "@SoundRoot". Music replaces the track at once; effects overlap;
// speech interrupts the previous line. Loudness is the source's volume, set
// from the preferences "Volume" and "FXVolume".
#include <array>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Game_Enums.h"

class Sound_Manager {
 public:
  std::array<engine::Handle<engine::AudioSource>, 3> _audioSources;
  // Effect and speech clips already looked up, by their full path ("Sound/...").
  std::map<std::string, std::string> _audioClips;
  engine::Handle<engine::GameObject> _soundRoot;

  static float BGM_volume;
  static float FX_volume;

  void Init();
  // Plays a sound under "Sound/" (the prefix is added when missing). True for
  // an effect or speech line that started; music and failures give false.
  bool Play(Sound type, const std::string& path, float volume = 1.0f, float pitch = 1.0f);
  // The clip of an effect or speech line, looked up once per path; "" when none.
  std::string GetAudioClip(const std::string& path);
  float GetAudioClipLength(const std::string& path);
  void Stop(Sound type);
  void SetPitch(Sound type, float pitch);
  void Clear();

  engine::AudioSource* Source(Sound type) const;
  // Our audio sources have no pitch control; the pitch each kind was last given.
  float Pitch(Sound type) const;

 private:
  std::array<float, 3> pitch_{1.0f, 1.0f, 1.0f};
};
