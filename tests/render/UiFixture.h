/*
 * Gives UI tests a canvas in a headless world, and helpers that queue pointer events and step the
 * world after each one, so a press and its release fall in different steps.
 */
#pragma once
// A headless world with one canvas, and taps that go through the input queue
// and the event system like real ones.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "tests/support/HeadlessWorld.h"

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // This state is static and outlives a test, so it is cleared before the canvas is made.
    engine::Input::Reset();
    engine::EventSystem::Reset();
    canvas = engine::CreateCanvas("Canvas");
    world.Step();
  }
  engine::Transform* root() { return &canvas->transform(); }
  void Tap(engine::Vec2 p) {
    engine::InputQueue::PointerDown(p);
    world.Step();
    engine::InputQueue::PointerUp(p);
    world.Step();
  }
  void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 5) {
    engine::InputQueue::PointerDown(from);
    world.Step();
    for (int i = 1; i <= moves; ++i) {
      // The last move has ratio 1 and lands on the end point: from x 540 to 790 in five moves
      // gives 590, 640, 690, 740, 790.
      engine::InputQueue::PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
      world.Step();
    }
    engine::InputQueue::PointerUp(to);
    world.Step();
  }
  // A counting button centred at a screen point.
  engine::Button* CountingButton(const char* name, engine::Vec2 screen, engine::Vec2 size, int* counter,
                                 engine::Transform* parent = nullptr) {
    // Positions count from the parent's centre, here taken as the middle of a 1080 by 1920 screen,
    // so another parent must be centred there too.
    auto* b = engine::CreateButton(name, parent ? parent : root(), {}, name, size, screen - engine::Vec2{540, 960});
    b->onClick.AddListener([counter] { ++*counter; });
    return b;
  }

  testing_support::HeadlessWorld world;
  engine::GameObject* canvas = nullptr;
};
