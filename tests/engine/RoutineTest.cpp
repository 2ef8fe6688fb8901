// Routines and delayed calls: game time against real time, ownership, order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;

// Each routine raises its own counter after its wait, so a test can run several on one component
// and see which of them finished.
struct Waiter : Component {
  int gameDone = 0;
  int realDone = 0;
  int frames = 0;
  bool flag = false;
  int untilDone = 0;

  Routine WaitGame(float s) {
    co_await engine::WaitForSeconds(s);
    ++gameDone;
  }
  Routine WaitReal(float s) {
    co_await engine::WaitForSecondsRealtime(s);
    ++realDone;
  }
  Routine CountFrames() {
    for (;;) {
      ++frames;
      // Hands control back until the next frame; without it the loop would never return to the
      // caller.
      co_await engine::NextFrame{};
    }
  }
  Routine WaitFlag() {
    // The condition reads the member through this each time it is checked, so setting the flag
    // from outside is enough.
    co_await engine::WaitUntil([this] { return flag; });
    ++untilDone;
  }
  // The log belongs to the caller and must outlive the routine, which writes to it across several
  // frames.
  Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent end");
  }
  Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await engine::WaitForSeconds(0.1f);
    log->push_back("child end");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld h;
  Waiter* MakeWaiter() { return h.world().CreateObject("W")->AddComponent<Waiter>(); }
};

// One row of the test below: a time scale, how long to run in real seconds, and how often each of
// the two waits should have finished.
struct TimeScaleCase {
  float scale;
  float runSeconds;
  int gameDone;  // a 1-second game-time wait
  int realDone;  // a 1-second real-time wait
};

class RoutineTimeScaleTest : public RoutineTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(RoutineTimeScaleTest, GameWaitsFollowTheTimeScaleRealWaitsDoNot) {
  const TimeScaleCase& c = GetParam();
  Waiter* w = MakeWaiter();
  engine::Time::SetTimeScale(c.scale);
  w->StartCoroutine(w->WaitGame(1.0f));
  w->StartCoroutine(w->WaitReal(1.0f));
  // The run is measured in real seconds, so game time passed is runSeconds times scale: 0.6 at 1.5
  // gives 0.9, just short of the wait.
  h.RunSeconds(c.runSeconds);
  EXPECT_EQ(w->gameDone, c.gameDone);
  EXPECT_EQ(w->realDone, c.realDone);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScaleTest,
                         ::testing::Values(TimeScaleCase{0.0f, 5.0f, 0, 1},    // paused: only real time passes
                                           TimeScaleCase{1.5f, 0.6f, 0, 0},    // 0.9 game s
                                           TimeScaleCase{1.5f, 0.7f, 1, 0},    // 1.05 game s, 0.7 real s
                                           TimeScaleCase{1.0f, 1.02f, 1, 1}),
                         [](const ::testing::TestParamInfo<TimeScaleCase>& param) {
                           // Turns a float into whole hundredths, since a test name may not
                           // contain a dot: 1.5 becomes 150 and 1.02 becomes 102. Adding 0.5
                           // rounds, so a product slightly below 102 isn't cut to 101.
                           auto tenths = [](float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); };
                           return "scale" + tenths(param.param.scale) + "_run" + tenths(param.param.runSeconds);
                         });

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenOncePerFrame) {
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->CountFrames());
  // StartCoroutine itself runs the body up to its first wait, which makes 1; the three frames then
  // add one each.
  EXPECT_EQ(w->frames, 1);
  h.Step(3);
  EXPECT_EQ(w->frames, 4);
}

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrameNotTheSame) {
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->WaitGame(0.0f));
  // Even a wait of 0 suspends, so code after it never runs inside the StartCoroutine call.
  EXPECT_EQ(w->gameDone, 0);
  h.Step();
  EXPECT_EQ(w->gameDone, 1);
}

TEST_F(RoutineTest, StopsWithItsOwnerAndWithDeactivation) {
  Waiter* a = MakeWaiter();
  GameObject* bObj = h.world().CreateObject("B");
  Waiter* b = bObj->AddComponent<Waiter>();
  a->StartCoroutine(a->CountFrames());
  b->StartCoroutine(b->CountFrames());
  h.Step();
  // Two ways to end a routine: a loses its whole object, b just has its object deactivated.
  h.world().Destroy(&a->gameObject());
  bObj->SetActive(false);
  h.Step(3);
  EXPECT_EQ(h.world().routines().RunningCount(), 0u);
  // One count at the start and one from the single frame before deactivation.
  EXPECT_EQ(b->frames, 2);
  bObj->SetActive(true);
  h.Step(2);
  EXPECT_EQ(b->frames, 2) << "deactivation ends a routine for good";
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
  Waiter* w = MakeWaiter();
  w->gameObject().SetActive(false);
  engine::LogCapture log;
  // The id 0 means that nothing was started. The routine object is created before StartCoroutine
  // is entered, so a frames count of 0 also shows that creating it runs none of its body.
  EXPECT_EQ(w->StartCoroutine(w->CountFrames()), 0u);
  EXPECT_EQ(w->frames, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->WaitFlag());
  // Five checks with a false condition must leave the routine waiting; one frame after the flag
  // changes it finishes.
  h.Step(5);
  EXPECT_EQ(w->untilDone, 0);
  w->flag = true;
  h.Step();
  EXPECT_EQ(w->untilDone, 1);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild) {
  Waiter* w = MakeWaiter();
  std::vector<std::string> log;
  w->StartCoroutine(w->Parent(&log));
  // No frame has run yet: the start goes straight through the parent into the child and stops at
  // the child's wait.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  h.RunSeconds(0.2f);
  // "parent end" comes last because the parent resumes only once the child has finished.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
  Waiter* w = MakeWaiter();
  // Both waits are equally long, so the one difference at the end is the stop by id.
  auto id = w->StartCoroutine(w->WaitGame(0.5f));
  w->StartCoroutine(w->WaitReal(0.5f));
  w->StopCoroutine(id);
  h.RunSeconds(1.0f);
  EXPECT_EQ(w->gameDone, 0);
  EXPECT_EQ(w->realDone, 1);
}

