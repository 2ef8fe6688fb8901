// The order of component callbacks that the game's managers and panels rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::Component;
using engine::GameObject;

// One list shared by every recorder, so the order between callbacks can be compared. It is global
// and therefore cleared before each test.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  // Awake and OnEnable run inside AddComponent on an active object, before a caller can change the
  // tag, so those two calls are recorded with the default.
  std::string tag = "r";
  int updates = 0;

 protected:
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override {
    ++updates;
    g_calls.push_back(tag + ".Update");
  }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  testing_support::HeadlessWorld h;
};

TEST_F(LifecycleTest, AwakeAndEnableRunAtOnceStartWaitsForTheNextFrame) {
  GameObject* o = h.world().CreateObject("A");
  o->AddComponent<Recorder>();
  // Checked without a step: both callbacks have run by the time AddComponent returns. Start has to
  // wait, which gives the caller a chance to set fields first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  h.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
  GameObject* o = h.world().CreateObject("A");
  // Deactivated before the component is added; otherwise Awake would run at once.
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  h.Step(3);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(r->updates, 0);
  o->SetActive(true);
  // Activation itself wakes the component, with no frame in between.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  h.Step();
  EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesWithoutSecondStart) {
  GameObject* parent = h.world().CreateObject("P");
  GameObject* child = h.world().CreateObject("C", &parent->transform());
  auto* r = child->AddComponent<Recorder>();
  h.Step();
  // Drops the first frame's calls, Start among them, so a second Start would show up in the lists
  // below.
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
  // A frame passes while the parent is inactive; the child's count stays at 1 and no call is
  // recorded.
  h.Step();
  EXPECT_EQ(r->updates, 1);
  parent->SetActive(true);
  h.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
  struct Configured : Component {
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  h.world().templates().Register("Prefabs/Thing", [](GameObject& root) {
    // The value is set after AddComponent returns, yet Awake must see the 7. Instantiate therefore
    // has to hold back Awake until the template function has finished, unlike AddComponent on a
    // live object.
    root.AddComponent<Configured>()->value = 7;
  });
  GameObject* o = h.world().Instantiate("Prefabs/Thing");
  ASSERT_NE(o, nullptr);
  // The object takes the last part of the template path as its name.
  EXPECT_EQ(o->name(), "Thing");
  EXPECT_EQ(o->GetComponent<Configured>()->seenInAwake, 7);
}

TEST_F(LifecycleTest, UnknownTemplateIsAnErrorNotACrash) {
  engine::LogCapture log;
  EXPECT_EQ(h.world().Instantiate("Prefabs/Missing"), nullptr);
  // The message must contain the path, so that a wrong name can be traced from the log.
  EXPECT_TRUE(log.Contains("Prefabs/Missing"));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesOnly) {
  GameObject* o = h.world().CreateObject("A");
  auto* r = o->AddComponent<Recorder>();
  h.Step();
  // One update has happened by now. The two frames while disabled add none, and the frame after
  // enabling makes it 2.
  r->SetEnabled(false);
  h.Step(2);
  EXPECT_EQ(r->updates, 1);
  r->SetEnabled(true);
  h.Step();
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, DisabledBeforeFirstFrameStartsOnlyWhenEnabled) {
  GameObject* o = h.world().CreateObject("A");
  auto* r = o->AddComponent<Recorder>();
  // Awake has already run here; Start is still due and must wait through two frames until the
  // component is enabled.
  r->SetEnabled(false);
  h.Step(2);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 0);
  r->SetEnabled(true);
  h.Step();
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 1);
  EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOtherComponentsStillRun) {
  struct Throws : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  engine::LogCapture log;
  h.world().CreateObject("Bad")->AddComponent<Throws>();
  auto* r = h.world().CreateObject("Good")->AddComponent<Recorder>();
  h.Step(2);
  // One update per frame despite the exception in both frames: it is caught per component and
  // doesn't end the frame's loop.
  EXPECT_EQ(r->updates, 2);
  EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
