/*
 * Checks that the build generated a wav file for each listed sound name, then plays one through
 * the mixer without a sound device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "render/MixerAudio.h"

namespace {

// The names the game plays (music, effects, attack and skill sounds).
constexpr const char* kGameSounds[] = {
    "Main", "InGame", "Tycoon", "Card", "Goblin", "Tic_01", "Tic_02", "Twinkle", "Coin", "Bag", "LevelUp",
    "Hammer", "Village", "Book", "Hero_1", "Knight", "Bow", "Knife", "Skill/Doll", "Skill/Flame"};

TEST(Sound, EveryGameSoundIsGeneratedByTheBuild) {
  for (const char* name : kGameSounds) {
    // A name may hold a folder: "Skill/Doll" leads to Sound/Skill/Doll.wav.
    auto file = std::filesystem::path(IDLE_GENERATED_SOUND_DIR) / "Sound" / (std::string(name) + ".wav");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
  }
}

TEST(Sound, MixerPlaysGeneratedClipsAndRefusesUnknownOnes) {
  // SDL reads this variable when audio is opened, so it must be set before Open.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = render::MixerAudioBackend::Open({IDLE_GENERATED_SOUND_DIR}, &error);
  ASSERT_NE(mixer, nullptr) << error;
  engine::AudioVoice music = mixer->Play("Sound/Main", 0.5f, true);
  EXPECT_NE(music, 0u);
  EXPECT_TRUE(mixer->IsPlaying(music));
  mixer->Stop(music);
  EXPECT_FALSE(mixer->IsPlaying(music));
  // Zero is the voice of a refused sound, which is why the music voice above must differ from it.
  EXPECT_EQ(mixer->Play("Sound/NoSuchSound", 1, false), 0u);
  EXPECT_EQ(mixer->Play("../../etc/passwd", 1, false), 0u);
}

}  // namespace