// ---- delayed calls by name ----

struct Invoker : Component {
  std::vector<std::string> calls;
  Invoker() {
    // The names are string literals, so the pointer captured by each lambda stays valid as long as
    // the component lives.
    for (const char* name : {"InvokeReady", "InvokeChange", "PassReturn", "Tick"}) {
      BindInvoke(name, [this, name] { calls.push_back(name); });
    }
    BindInvoke("CancelTheOthers", [this] {
      calls.push_back("CancelTheOthers");
      CancelInvoke("PassReturn");
    });
  }
};

TEST_F(RoutineTest, DelayedCallsRunInDueOrderTiesInCallOrder) {
  auto* inv = h.world().CreateObject("I")->AddComponent<Invoker>();
  inv->Invoke("PassReturn", 0.5f);
  inv->Invoke("InvokeReady", 0.2f);
  inv->Invoke("InvokeChange", 0.5f);
  inv->Invoke("Tick", 0.2f);
  h.RunSeconds(1.0f);
  // Sorted by due time first: the two at 0.2 s, then the two at 0.5 s. Within a pair the order of
  // the Invoke calls decides, so PassReturn precedes InvokeChange.
  EXPECT_EQ(inv->calls, (std::vector<std::string>{"InvokeReady", "Tick", "PassReturn", "InvokeChange"}));
}

TEST_F(RoutineTest, DelayedCallCanCancelAnotherDueInTheSameFrame) {
  auto* inv = h.world().CreateObject("I")->AddComponent<Invoker>();
  // Asked for first, so it runs first of the two due at 0.1 s. PassReturn is already due by then
  // and must still be dropped, so due calls can't be taken from the list as a fixed batch.
  inv->Invoke("CancelTheOthers", 0.1f);
  inv->Invoke("PassReturn", 0.1f);
  h.RunSeconds(0.5f);
  EXPECT_EQ(inv->calls, (std::vector<std::string>{"CancelTheOthers"}));
}

TEST_F(RoutineTest, DelayedCallsFollowGameTimeCancelAndOwner) {
  auto* inv = h.world().CreateObject("I")->AddComponent<Invoker>();
  engine::Time::SetTimeScale(0.0f);
  inv->Invoke("InvokeReady", 0.1f);
  h.RunSeconds(1.0f);
  EXPECT_TRUE(inv->calls.empty());
  // With the time scale at 0 the call never comes due, but it stays pending until it is cancelled.
  EXPECT_TRUE(inv->IsInvoking("InvokeReady"));
  inv->CancelInvoke("InvokeReady");
  EXPECT_FALSE(inv->IsInvoking());
  // Time has to move again, or Tick would stay silent because of the halted clock and not because
  // its owner is gone.
  engine::Time::SetTimeScale(1.0f);
  inv->Invoke("Tick", 0.1f);
  h.world().Destroy(&inv->gameObject());
  h.RunSeconds(0.5f);  // the owner is gone: nothing runs, nothing crashes
}

TEST_F(RoutineTest, RepeatingCallRunsUntilCancelled) {
  auto* inv = h.world().CreateObject("I")->AddComponent<Invoker>();
  inv->InvokeRepeating("Tick", 0.0f, 0.25f);
  h.RunSeconds(1.01f);
  // A first delay of 0 and an interval of 0.25 give calls at 0, 0.25, 0.5, 0.75 and 1.0 s, which
  // makes five within 1.01 s.
  EXPECT_EQ(inv->calls.size(), 5u);
  inv->CancelInvoke("Tick");
  h.RunSeconds(1.0f);
  EXPECT_EQ(inv->calls.size(), 5u);
}

TEST_F(RoutineTest, InvokingAnUnboundNameIsAnError) {
  auto* inv = h.world().CreateObject("I")->AddComponent<Invoker>();
  engine::LogCapture log;
  inv->Invoke("NoSuchMethod", 0.1f);
  EXPECT_TRUE(log.Contains("NoSuchMethod"));
  // The unknown name is refused when Invoke is called and leaves nothing pending.
  EXPECT_FALSE(inv->IsInvoking());
}

}  // namespace
