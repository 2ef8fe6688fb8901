// Writes every sound the game plays as "<out>/Sound/<name>.wav": short effects
// (clicks, rewards, hits, skills) and five music loops. Run by the build.
//   idle-soundgen OUT_DIR      generate
//   idle-soundgen --list       print the sound names
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace {

using soundgen::NoteFrequency;
using soundgen::Tone;
using soundgen::Track;
using soundgen::Wave;

// The name doubles as a relative path below Sound and may contain a slash. The sound is made only
// when make is called, so listing the names costs no synthesis.
struct Recipe {
  std::string name;
  std::function<Track()> make;
};

// One short tone between two frequencies, the second being 0.8 of the first: 1400 goes with 1120.
// The track is 0.02 s longer than the tone, so its end is not cut.
Track Blip(double f, double len, Wave w = Wave::Sine) {
  Track t(len + 0.02);
  t.Add({w, 0, len, f, f * 0.8, 0.8, 0.002, len * 0.7});
  return t;
}

// Notes start "each" seconds apart but last (1 + sustain) times as long, so they ring into one
// another. For Coin, two notes at 0.07 with sustain 2, the second starts at 0.07 and ends at 0.28;
// the track is 0.33 long, leaving 0.05 to spare.
Track Arpeggio(std::vector<int> notes, double each, Wave w, double sustain = 1.0) {
  Track t(each * static_cast<double>(notes.size()) + each * sustain + 0.05);
  for (size_t i = 0; i < notes.size(); ++i) {
    t.Add({w, each * static_cast<double>(i), each * (1 + sustain), NoteFrequency(notes[i]), 0, 0.5, 0.004, each});
  }
  return t;
}

// A music loop: bass on the beat, chords arpeggiated in eighths, a simple tune on top.
Track Loop(double bpm, std::vector<std::vector<int>> chords, std::vector<int> melody, Wave lead, Wave pad) {
  const double beat = 60.0 / bpm;
  const double bar = beat * 4;
  // The track is exactly as long as its bars, with no tail, so that the end meets the start when
  // it repeats. At 120 beats a minute a beat is 0.5 s, a bar 2 s and four chords 8 s.
  Track t(bar * static_cast<double>(chords.size()));
  for (size_t c = 0; c < chords.size(); ++c) {
    double at = bar * static_cast<double>(c);
    // A chord must have at least one note: the bass reads the first, and the pad takes a remainder
    // by the chord's size.
    const auto& ch = chords[c];
    for (int b = 0; b < 4; ++b) {
      // The bass plays the chord's first note, lowered by 24, on all four beats.
      t.Add({Wave::Triangle, at + beat * b, beat * 0.9, NoteFrequency(ch[0] - 24), 0, 0.45, 0.01, 0.1});
    }
    for (int e = 0; e < 8; ++e) {
      // Walks round the chord: with three notes the eight eighths use 0, 1, 2, 0, 1, 2, 0, 1.
      int note = ch[static_cast<size_t>(e) % ch.size()];
      t.Add({pad, at + beat * 0.5 * e, beat * 0.45, NoteFrequency(note), 0, 0.12, 0.01, 0.08});
    }
  }
  // The melody is spread evenly over the whole loop whatever its length. Sixteen entries over four
  // bars give one per beat; eight would give one every two beats.
  const double step = bar * static_cast<double>(chords.size()) / static_cast<double>(melody.size());
  for (size_t i = 0; i < melody.size(); ++i) {
    // Real notes may be negative, so rests need a value far below them; the recipes use -999. A
    // skipped entry still takes up its step.
    if (melody[i] < -100) continue;  // a rest
    t.Add({lead, step * static_cast<double>(i), step * 0.9, NoteFrequency(melody[i]), 0, 0.22, 0.01, step * 0.3, 2});
  }
  return t;
}

// 32-bit FNV-1a. The result depends only on the bytes, so a name gets the same sound in every
// build, which std::hash does not promise. Unsigned overflow wraps around as the method needs.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A skill sound of its own for each hero: a swept burst whose pitch, length and colour come from the name.
Track SkillSound(const std::string& hero) {
  uint32_t h = Hash(hero);
  double f = 180 + static_cast<double>(h % 600);
  double len = 0.25 + static_cast<double>((h >> 10) % 30) / 100.0;
  // Picks a value from 0 to 3, so reordering the Wave enum would change existing skill sounds.
  Wave w = static_cast<Wave>((h >> 16) % 4);
  Track t(len + 0.1);
  // One bit chooses the direction of the sweep: from 200 it goes with either 440 or 70.
  t.Add({w, 0, len, f, f * (((h >> 20) & 1) ? 2.2 : 0.35), 0.6, 0.005, len * 0.6, static_cast<double>((h >> 22) % 12)});
  // A noise layer lasting 0.6 of the tone lies over its beginning.
  t.Add({Wave::Noise, 0, len * 0.6, 2000 + static_cast<double>(h % 4000), 300, 0.25, 0.002, len * 0.5});
  return t;
}

// The order here is the order of the listing and of writing. Names must be unique, since each
// becomes a file and a later one would overwrite an earlier one.
std::vector<Recipe> Recipes() {
  std::vector<Recipe> r;
  // Clicks and interface.
  r.push_back({"Tic_01", [] { return Blip(1400, 0.05, Wave::Square); }});
  r.push_back({"Tic_02", [] { return Blip(900, 0.07, Wave::Triangle); }});
  r.push_back({"Twinkle", [] { return Arpeggio({12, 16, 19, 24, 28}, 0.06, Wave::Sine, 3); }});
  r.push_back({"Coin", [] { return Arpeggio({23, 28}, 0.07, Wave::Square, 2); }});
  r.push_back({"Bag", [] {
                 Track t(0.3);
                 t.Add({Wave::Noise, 0, 0.22, 900, 300, 0.6, 0.01, 0.15});
                 t.Add({Wave::Sine, 0.02, 0.15, 220, 160, 0.4, 0.005, 0.1});
                 return t;
               }});
  r.push_back({"LevelUp", [] { return Arpeggio({0, 4, 7, 12, 16, 19, 24}, 0.07, Wave::Square, 4); }});
  r.push_back({"Hammer", [] {
                 Track t(0.7);
                 // Three strikes at 0, 0.2 and 0.4 s, each a noise and a tone together; the last
                 // ends at 0.52, within the 0.7 s track.
                 for (int i = 0; i < 3; ++i) {
                   t.Add({Wave::Noise, 0.2 * i, 0.08, 3000, 800, 0.7, 0.001, 0.07});
                   t.Add({Wave::Sine, 0.2 * i, 0.12, 330, 200, 0.5, 0.001, 0.1});
                 }
                 return t;
               }});
  r.push_back({"Village", [] { return Arpeggio({7, 12, 14, 19}, 0.12, Wave::Triangle, 3); }});
  r.push_back({"Book", [] {
                 Track t(0.45);
                 t.Add({Wave::Noise, 0, 0.35, 5000, 1500, 0.5, 0.05, 0.2});
                 return t;
               }});
  r.push_back({"Hero_1", [] {
                 Track t(0.9);
                 t.Add({Wave::Saw, 0, 0.5, 200, 800, 0.35, 0.01, 0.2});
                 // Starts at 0.35 s, while the rising tone before it still has 0.15 s to run, so
                 // the two overlap.
                 t.Add({Wave::Sine, 0.35, 0.5, NoteFrequency(19), 0, 0.5, 0.01, 0.3, 4});
                 return t;
               }});
  // Attack sounds by hero kind.
  r.push_back({"Knight", [] {
                 Track t(0.25);
                 t.Add({Wave::Noise, 0, 0.18, 6000, 1200, 0.6, 0.001, 0.15});
                 t.Add({Wave::Square, 0, 0.1, 500, 250, 0.25, 0.001, 0.08});
                 return t;
               }});
  r.push_back({"Bow", [] {
                 Track t(0.3);
                 t.Add({Wave::Triangle, 0, 0.2, 900, 300, 0.5, 0.001, 0.15});
                 t.Add({Wave::Noise, 0.02, 0.12, 8000, 4000, 0.2, 0.01, 0.1});
                 return t;
               }});
  r.push_back({"Knife", [] {
                 Track t(0.15);
                 t.Add({Wave::Noise, 0, 0.1, 9000, 5000, 0.6, 0.001, 0.08});
                 return t;
               }});
  // Music loops.
  r.push_back({"Main", [] {
                 // Each loop below pairs four chords with sixteen melody entries, which puts one
                 // entry on each beat.
                 return Loop(92, {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}},
                             {12, 14, 16, 19, 16, 14, 12, -999, 9, 12, 14, 12, 7, 9, 11, -999}, Wave::Sine,
                             Wave::Triangle);
               }});
  r.push_back({"InGame", [] {
                 return Loop(132, {{-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}, {-8, -5, -1}},
                             {9, 12, 16, 12, 14, 12, 9, 7, 5, 7, 9, 12, 11, 7, 8, 11}, Wave::Square, Wave::Saw);
               }});
  r.push_back({"Tycoon", [] {
                 return Loop(108, {{5, 9, 12}, {0, 4, 7}, {2, 5, 9}, {7, 11, 14}},
                             {17, 16, 14, 12, 14, 16, 17, -999, 19, 17, 16, 14, 12, 14, 12, -999}, Wave::Triangle,
                             Wave::Sine);
               }});
  r.push_back({"Card", [] {
                 return Loop(120, {{2, 5, 9}, {-2, 2, 5}, {0, 4, 7}, {-3, 1, 4}},
                             {14, -999, 17, 14, 12, -999, 9, 12, 16, -999, 19, 16, 13, 16, 17, -999}, Wave::Square,
                             Wave::Triangle);
               }});
  r.push_back({"Goblin", [] {
                 return Loop(150, {{-5, -2, 2}, {-7, -3, 0}, {-5, -2, 2}, {-10, -7, -3}},
                             {7, 10, 7, 5, 3, 5, 7, -999, 10, 12, 10, 7, 5, 3, 2, -999}, Wave::Saw, Wave::Square);
               }});
  // Skill sounds, one per hero with a skill.
  for (const char* hero : {"Barbarian", "Energy", "Flower", "Flame", "Warrior", "Hunter", "Wizard", "Knife",
                           "CarryMan", "AngelKnight", "General", "Druid", "Ironclad", "Prosecutor", "Doll", "Mermaid",
                           "Gangster", "Priest", "BlackMagician", "Frozen", "IceSpirit", "Axe", "Ninja", "Stormman",
                           "Bandit", "Knight", "Pirate", "Bow", "Umbrella", "Fighting", "MonkeyKing", "MonkMaster",
                           "Longhair"}) {
    // Captured by value, because the lambda runs later in main, after this loop variable is gone.
    // The "Skill/" prefix also keeps the Knight, Bow and Knife skills apart from the attack sounds
    // of the same names.
    std::string name = hero;
    r.push_back({"Skill/" + name, [name] { return SkillSound(name); }});
  }
  return r;
}

}  // namespace

// Returns 0 on success, 1 when a file cannot be written and 2 for a wrong number of arguments, so
// a build step can tell them apart.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: idle-soundgen OUT_DIR | --list\n";
    return 2;
  }
  const std::string arg = argv[1];
  auto recipes = Recipes();
  if (arg == "--list") {
    for (const auto& r : recipes) std::cout << "Sound/" << r.name << "\n";
    return 0;
  }
  const std::filesystem::path root = std::filesystem::path(arg) / "Sound";
  for (const auto& r : recipes) {
    std::filesystem::path file = root / (r.name + ".wav");
    std::error_code ec;
    // The error code is not looked at here: an existing folder is fine, and a folder that could
    // not be made shows up when the write below fails.
    std::filesystem::create_directories(file.parent_path(), ec);
    Track t = r.make();
    t.Normalize(0.8);
    if (!t.WriteWav(file.string())) {
      std::cerr << "idle-soundgen: cannot write " << file.string() << "\n";
      // Stops at the first failure; sounds written before it stay on disk.
      return 1;
    }
  }
  std::cout << "idle-soundgen: " << recipes.size() << " sounds in " << root.string() << "\n";
  return 0;
}
