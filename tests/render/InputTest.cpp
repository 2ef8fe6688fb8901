/*
 * Checks how queued input becomes per-frame state that a game can poll. Events wait in the queue
 * until a world step, which publishes them and drops the one-frame flags of the step before. The
 * state is static, so each test resets it before creating its world.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::Input;
using engine::InputQueue;
using engine::KeyCode;

// The press flag lasts one frame while the held flag stays until release. The touch is still
// listed in the release frame and gone one step later.
TEST(Input, DownAndUpLastExactlyOneFrame) {
  Input::Reset();
  testing_support::HeadlessWorld w;
  InputQueue::PointerDown({100, 200});
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "queued input waits for the next frame";
  w.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
  w.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  InputQueue::PointerUp({100, 200});
  w.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  w.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, EscapeIsTheBackKey) {
  Input::Reset();
  testing_support::HeadlessWorld w;
  InputQueue::KeyPress(KeyCode::Escape);
  w.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  w.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

// Two notches are turned into two touches that exist for a single frame.
TEST(Input, WheelActsAsATwoFingerPinchForOneFrame) {
  Input::Reset();
  testing_support::HeadlessWorld w;
  InputQueue::Wheel(2, {540, 960});
  w.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  auto a = Input::GetTouch(0), b = Input::GetTouch(1);
  // Subtracting each touch's delta gives its previous position, so the difference of the two
  // distances is the spread made in this frame.
  float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
  float now = (a.position - b.position).Length();
  EXPECT_FLOAT_EQ(now - before, 2 * Input::kPinchPixelsPerNotch) << "a notch away from the player spreads the fingers";
  EXPECT_EQ(Input::mouseScrollDelta().y, 2);
  w.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
