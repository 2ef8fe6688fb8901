/*
 * Plays music, effects and speech through one audio source per kind. Init comes first: it creates
 * the root object and its sources when the world has none, then applies the volumes. Play, Stop
 * and Init reach a source through Source, which gives null when there is none, so playing or
 * stopping without one does nothing. Pitches are only remembered here, beside the sources.
 */
#include "game/core/Sound_Manager.h"

#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/core/Data_Manager.h"

float Sound_Manager::BGM_volume = 1.0f;
float Sound_Manager::FX_volume = 1.0f;

engine::AudioSource* Sound_Manager::Source(Sound type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(_audioSources.size())) return nullptr;
  return _audioSources[static_cast<size_t>(i)].Get();
}

float Sound_Manager::Pitch(Sound type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < 3 ? pitch_[static_cast<size_t>(i)] : 1.0f;
}

void Sound_Manager::Init() {
  // With a live root a repeated call builds nothing and only applies the volumes again.
  if (!_soundRoot.Get()) {
    engine::World* world = engine::World::Current();
    engine::GameObject* root = world ? world->Find("@SoundRoot") : nullptr;
    if (!root && world) {
      root = world->CreateObject("@SoundRoot");
      world->DontDestroyOnLoad(root);
      for (int i = 0; i < static_cast<int>(Sound::Max); ++i) {
        engine::GameObject* child = world->CreateObject(std::string(Enum_Name(static_cast<Sound>(i))), &root->transform());
        auto* source = child->AddComponent<engine::AudioSource>();
        _audioSources[static_cast<size_t>(i)] = engine::Handle<engine::AudioSource>::Of(source);
      }
      // Music alone is set to loop, so a track goes on until it is stopped or replaced.
      if (auto* bgm = Source(Sound::Bgm)) bgm->loop = true;
    }
    _soundRoot = root ? root->handle() : engine::Handle<engine::GameObject>();
  }
  // Full volume is set before the preferences are read, so a stored volume wins over this default.
  if (Data_Manager::data.FirstDeath == 0) {
    if (auto* bgm = Source(Sound::Bgm)) bgm->SetVolume(1.0f);
    if (auto* fx = Source(Sound::Effect)) fx->SetVolume(1.0f);
  }
  if (engine::Preferences::HasKey("Volume")) {
    if (auto* bgm = Source(Sound::Bgm)) bgm->SetVolume(engine::Preferences::GetFloat("Volume"));
    if (auto* fx = Source(Sound::Effect)) fx->SetVolume(engine::Preferences::GetFloat("FXVolume"));
  }
}

// The volume argument has no effect on any kind of sound; the pitch is stored only once a source
// has been found.
bool Sound_Manager::Play(Sound type, const std::string& path, float, float pitch) {
  if (path.empty()) return false;
  // "click" becomes "Sound/click", while a path that contains "Sound/" at any position is used as
  // it stands.
  const std::string full = path.find("Sound/") == std::string::npos ? "Sound/" + path : path;
  const int i = static_cast<int>(type);
  switch (type) {
    case Sound::Speech: {
      const std::string clip = GetAudioClip(full);
      engine::AudioSource* source = Source(type);
      if (clip.empty() || !source) return false;
      if (source->isPlaying()) source->Stop();
      source->clip = clip;
      // A non-null source means the index passed the range check in Source, so it also fits
      // pitch_, which has the same three slots.
      pitch_[static_cast<size_t>(i)] = pitch;
      source->Play();
      return true;
    }
    case Sound::Effect: {
      const std::string clip = GetAudioClip(full);
      engine::AudioSource* source = Source(type);
      if (clip.empty() || !source) return false;
      pitch_[static_cast<size_t>(i)] = pitch;
      source->PlayOneShot(clip);
      return true;
    }
    case Sound::Bgm: {
      engine::AudioSource* source = Source(type);
      if (!source) return false;
      if (source->isPlaying()) source->Stop();
      // Music takes the path directly and leaves no entry in the clip cache.
      source->clip = full;
      pitch_[static_cast<size_t>(i)] = pitch;
      source->Play();
      return false;
    }
    default:
      return false;
  }
}

std::string Sound_Manager::GetAudioClip(const std::string& path) {
  auto it = _audioClips.find(path);
  // A new path is stored as its own clip name, so a non-empty path gives a non-empty clip.
  if (it != _audioClips.end()) return it->second;
  // Clips are played by name; the audio backend finds (or generates) the sound.
  return _audioClips.emplace(path, path).first->second;
}

float Sound_Manager::GetAudioClipLength(const std::string&) {
  // Our audio layer does not report clip lengths; no caller needs one.
  return 0.0f;
}

void Sound_Manager::Stop(Sound type) {
  if (auto* source = Source(type)) source->Stop();
}

void Sound_Manager::SetPitch(Sound type, float pitch) {
  const int i = static_cast<int>(type);
  if (i >= 0 && i < 3) pitch_[static_cast<size_t>(i)] = pitch;
}

// The sources, their volumes and the stored pitches stay, so Play works afterwards without another
// Init.
void Sound_Manager::Clear() {
  for (int i = 0; i < 3; ++i) Stop(static_cast<Sound>(i));
  _audioClips.clear();
}
