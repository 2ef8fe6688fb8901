/*
 * Mixes tones into a buffer of samples and saves it as a WAV file. Track::Add sums each tone onto
 * what is there, so overlapping tones may pass 1.0. Normalize rescales the whole mix, so it
 * belongs after the last Add and before WriteWav, which clips what is still out of range.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {

// Twelve steps double the pitch: 0 gives 440 Hz, 12 gives 880, -12 gives 220.
double NoteFrequency(int n) { return 440.0 * std::pow(2.0, n / 12.0); }

void Track::Add(const Tone& t) {
  const double pi2 = 6.283185307179586;
  size_t from = static_cast<size_t>(t.start * kRate);
  size_t count = static_cast<size_t>(t.length * kRate);
  double phase = 0;
  double held = 0;
  for (size_t i = 0; i < count && from + i < samples_.size(); ++i) {
    double time = static_cast<double>(i) / kRate;
    double k = t.length > 0 ? time / t.length : 0;
    double f = t.freqEnd > 0 ? t.freq + (t.freqEnd - t.freq) * k : t.freq;
    if (t.vibrato > 0) f += t.vibrato * std::sin(pi2 * 6.0 * time);
    // Adding up per-sample steps keeps the wave continuous while a sweep or vibrato changes f.
    phase += f / kRate;
    phase -= std::floor(phase);
    double v = 0;
    switch (t.wave) {
      case Wave::Sine: v = std::sin(pi2 * phase); break;
      case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
      case Wave::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
      case Wave::Saw: v = 2 * phase - 1; break;
      case Wave::Noise:
        // A new random level each period: pitch shapes the noise.
        if (phase < f / kRate) {
          // phase is below one step only just after wrapping, at 440 Hz about every 50 samples.
          noise_ = noise_ * 1103515245u + 12345u;
          held = static_cast<double>((noise_ >> 16) & 0x7fff) / 16383.5 - 1.0;
        }
        v = held;
        break;
    }
    double env = 1.0;
    if (t.attack > 0 && time < t.attack) env = time / t.attack;
    double left = t.length - time;
    // Multiplying lets attack and release overlap in a short tone without a jump.
    if (t.release > 0 && left < t.release) env *= std::max(0.0, left / t.release);
    samples_[from + i] += v * env * t.volume;
  }
}

void Track::Normalize(double peak) {
  double m = 0;
  for (double s : samples_) m = std::max(m, std::fabs(s));
  // In a silent track, peak / m would turn the samples into NaN.
  if (m <= 0) return;
  for (double& s : samples_) s *= peak / m;
}

bool Track::WriteWav(const std::string& file) const {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  const uint32_t bytes = static_cast<uint32_t>(samples_.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (double s : samples_) {
    // Unclamped, 1.5 would become 49151 and wrap to a negative int16_t.
    double c = std::clamp(s, -1.0, 1.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767))));
  }
  return static_cast<bool>(out);
}

}  // namespace soundgen
