/*
 * Exercises the path from queued pointer input to the widget that reacts. Screen points are in a
 * 1080 by 1920 space with y growing upwards, so {540, 960} is the centre. Input put in the queue
 * takes effect at the next world step, where the hit test picks the topmost target and the event
 * goes to it or to an object above it in the tree. Tests that build lists call PrepareUi before
 * using the layout.
 */
#include <gtest/gtest.h>

#include "tests/render/UiFixture.h"

namespace {

using engine::Vec2;

class HitTesting : public UiFixture {};

// Siblings draw in order, so the later one is on top. Over spans x 490 to 590 and Under 390 to
// 690, which puts x 430 on Under alone.
TEST_F(HitTesting, LaterSiblingIsHitFirstAndTakesTheTap) {
  int under = 0, over = 0;
  CountingButton("Under", {540, 960}, {300, 300}, &under);
  CountingButton("Over", {540, 960}, {100, 100}, &over);
  Tap({540, 960});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Tap({430, 960});  // outside the small one, inside the big one
  EXPECT_EQ(under, 1);
  auto hits = engine::EventSystem::RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 2u) << "the labels let taps through to their buttons";
  EXPECT_EQ(hits[0]->name(), "Over");
}

TEST_F(HitTesting, MovingToLastSiblingBringsAnObjectOnTop) {
  int a = 0, b = 0;
  auto* first = CountingButton("A", {540, 960}, {200, 200}, &a);
  CountingButton("B", {540, 960}, {200, 200}, &b);
  // B was created later and covers A exactly, so only the changed sibling order can give A the
  // tap.
  first->transform().SetAsLastSibling();
  Tap({540, 960});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

// Each of the three ways to open the cover must let exactly one more tap through, so clicks runs
// 0, 1, 2, 3.
TEST_F(HitTesting, ACoverBlocksTapsUnlessItLetsThemThrough) {
  int clicks = 0;
  CountingButton("Button", {540, 960}, {200, 200}, &clicks);
  auto* cover = engine::CreateImage("Cover", root(), {}, {1080, 1920}, {}, engine::Color{0, 0, 0, 0});
  Tap({540, 960});
  EXPECT_EQ(clicks, 0) << "an invisible full-screen image still catches the tap";
  EXPECT_TRUE(engine::EventSystem::RaycastTop({540, 960}) == &cover->gameObject());

  cover->raycastTarget = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);

  // Made a target again so that the group's setting alone decides the next tap.
  cover->raycastTarget = true;
  auto* group = cover->gameObject().AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);

  cover->gameObject().SetActive(false);
  // Blocking is switched back on so that only the inactive state can explain the last click.
  group->blocksRaycasts = true;
  Tap({540, 960});
  EXPECT_EQ(clicks, 3);
}

// The canvas order outranks creation order: Low is newer, but its canvas sorts below 5.
TEST_F(HitTesting, HigherSortingOrderCanvasIsOnTop) {
  int low = 0, high = 0;
  auto* top = engine::CreateCanvas("Top", 5);
  CountingButton("High", {540, 960}, {200, 200}, &high, &top->transform());
  CountingButton("Low", {540, 960}, {200, 200}, &low);  // created later, on the lower canvas
  Tap({540, 960});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
}

// A disabled button is still a target, so the tap ends there and Under gets nothing.
TEST_F(HitTesting, NonInteractableButtonSwallowsTheTapWithoutClicking) {
  int under = 0, disabled = 0;
  CountingButton("Under", {540, 960}, {400, 400}, &under);
  auto* b = CountingButton("Disabled", {540, 960}, {200, 200}, &disabled);
  b->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(disabled, 0);
  EXPECT_EQ(under, 0);
  EXPECT_FALSE(b->Press());
  // The button's own flag is restored first, so the refusal that follows can only come from the
  // group.
  b->interactable = true;
  auto* group = b->gameObject().AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(b->Press());
}

// The viewport is centred and covers y 860 to 1060. The row hangs from its top and reaches down to
// 460, so a tap at y 700 is inside the row's rectangle but outside the mask.
TEST_F(HitTesting, MaskClipsTapsOutsideTheViewport) {
  auto* list = engine::CreateScrollList("List", root(), {400, 200});
  int clicks = 0;
  // A row taller than the viewport: its lower part is hidden under the mask.
  auto* row = engine::CreateButton("Row", &list->content->transform(), {}, "row", {0, 600});
  row->onClick.AddListener([&] { ++clicks; });
  engine::PrepareUi(world.world());
  Tap({540, 1000});  // inside the viewport
  EXPECT_EQ(clicks, 1);
  Tap({540, 700});  // on the row, but below the viewport
  EXPECT_EQ(clicks, 1);
}

