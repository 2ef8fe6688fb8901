/*
 * Plays sounds through the sound manager and reads back what reached a recording backend, so no
 * audio device is needed. The fixture selects that backend before each test. A test then calls
 * Init, clears the recording, plays something and inspects the list of started voices, the source
 * of that kind of sound or the clip cache. Stored volumes have to be in the preferences before
 * Init for it to apply them.
 */
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "game/core/Data_Manager.h"
#include "game/core/Sound_Manager.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class SoundPlayback : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    engine::Audio::SetBackend(nullptr);
    // With no backend given, the recording one must be in use; a null here would mean that nothing
    // can be observed.
    recording_ = engine::Audio::Recording();
    ASSERT_NE(recording_, nullptr);
  }
  Sound_Manager& sound() { return *Base_Manager::s_Sound; }
  testing_support::HeadlessWorld world_;
  engine::RecordingAudioBackend* recording_ = nullptr;
};

TEST_F(SoundPlayback, InitMakesOneSourcePerKindUnderAPersistentRoot) {
  sound().Init();
  // The second call must change nothing: three children below, not six.
  sound().Init();
  engine::GameObject* root = world_.world().Find("@SoundRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().childCount(), 3);
  EXPECT_NE(world_.world().Find("@SoundRoot/Speech"), nullptr);
  ASSERT_NE(sound().Source(Sound::Bgm), nullptr);
  EXPECT_TRUE(sound().Source(Sound::Bgm)->loop);
  EXPECT_FALSE(sound().Source(Sound::Effect)->loop);
  EXPECT_FLOAT_EQ(sound().Source(Sound::Bgm)->volume(), 1.0f);
  EXPECT_FLOAT_EQ(sound().Source(Sound::Effect)->volume(), 1.0f);
  world_.world().scenes().Register("Other", [] {});
  world_.world().scenes().LoadScene("Other");
  // The frame lets the scene change take place before the root is looked up again.
  world_.Step();
  EXPECT_NE(world_.world().Find("@SoundRoot"), nullptr) << "kept across scene changes";
}

TEST_F(SoundPlayback, StoredVolumesApplyToMusicAndEffects) {
  engine::Preferences::SetFloat("Volume", 0.25f);
  engine::Preferences::SetFloat("FXVolume", 0.5f);
  sound().Init();
  EXPECT_FLOAT_EQ(sound().Source(Sound::Bgm)->volume(), 0.25f);
  EXPECT_FLOAT_EQ(sound().Source(Sound::Effect)->volume(), 0.5f);
  // Neither preference touches speech, which stays at full volume.
  EXPECT_FLOAT_EQ(sound().Source(Sound::Speech)->volume(), 1.0f);
}

TEST_F(SoundPlayback, EffectPathsWithAndWithoutPrefixShareOneCachedClip) {
  sound().Init();
  // Drops anything recorded so far, so the counts and indexes below start from zero.
  recording_->Clear();
  EXPECT_TRUE(sound().Play(Sound::Effect, "Tic_01"));
  EXPECT_TRUE(sound().Play(Sound::Effect, "Sound/Tic_01"));
  ASSERT_EQ(recording_->played().size(), 2u);
  EXPECT_EQ(recording_->played()[0].clip, "Sound/Tic_01");
  EXPECT_EQ(recording_->played()[1].clip, "Sound/Tic_01");
  // Both spellings end up under the key "Sound/Tic_01"; without that, the same clip would be
  // cached twice.
  EXPECT_EQ(sound()._audioClips.size(), 1u);
  EXPECT_EQ(sound()._audioClips.count("Sound/Tic_01"), 1u);
}

TEST_F(SoundPlayback, NewMusicStopsTheOldTrackAndRestarts) {
  sound().Init();
  recording_->Clear();
  // Play returns false for music even though the track starts, as the next lines show, so the
  // result can't be used to tell whether music plays.
  EXPECT_FALSE(sound().Play(Sound::Bgm, "Main"));
  const auto first = recording_->played().back().voice;
  EXPECT_TRUE(recording_->IsPlaying(first));
  EXPECT_FALSE(sound().Play(Sound::Bgm, "Main"));
  const auto second = recording_->played().back().voice;
  // The same track asked for again gets a new voice: it starts over instead of carrying on.
  EXPECT_NE(first, second);
  EXPECT_FALSE(recording_->IsPlaying(first));
  EXPECT_TRUE(recording_->IsPlaying(second));
  EXPECT_TRUE(recording_->played().back().loop);
  EXPECT_EQ(recording_->played().back().clip, "Sound/Main");
  EXPECT_TRUE(sound()._audioClips.empty()) << "music is not cached";
}

TEST_F(SoundPlayback, EmptyPathPlaysNothing) {
  sound().Init();
  recording_->Clear();
  EXPECT_FALSE(sound().Play(Sound::Effect, ""));
  // Max marks the end of the kinds and has no source, so a valid clip name plays nothing either.
  EXPECT_FALSE(sound().Play(Sound::Max, "Tic_01"));
  EXPECT_TRUE(recording_->played().empty());
}

TEST_F(SoundPlayback, SpeechReplacesTheLineAndKeepsItsPitch) {
  sound().Init();
  recording_->Clear();
  EXPECT_TRUE(sound().Play(Sound::Speech, "Hero_1", 1.0f, 1.2f));
  EXPECT_TRUE(sound().Play(Sound::Speech, "Hero_2"));
  ASSERT_EQ(recording_->played().size(), 2u);
  EXPECT_EQ(sound().Source(Sound::Speech)->clip, "Sound/Hero_2");
  // The second call gave no pitch, so the 1.2 of the line before must not carry over.
  EXPECT_FLOAT_EQ(sound().Pitch(Sound::Speech), 1.0f);
}

}  // namespace
