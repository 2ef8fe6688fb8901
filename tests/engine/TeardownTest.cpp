// Lifecycle callbacks that change the tree while it is being woken, torn down
// or unloaded: nothing is left dangling and nothing runs where it should not.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Log.h"
#include "engine/World.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::Component;
using engine::GameObject;

// Lets a test supply callback bodies as lambdas. Each receives the component itself, so it can
// reach its own object without capturing a pointer, and an unset hook is skipped.
struct Hooks : Component {
  std::function<void(Hooks&)> onEnable, onDisable, onDestroy;
  int updates = 0;
  void OnEnable() override {
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
  void Update() override { ++updates; }
};

// Shows whether the component was ever updated; a count of 0 after some frames means it never ran.
struct Counts : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

class Teardown : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld h;
};

TEST_F(Teardown, DestroyingAnotherRootFromOnDestroyDuringASceneChangeIsSafe) {
  auto& scenes = h.world().scenes();
  scenes.Register("A", [this] {
    GameObject* popup = h.world().CreateObject("Popup");
    popup->AddComponent<Counts>();
    // Closer keeps a handle, not a pointer, because the unload may already have deleted Popup when
    // Closer's OnDestroy runs. The handle can then be asked for the object without touching freed
    // memory.
    auto popupHandle = popup->handle();
    h.world().CreateObject("Closer")->AddComponent<Hooks>()->onDestroy = [popupHandle](Hooks&) {
      engine::Destroy(popupHandle.Get());
    };
  });
  scenes.Register("B", [] {});
  scenes.LoadScene("A");
  h.Step(2);
  scenes.LoadScene("B");
  h.Step(2);  // the unload deletes both; the queued destroy finds nothing left to touch
  EXPECT_EQ(h.world().Find("Popup"), nullptr);
}

// The child is created from OnDisable, while its parent is already being destroyed. It must be
// swept up in the same teardown, leaving no live components in the world.
TEST_F(Teardown, ObjectsMadeInsideADyingTreeGoWithIt) {
  GameObject* parent = h.world().CreateObject("Parent");
  engine::Handle<Counts> late;
  parent->AddComponent<Hooks>()->onDisable = [&late](Hooks& self) {
    GameObject* effect = engine::NewObject("Effect", &self.transform());
    late = engine::Handle<Counts>::Of(effect->AddComponent<Counts>());
  };
  h.Step();
  engine::Destroy(parent);
  h.Step();
  EXPECT_FALSE(late.IsAlive());
  EXPECT_EQ(h.world().ComponentCount(), 0u);
  h.Step(2);  // the update list holds nothing freed
}

TEST_F(Teardown, AnObjectThatHidesItselfInOnEnableStaysHidden) {
  GameObject* panel = h.world().CreateObject("Panel");
  // The panel is switched off before the hook is attached, so OnEnable first fires at
  // SetActive(true) below, when the later sibling component and the child are already in place.
  // Hiding itself then must stop both from ever updating.
  panel->SetActive(false);
  auto* closer = panel->AddComponent<Hooks>();
  closer->onEnable = [](Hooks& self) { self.gameObject().SetActive(false); };
  auto* later = panel->AddComponent<Counts>();
  auto* child = h.world().CreateObject("Child", &panel->transform())->AddComponent<Counts>();
  panel->SetActive(true);
  h.Step(3);
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_EQ(later->updates, 0);
  EXPECT_EQ(child->updates, 0);
}

TEST_F(Teardown, InstantiatedObjectStandsInPlaceBeforeItWakes) {
  struct Spawned : Component {
    // Starts at a value the spawn point does not have, so the check passes only if Awake ran and
    // the position was already set by then.
    engine::Vec3 seen{-1, -1, -1};
    void Awake() override { seen = transform().position(); }
  };
  h.world().templates().Register("Prefabs/Enemy", [](GameObject& root) { root.AddComponent<Spawned>(); });
  GameObject* enemy = h.world().Instantiate("Prefabs/Enemy", engine::Vec3{5, 7, 0});
  ASSERT_NE(enemy, nullptr);
  auto* spawned = enemy->GetComponent<Spawned>();
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->seen, (engine::Vec3{5, 7, 0}));
}

TEST_F(Teardown, AFailingTemplateGivesNothingAndWakesNothing) {
  // Static because a member function of a local class cannot use the enclosing function's
  // automatic variables.
  static int awakes = 0;
  struct Woken : Component {
    void Awake() override { ++awakes; }
  };
  // The template throws after adding a component, leaving a half-built object. Instantiate has to
  // catch the exception, log its message, discard the object without calling Awake and return
  // null.
  h.world().templates().Register("Prefabs/Broken", [](GameObject& root) {
    root.AddComponent<Woken>();
    throw std::runtime_error("missing sprite table");
  });
  engine::LogCapture log;
  EXPECT_EQ(h.world().Instantiate("Prefabs/Broken"), nullptr);
  EXPECT_EQ(awakes, 0);
  EXPECT_EQ(h.world().Find("Broken"), nullptr);
  EXPECT_TRUE(log.Contains("missing sprite table"));
}

TEST_F(Teardown, AChildDetachedFromAKeptObjectStaysKept) {
  auto& scenes = h.world().scenes();
  scenes.Register("Next", [] {});
  GameObject* managers = h.world().CreateObject("##Managers##");
  h.world().DontDestroyOnLoad(managers);
  GameObject* pooled = h.world().CreateObject("Pooled", &managers->transform());
  // Detaching makes Pooled a root of its own. It was never marked itself, so it survives only if
  // being kept came from its parent and stays after the detach.
  pooled->transform().SetParent(nullptr);
  auto handle = pooled->handle();
  scenes.LoadScene("Next");
  h.Step();
  EXPECT_TRUE(handle.IsAlive());
}

}  // namespace
