#pragma once
// Sound output. The game plays clips by name ("Sound/Main") through
// AudioSource components; the backend decides what that means: the SDL mixer
// in a window, or a recording null backend headless and in tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using AudioVoice = uint64_t;  // 0: no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a clip; returns 0 when it cannot be played (unknown clip, no device).
  virtual AudioVoice Play(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;
};

// Plays nothing and remembers everything it was asked to play.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    AudioVoice voice;
  };

  AudioVoice Play(const std::string& clip, float volume, bool loop) override;
  void Stop(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  // Looping voices play until stopped; one-shots count as finished at once.
  bool IsPlaying(AudioVoice voice) const override;

  // The most recent plays, oldest first (at most kHistory of them: a long
  // headless run plays sounds for hours).
  const std::vector<Played>& played() const { return played_; }
  static constexpr size_t kHistory = 4096;
  void Clear() { played_.clear(); }
  float VolumeOf(AudioVoice voice) const;

 private:
  std::vector<Played> played_;
  std::vector<AudioVoice> looping_;
  AudioVoice next_ = 1;
};

class Audio {
 public:
  // The current backend; a RecordingAudioBackend until another is set.
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The recording backend when it is the current one, else nullptr (tests).
  static RecordingAudioBackend* Recording();
};

}  // namespace engine
