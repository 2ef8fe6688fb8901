/*
 * Exercises the widgets, layouts, camera and line renderers against a 1080 by 1920 screen whose
 * centre is (540, 960). Most expected numbers are screen positions worked out from that centre. A
 * test builds its objects under the fixture's canvas, then either taps and drags through the
 * fixture or calls PrepareUi to have layout brought up to date without a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/view/Camera.h"
#include "engine/view/Renderers.h"
#include "tests/render/UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

class Widgets : public UiFixture {};

TEST_F(Widgets, RectFollowsAnchorsPivotAndParentSize) {
  auto* panel = engine::CreateUiObject("Panel", root(), {600, 400}, {100, -200});
  auto* bar = engine::CreateUiObject("Bar", &panel->transform(), {0, 80});
  // The x anchors span the panel, so the width is the panel's 600 plus a size delta of 0. The y
  // anchors coincide, so there the delta of 80 is the height itself.
  bar->anchorMin = {0, 1};
  bar->anchorMax = {1, 1};
  bar->pivot = {0.5f, 1};
  bar->SetAnchoredPosition({0, -10});
  EXPECT_EQ(bar->size(), (Vec2{600, 80}));
  auto c = bar->GetWorldCorners();
  // Panel centre at (640, 760); its top edge at 960; the bar hangs 10 below it.
  EXPECT_FLOAT_EQ(c[0].x, 340);
  // Corner 0 is bottom left, 1 top left and 2 top right. The panel reaches 300 to both sides of
  // 640, which gives 340 and 940.
  EXPECT_FLOAT_EQ(c[2].x, 940);
  EXPECT_FLOAT_EQ(c[2].y, 950);
  EXPECT_FLOAT_EQ(c[0].y, 870);

  panel->SetSizeDelta({800, 600});  // the bar stretches and stays under the top edge
  engine::PrepareUi(world.world());
  // The panel's centre stays at (640, 760), so its left edge is now 640 - 400 = 240 and its top
  // 760 + 300 = 1060, with the bar 10 below that.
  c = bar->GetWorldCorners();
  EXPECT_FLOAT_EQ(c[0].x, 240);
  EXPECT_FLOAT_EQ(c[2].y, 1050);
}

TEST_F(Widgets, OffsetsMoveTheEdges) {
  auto* fill = engine::CreateUiObject("Fill", root(), {});
  fill->Stretch();
  fill->SetOffsetMin({10, 20});
  fill->SetOffsetMax({-30, -40});
  // Offsets are measured from the anchors, and inward means positive at the lower left but
  // negative at the upper right: 1080 - 10 - 30 = 1040 and 1920 - 20 - 40 = 1860.
  EXPECT_EQ(fill->size(), (Vec2{1040, 1860}));
  EXPECT_EQ(fill->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(fill->offsetMax(), (Vec2{-30, -40}));
  auto c = fill->GetWorldCorners();
  EXPECT_FLOAT_EQ(c[0].x, 10);
  EXPECT_FLOAT_EQ(c[2].y, 1880);
}

TEST_F(Widgets, MovingTheTransformUpdatesTheAnchoredPosition) {
  auto* icon = engine::CreateUiObject("Icon", root(), {50, 50}, {0, 0});
  icon->transform().SetPosition({100, 200, 0});
  // The anchored position counts from the canvas centre: 100 - 540 = -440 and 200 - 960 = -760.
  EXPECT_EQ(icon->anchoredPosition(), (Vec2{-440, -760}));
  icon->SetAnchoredPosition({10, 0});
  EXPECT_FLOAT_EQ(icon->transform().position().x, 550);
}

TEST_F(Widgets, ScaleShrinksTheTapArea) {
  int clicks = 0;
  auto* b = CountingButton("B", {540, 960}, {200, 200}, &clicks);
  b->transform().localScale = {0.5f, 0.5f, 1};
  // At half scale the button reaches 50 from its centre instead of 100, so a tap 80 away misses
  // and one 20 away hits.
  Tap({620, 960});
  EXPECT_EQ(clicks, 0);
  Tap({560, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, NativeSizeUsesThePlaceholderSizeWithoutAFile) {
  auto* img = engine::CreateImage("Icon", root(), "No/Such/Sprite", {10, 10});
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->size(), engine::kPlaceholderSpriteSize);
  // The sprite keeps the name it was asked for even though no file stands behind it.
  EXPECT_EQ(img->sprite().name, "No/Such/Sprite");
}

TEST_F(Widgets, FillAmountIsKeptBetweenZeroAndOne) {
  auto* img = engine::CreateImage("Fill", root(), {}, {10, 10});
  img->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
  img->SetFillAmount(-1);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
}

TEST_F(Widgets, SliderKeepsAValuePastItsRangeAndShowsItClamped) {
  auto* s = engine::CreateSlider("Gauge", root(), {1000, 40});
  float seen = -1;
  s->onValueChanged.AddListener([&](float v) { seen = v; });
  // Listeners and value() get the raw 1.5, while normalizedValue and the fill bar stop at 1. The
  // bar shows its share through the x of anchorMax.
  s->SetValue(1.5f);
  EXPECT_FLOAT_EQ(s->value(), 1.5f);
  EXPECT_FLOAT_EQ(seen, 1.5f);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1.0f);
  EXPECT_EQ(s->fillRect->anchorMax, (Vec2{1, 1}));
  s->SetValue(0.25f);
  EXPECT_EQ(s->fillRect->anchorMax, (Vec2{0.25f, 1}));
  s->SetValue(-3);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.0f);
}

TEST_F(Widgets, DraggingASliderSetsItsValue) {
  auto* s = engine::CreateSlider("Volume", root(), {1000, 60});
  // The slider is 1000 wide around x 540, so it runs from 40 to 1040, and 790 lies at (790 - 40) /
  // 1000 = 0.75.
  Drag({540, 960}, {790, 960});
  EXPECT_NEAR(s->value(), 0.75f, 1e-4);
}

TEST_F(Widgets, ToggleFlipsOnTapAndShowsItsMark) {
  auto* t = engine::CreateToggle("Sound", root(), {80, 80});
  std::vector<bool> changes;
  t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Tap({540, 960});
  // A new toggle starts on, so the first tap turns it off.
  EXPECT_FALSE(t->isOn());
  engine::GameObject* mark = t->graphic.Get();
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->activeSelf());
  Tap({540, 960});
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  t->SetIsOnWithoutNotify(false);
  // Still the two changes from the taps: the silent setter moves the state without calling
  // listeners.
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Widgets, ListenersCanBeRemovedAndReplacedEvenWhileClicking) {
  auto* b = engine::CreateButton("B", root(), {}, "b", {100, 100});
  std::string calls;
  engine::ListenerId first = b->onClick.AddListener([&] { calls += "1"; });
  b->onClick.AddListener([&] {
    calls += "2";
    b->onClick.ReplaceListeners([&] { calls += "R"; });  // a card that turns itself off once opened
  });
  b->onClick.AddListener([&] { calls += "3"; });
  b->onClick.RemoveListener(first);
  // The second listener swaps the whole list while it is being called. The third loses its turn,
  // and the replacement waits for the next press, so this press adds just "2".
  b->Press();
  EXPECT_EQ(calls, "2") << "the third listener was removed during the click";
  b->Press();
  EXPECT_EQ(calls, "2R");
  EXPECT_EQ(b->onClick.ListenerCount(), 1u);
  b->onClick.RemoveAllListeners();
  b->Press();
  EXPECT_EQ(calls, "2R");
}

TEST_F(Widgets, VerticalLayoutStacksActiveRowsAndTheContentGrows) {
  auto* list = engine::CreateScrollList("List", root(), {500, 300}, {}, 20);
  auto* content = list->content.Get();
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(engine::CreateUiObject("R" + std::to_string(i), &content->transform(), {0, 100}));
  rows[1]->gameObject().SetActive(false);
  engine::PrepareUi(world.world());
  // The inactive row takes neither height nor spacing: 100 + 20 + 100 = 220.
  EXPECT_FLOAT_EQ(content->size().y, 220);
  // The view is 300 high around y 960, so its top is at 960 + 150.
  EXPECT_FLOAT_EQ(rows[0]->GetWorldCorners()[1].y, 1110);  // top of the view
  EXPECT_FLOAT_EQ(rows[2]->GetWorldCorners()[1].y, 990);   // 100 + 20 lower
  // The rows were made with width 0, so the layout has to stretch them to the list's 500.
  EXPECT_FLOAT_EQ(rows[2]->size().x, 500);
}

TEST_F(Widgets, GridLayoutFillsRowsOfFixedCells) {
  auto* grid = engine::CreateUiObject("Grid", root(), {1000, 600});
  auto* g = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
  g->cellSize = {200, 200};
  g->columns = 5;
  std::vector<RectTransform*> tiles;
  for (int i = 0; i < 7; ++i) tiles.push_back(engine::CreateUiObject("T", &grid->transform(), {1, 1}));
  engine::PrepareUi(world.world());
  // Seven tiles in five columns need two rows: 5 * 200 wide and 2 * 200 high.
  EXPECT_EQ(g->PreferredSize(), (Vec2{1000, 400}));
  auto c = tiles[6]->GetWorldCorners();  // second row, second column
  // The grid's left edge is 540 - 500 = 40 and its top 960 + 300 = 1260, so one cell in and one
  // cell down gives 240 and 1060.
  EXPECT_FLOAT_EQ(c[0].x, 240);
  EXPECT_FLOAT_EQ(c[1].y, 1060);
}

TEST_F(Widgets, FontFollowsTheLanguage) {
  EXPECT_EQ(engine::FontForLanguage("kr"), engine::FontForLanguage("ko"));
  EXPECT_EQ(engine::FontForLanguage("zh-chs"), "Font/NotoSansSC");
  EXPECT_EQ(engine::FontForLanguage("zh-Hant"), "Font/NotoSansTC");
  EXPECT_EQ(engine::FontForLanguage("jp"), "Font/NotoSansJP");
  EXPECT_EQ(engine::FontForLanguage("vn"), engine::FontForLanguage("fr"));
}

TEST_F(Widgets, CameraConvertsBetweenWorldAndScreen) {
  auto* o = engine::NewObject("Main Camera");
  o->transform().localPosition = {2, 1, -10};
  auto* cam = o->AddComponent<engine::Camera>();
  // This is half the view height in world units, so 8 units cover 1920 pixels, or 240 pixels a
  // unit.
  cam->orthographicSize = 4;
  ASSERT_EQ(engine::Camera::main(), cam);
  engine::Vec3 s = cam->WorldToScreenPoint({2, 1, 0});
  EXPECT_FLOAT_EQ(s.x, 540);
  EXPECT_FLOAT_EQ(s.y, 960);
  s = cam->WorldToScreenPoint({2, 5, 0});  // the top edge: 4 units up
  EXPECT_FLOAT_EQ(s.y, 1920);
  engine::Vec3 w = cam->ScreenToWorldPoint({1080, 0, 0});
  // Half the width is 4 * 1080 / 1920 = 2.25, added to the camera's x of 2. The bottom edge is 1 -
  // 4 = -3.
  EXPECT_FLOAT_EQ(w.x, 2 + 4 * 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(w.y, -3);
  // An inactive camera no longer counts as the main one.
  o->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST_F(Widgets, LineAndTrailKeepTheirPoints) {
  auto* o = engine::NewObject("Trail");
  auto* line = o->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 0});
  // Index 5 lies outside the two points, and writing to it must leave point 1 as it was.
  line->SetPosition(5, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(1), (engine::Vec3{1, 2, 0}));
  o->transform().localPosition = {10, 0, 0};
  line->useWorldSpace = false;
  // With world space off, points are relative to the transform: 10 + 1 = 11.
  EXPECT_EQ(line->WorldPositions()[1], (engine::Vec3{11, 2, 0}));

  auto* t = o->AddComponent<engine::TrailRenderer>();
  t->time = 0.5f;
  for (int i = 0; i < 10; ++i) {
    o->transform().localPosition.x += 1;
    // The trail gains one point per moved step, and the ten steps must fit within its half second
    // or the first would already be gone.
    world.Step();
  }
  EXPECT_EQ(t->positionCount(), 10);
  world.RunSeconds(1);
  EXPECT_EQ(t->positionCount(), 1) << "old points fade out; the resting point stays";
}

}  // namespace