// Press and release are sent in separate frames. The button covers x 440 to 640, so the release at
// x 900 misses it.
TEST_F(HitTesting, ReleasingOffTheButtonDoesNotClick) {
  int clicks = 0;
  CountingButton("Button", {540, 960}, {200, 200}, &clicks);
  engine::InputQueue::PointerDown({540, 960});
  world.Step();
  engine::InputQueue::PointerUp({900, 300});
  world.Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTesting, DraggingARowScrollsTheListAndCancelsItsClick) {
  auto* list = engine::CreateScrollList("List", root(), {400, 300});
  int clicks = 0;
  for (int i = 0; i < 6; ++i) {
    auto* row = engine::CreateButton("Row" + std::to_string(i), &list->content->transform(), {}, "row", {0, 100});
    row->onClick.AddListener([&] { ++clicks; });
  }
  engine::PrepareUi(world.world());
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
  // Dragging up by 150 moves the content up by the same 150. The position starts at 1 for the top
  // of the list and falls to 0 at the bottom. The press began on a row, but once it turns into a
  // drag that row must not click.
  Drag({540, 1000}, {540, 1150});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list->content->anchoredPosition().y, 150.0f, 0.01f);
  // Content of 650 (6 rows, 5 gaps of 10) in a 300 view: at most 350 up.
  Drag({540, 900}, {540, 1500});
  EXPECT_NEAR(list->content->anchoredPosition().y, 350.0f, 0.01f);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0.0f, 1e-4);
}

TEST_F(HitTesting, PointerOverUiFollowsTheHitTest) {
  engine::CreateImage("Panel", root(), {}, {200, 200});
  engine::InputQueue::PointerMove({540, 960});
  world.Step();
  EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject());
  engine::InputQueue::PointerMove({100, 100});
  world.Step();
  EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject());
}

// Records the pointer events a row receives.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerExitHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
 public:
  std::string log;
  Vec2 lastDrag;
  void OnPointerDown(engine::PointerEventData&) override { log += "down "; }
  void OnPointerUp(engine::PointerEventData&) override { log += "up "; }
  void OnPointerExit(engine::PointerEventData&) override { log += "exit "; }
  void OnBeginDrag(engine::PointerEventData&) override { log += "begin "; }
  void OnDrag(engine::PointerEventData& e) override {
    // A drag can send many move events, so the word is logged once to keep the expected text
    // independent of their number. The position below is still updated each time.
    if (log.find("drag ") == std::string::npos) log += "drag ";
    lastDrag = e.position;
  }
  void OnEndDrag(engine::PointerEventData&) override { log += "end "; }
};

TEST_F(HitTesting, PressDragAndReleaseReachTheFigureInOrder) {
  auto* img = engine::CreateImage("Figure", root(), {}, {200, 200});
  auto* rec = img->gameObject().AddComponent<Recorder>();
  // The figure covers x 440 to 640, so ending at 800 adds an exit before the release. Up and end
  // still reach it, because the object that took the press keeps the drag.
  Drag({540, 960}, {800, 960});
  EXPECT_EQ(rec->log, "down begin drag exit up end ") << "the finger left the figure while dragging";
  EXPECT_EQ(rec->lastDrag, (Vec2{800, 960}));
}

// Here the pointer never moves off the row, so the exit comes from the release and follows it,
// unlike in the drag above.
TEST_F(HitTesting, LiftingTheFingerCountsAsLeaving) {
  auto* img = engine::CreateImage("Row", root(), {}, {200, 200});
  auto* rec = img->gameObject().AddComponent<Recorder>();
  Tap({540, 960});
  EXPECT_EQ(rec->log, "down up exit ");
}

TEST_F(HitTesting, SelectedObjectIsTheLastPressedWidget) {
  int n = 0;
  auto* b = CountingButton("Button", {540, 960}, {200, 200}, &n);
  Tap({540, 960});
  EXPECT_EQ(engine::EventSystem::currentSelectedGameObject(), &b->gameObject());
  // Nothing lies under this point, so the press clears the selection.
  Tap({100, 100});
  EXPECT_EQ(engine::EventSystem::currentSelectedGameObject(), nullptr);
}

}  // namespace

namespace {

class PressCounter : public engine::Component, public engine::PointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
};

// The button is a child of the row, and a press normally climbs to the nearest handler. The button
// takes it first, so the row's counter stays at 0. At x 340 the tap is on the row, which starts at
// 240, but left of the button, which starts at 490.
TEST_F(HitTesting, AButtonTakesThePressFromHandlersAboveIt) {
  auto* row = engine::CreateImage("Row", root(), {}, {600, 200});
  auto* rowPresses = row->gameObject().AddComponent<PressCounter>();
  int clicks = 0;
  auto* b = CountingButton("Buy", {540, 960}, {100, 100}, &clicks, &row->transform());
  engine::InputQueue::PointerDown({540, 960});
  world.Step();
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(rowPresses->downs, 0);
  engine::InputQueue::PointerUp({540, 960});
  world.Step();
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(clicks, 1);
  Tap({340, 960});  // the row outside the button
  EXPECT_EQ(rowPresses->downs, 1);
}

// One notch moves the content by scrollSensitivity. The second notch is sent from outside the
// list's x range of 340 to 740, so the offset must stay the same.
TEST_F(HitTesting, ScrollWheelMovesTheListUnderThePointer) {
  auto* list = engine::CreateScrollList("List", root(), {400, 300});
  for (int i = 0; i < 6; ++i) engine::CreateUiObject("Row", &list->content->transform(), {0, 100});
  engine::PrepareUi(world.world());
  engine::InputQueue::Wheel(-1, {540, 960});  // towards the player: further down the list
  world.Step();
  EXPECT_NEAR(list->content->anchoredPosition().y, list->scrollSensitivity, 0.01f);
  engine::InputQueue::Wheel(-1, {100, 100});  // not over the list
  world.Step();
  EXPECT_NEAR(list->content->anchoredPosition().y, list->scrollSensitivity, 0.01f);
}

}  // namespace
