#pragma once
// A tiny synthesizer for the game's sound effects and music loops: a few
// oscillators, envelopes and a WAV writer (16-bit mono, 22050 Hz).
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note or swept tone.
struct Tone {
  Wave wave = Wave::Sine;
  double start = 0;       // seconds into the sound
  double length = 0.1;    // seconds
  double freq = 440;      // at the start
  double freqEnd = 0;     // at the end (0: the same)
  double volume = 0.5;
  double attack = 0.005;  // seconds
  double release = 0.05;  // seconds of fade at the end
  double vibrato = 0;     // Hz of wobble depth
};

class Track {
 public:
  explicit Track(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0) {}
  void Add(const Tone& t);
  // Scales so that the loudest sample reaches `peak`.
  void Normalize(double peak);
  bool WriteWav(const std::string& file) const;

 private:
  std::vector<double> samples_;
  uint32_t noise_ = 22222;
};

double NoteFrequency(int semitonesFromA4);

}  // namespace soundgen
