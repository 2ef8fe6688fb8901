// Destruction is deferred to the end of the frame; handles report it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;

// Destroyed and disabled are static because they are read after the components are gone, when a
// member would be freed memory. They outlive a test too, so the fixture sets them back to 0.
struct Counter : Component {
  static inline int destroyed = 0;
  static inline int disabled = 0;
  int updates = 0;
  void Update() override { ++updates; }
  void OnDisable() override { ++disabled; }
  void OnDestroy() override { ++destroyed; }
};

// Destroys a list of objects from inside its own update.
struct Killer : Component {
  // Handles, not pointers: a victim is freed at the end of its frame, and a handle can report that
  // where a pointer would dangle.
  std::vector<Handle<GameObject>> victims;
  bool killSelf = false;
  void Update() override {
    for (auto& v : victims) engine::Destroy(v.Get());
    // Allowed inside its own update, because the object stays valid until the frame ends.
    if (killSelf) engine::Destroy(&gameObject());
  }
};

class DestroyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counter::destroyed = 0;
    Counter::disabled = 0;
  }
  testing_support::HeadlessWorld h;
};

TEST_F(DestroyTest, ObjectDestroyedDuringUpdateVanishesAtEndOfFrame) {
  GameObject* killerObj = h.world().CreateObject("Killer");
  GameObject* victim = h.world().CreateObject("Victim");
  auto* counter = victim->AddComponent<Counter>();
  auto* killer = killerObj->AddComponent<Killer>();
  killer->victims.push_back(victim->handle());
  killer->killSelf = true;
  // Both handles are taken before the step; afterwards the raw pointers above must not be used.
  Handle<GameObject> victimHandle = victim->handle();
  Handle<Counter> counterHandle = Handle<Counter>::Of(counter);

  h.Step();
  EXPECT_FALSE(victimHandle.IsAlive());
  EXPECT_EQ(counterHandle.Get(), nullptr);
  // Destruction passes through OnDisable once before the component goes, so clean-up placed there
  // runs as well.
  EXPECT_EQ(Counter::disabled, 1);
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_EQ(h.world().Find("Victim"), nullptr);
  EXPECT_EQ(h.world().Find("Killer"), nullptr);
  h.Step();  // nothing left to touch the freed objects
}

TEST_F(DestroyTest, DestroyingParentDestroysChildrenAndHandlesExpire) {
  GameObject* parent = h.world().CreateObject("P");
  GameObject* child = h.world().CreateObject("C", &parent->transform());
  GameObject* grandchild = h.world().CreateObject("G", &child->transform());
  // Counters sit on the two lower levels only, so the final 2 shows that destruction went down the
  // whole chain from the parent.
  grandchild->AddComponent<Counter>();
  child->AddComponent<Counter>();
  auto hc = child->handle();
  auto hg = grandchild->handle();
  h.world().Destroy(parent);
  EXPECT_TRUE(hc.IsAlive()) << "destroy waits for the end of the frame";
  h.Step();
  EXPECT_FALSE(hc.IsAlive());
  EXPECT_FALSE(hg.IsAlive());
  EXPECT_EQ(Counter::destroyed, 2);
}

TEST_F(DestroyTest, DelayedDestroyWaitsGameTime) {
  GameObject* o = h.world().CreateObject("O");
  auto handle = o->handle();
  h.world().Destroy(o, 1.0f);
  // 0.9 s is short of the 1 s delay; the further 0.2 s brings the total to 1.1 s and past it.
  h.RunSeconds(0.9f);
  EXPECT_TRUE(handle.IsAlive());
  h.RunSeconds(0.2f);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
  GameObject* o = h.world().CreateObject("O");
  auto* c = o->AddComponent<Counter>();
  auto hc = Handle<Counter>::Of(c);
  // Given a component instead of an object, Destroy removes just that component, so o can still be
  // used below.
  h.world().Destroy(c);
  h.Step();
  EXPECT_FALSE(hc.IsAlive());
  EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(Counter::destroyed, 1);
}

TEST_F(DestroyTest, ObjectCreatedAndDestroyedInOneFrameNeverUpdates) {
  struct Spawner : Component {
    void Update() override {
      GameObject* o = engine::NewObject("Temp");
      auto* c = o->AddComponent<Counter>();
      // Remembers the counter in a handle, since the object made here is already marked for
      // destruction in the same update.
      made = Handle<Counter>::Of(c);
      engine::Destroy(o);
      // Without this the second step would spawn another object and the destroyed count would be
      // 2.
      SetEnabled(false);  // spawn once
    }
    Handle<Counter> made;
  };
  auto* s = h.world().CreateObject("S")->AddComponent<Spawner>();
  h.Step(2);
  EXPECT_FALSE(s->made.IsAlive());
  EXPECT_EQ(Counter::destroyed, 1);
}

TEST_F(DestroyTest, WorldTeardownRunsOnDestroyOfEverything) {
  {
    // The inner scope ends this world before the count is read. The object kept across scene loads
    // must get its OnDestroy as well, which makes 2.
    testing_support::HeadlessWorld local;
    local.world().CreateObject("A")->AddComponent<Counter>();
    engine::GameObject* kept = local.world().CreateObject("Kept");
    kept->AddComponent<Counter>();
    local.world().DontDestroyOnLoad(kept);
  }
  EXPECT_EQ(Counter::destroyed, 2);
}

TEST_F(DestroyTest, SiblingOrderAndReparenting) {
  GameObject* p = h.world().CreateObject("P");
  GameObject* a = h.world().CreateObject("A", &p->transform());
  GameObject* b = h.world().CreateObject("B", &p->transform());
  GameObject* c = h.world().CreateObject("C", &p->transform());
  // The order A, B, C becomes C, A, B, which puts A at index 1.
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  p->transform().localPosition = {10, 0, 0};
  b->transform().localPosition = {1, 0, 0};
  // The second argument keeps the world position: B stood at local 1 under a parent at 10, so
  // without a parent its position must be 11. A and C stay behind as the two children.
  b->transform().SetParent(nullptr, true);
  EXPECT_EQ(b->transform().position(), (engine::Vec3{11, 0, 0}));
  EXPECT_EQ(p->transform().childCount(), 2);
  EXPECT_EQ(h.world().FindByPath("P/C"), c);
}

}  // namespace
