// Scene changes, background loads held at 0.9, and objects kept across scenes.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::GameObject;

// The count is static, so it outlives each test's world and adds up over all Marker instances.
// SetUp clears it, otherwise a test would start with the awakes of the one before.
struct Marker : engine::Component {
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker::awakes = 0;
    auto& scenes = h.world().scenes();
    // Registering only stores the builder; its objects appear when a load of that name takes
    // effect. The lambda captures the fixture, whose world it fills.
    scenes.Register("Main", [this] {
      h.world().CreateObject("Title")->AddComponent<Marker>();
    });
    scenes.Register("SampleScene", [this] {
      GameObject* root = h.world().CreateObject("Battle");
      h.world().CreateObject("Field", &root->transform())->AddComponent<Marker>();
    });
  }
  testing_support::HeadlessWorld h;
};

// LoadScene only requests the change, so Title is still missing until Step ends the frame. The
// awake total of 2 is one Marker on Title plus one on Battle/Field.
TEST_F(SceneTest, LoadSceneReplacesTheActiveSceneAtEndOfFrame) {
  auto& scenes = h.world().scenes();
  ASSERT_TRUE(scenes.LoadScene("Main"));
  EXPECT_EQ(h.world().Find("Title"), nullptr);
  h.Step();
  EXPECT_NE(h.world().Find("Title"), nullptr);
  EXPECT_EQ(scenes.ActiveSceneName(), "Main");
  scenes.LoadScene("SampleScene");
  h.Step();
  EXPECT_EQ(h.world().Find("Title"), nullptr);
  EXPECT_NE(h.world().Find("Battle/Field"), nullptr);
  EXPECT_EQ(Marker::awakes, 2);
}

// Each refused call logs one error, so the two calls give a count of 2.
TEST_F(SceneTest, UnknownSceneIsRefused) {
  engine::LogCapture log;
  EXPECT_FALSE(h.world().scenes().LoadScene("Nowhere"));
  EXPECT_EQ(h.world().scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto& scenes = h.world().scenes();
  scenes.LoadScene("Main");
  h.Step();
  scenes.SetSimulatedLoadSeconds(0.5);
  auto op = scenes.LoadSceneAsync("SampleScene");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  int completions = 0;
  auto conn = op->completed.Subscribe([&] { ++completions; });
  // Half of the 0.5 simulated seconds has passed, so the loose bounds only ask for progress under
  // way and short of the hold.
  h.RunSeconds(0.25f);
  EXPECT_GT(op->progress(), 0.3f);
  EXPECT_LT(op->progress(), 0.9f);
  h.RunSeconds(3.0f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scenes.ActiveSceneName(), "Main");
  // Lifting the hold changes nothing by itself. The next Step activates the scene, moves progress
  // from 0.9 to 1 and raises completed once.
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(scenes.ActiveSceneName(), "SampleScene");
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, ObjectsKeptAcrossSceneChangesSurvive) {
  auto& scenes = h.world().scenes();
  scenes.LoadScene("Main");
  h.Step();
  GameObject* managers = h.world().CreateObject("##Managers##");
  h.world().DontDestroyOnLoad(managers);
  // Handles are taken while both objects live, because a raw pointer to Title could not be tested
  // after the change deletes it.
  auto kept = managers->handle();
  auto title = h.world().Find("Title")->handle();
  scenes.LoadScene("SampleScene");
  h.Step();
  EXPECT_TRUE(kept.IsAlive());
  EXPECT_FALSE(title.IsAlive());
  EXPECT_EQ(h.world().Find("##Managers##"), kept.Get());
}

}  // namespace
