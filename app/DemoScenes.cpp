/*
 * Builds a fixed scene in code: a camera with two sprites and a line in the world, and a canvas of
 * sample widgets over it. Registration only stores a builder under a name; the objects are made
 * when that scene is loaded. The layout is a set of hand-placed positions and sizes, so moving one
 * widget does not move its neighbours. The button and the toggle carry listeners that outlive the
 * building functions, so these reach their texts through handles and not through local pointers.
 */
#include "app/DemoScenes.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/view/Camera.h"
#include "engine/view/Renderers.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;

// The language code does two jobs: it picks the font through FontForLanguage and it ends the
// object's name, so "kr" gives "Lang_kr", a name that scripts can look up.
struct Sample {
  const char* language;
  const char* text;
};

// One greeting per language the game offers, each in its own font.
constexpr Sample kSamples[] = {
    {"kr", "한국어: 모험을 시작합니다! 영웅 소환"},
    {"en", "English: The adventure begins! Summon heroes"},
    {"jp", "日本語: 冒険が始まります！英雄を召喚"},
    {"zh-chs", "简体中文: 冒险开始了！召唤英雄"},
    {"zh-cht", "繁體中文: 冒險開始了！召喚英雄"},
    {"fr", "Français : L'aventure commence ! Héros, à l'œuvre"},
    {"vn", "Tiếng Việt: Cuộc phiêu lưu bắt đầu! Triệu hồi anh hùng"},
};

// The camera stands at z = -10 and the objects at z = 0. The line runs from x = -1.1 to 1.1,
// inside the gap between the sprites at -1.6 and 1.6, and rises by 0.3 at its middle point.
void BuildWorldPart() {
  auto* camObj = engine::NewObject("Main Camera");
  camObj->transform().localPosition = {0, 0, -10};
  camObj->AddComponent<engine::Camera>()->backgroundColor = {0.16f, 0.22f, 0.30f, 1};

  auto* hero = engine::NewObject("Hero");
  hero->transform().localPosition = {-1.6f, -4.3f, 0};
  hero->transform().localScale = {0.5f, 0.5f, 1};
  hero->AddComponent<engine::SpriteRenderer>()->sprite = "Character/Knight";

  auto* enemy = engine::NewObject("Enemy");
  enemy->transform().localPosition = {1.6f, -4.3f, 0};
  enemy->transform().localScale = {0.5f, 0.5f, 1};
  auto* er = enemy->AddComponent<engine::SpriteRenderer>();
  er->sprite = "Monster/Slime";
  er->flipX = true;

  auto* line = engine::NewObject("Arrow");
  auto* lr = line->AddComponent<engine::LineRenderer>();
  lr->SetPositions({{-1.1f, -4.3f, 0}, {0, -4.0f, 0}, {1.1f, -4.3f, 0}});
  lr->startWidth = 0.12f;
  lr->endWidth = 0.04f;
  lr->startColor = {1, 0.9f, 0.3f, 1};
  lr->endColor = {1, 0.4f, 0.2f, 1};
}

void BuildCanvas() {
  auto* canvas = engine::CreateCanvas("Canvas");
  engine::Transform* root = &canvas->transform();

  auto* top = engine::CreateImage("TopBar", root, {}, {0, 140}, {}, Color{0.05f, 0.05f, 0.08f, 0.85f});
  // Both anchors sit on the parent's top edge, from its left end to its right, so the width of 0
  // given above adds nothing to the full width. With the pivot at the top, the 140 of height hangs
  // down from that edge.
  top->rectTransform()->anchorMin = {0, 1};
  top->rectTransform()->anchorMax = {1, 1};
  top->rectTransform()->pivot = {0.5f, 1};
  // Set again after the anchors and pivot, because the position is measured from them.
  top->rectTransform()->SetAnchoredPosition({0, 0});
  auto* title = engine::CreateText("Title", &top->transform(), "<b>UI demo</b>  <color=#FFCB37>widgets</color>", 56, {});
  title->rectTransform()->Stretch();

  // The seven languages.
  auto* langs = engine::CreateImage("Languages", root, "UI/Panel_Frame", {1040, 640}, {0, 490});
  langs->type = engine::ImageType::Sliced;
  auto* layout = langs->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->padding = {20, 20, 40, 16};
  layout->spacing = 6;
  for (const auto& s : kSamples) {
    auto* t = engine::CreateText(std::string("Lang_") + s.language, &langs->transform(), s.text, 36, {0, 80}, {},
                                 engine::TextAnchor::MiddleLeft);
    // The font is chosen for each line, since the samples use different scripts and one language's
    // font need not hold another's letters.
    t->font = engine::FontForLanguage(s.language);
  }

  // Icons: placeholders by name, native size, a radial cooldown fill.
  const char* icons[] = {"Gem", "Coin", "Item/Wood", "Legendary_r"};
  // The count must match the icons array. The x positions run -390, -210, -30 and 150, which
  // leaves the place at 390 in the same row for the cooldown.
  for (int i = 0; i < 4; ++i) {
    auto* img = engine::CreateImage(std::string("Icon_") + std::to_string(i), root, icons[i], {}, {-390.0f + 180.0f * i, 60});
    // The native size has to be set first: the next line reads it back and enlarges it 1.4 times.
    img->SetNativeSize();
    img->rectTransform()->SetSizeDelta(img->rectTransform()->sizeDelta() * 1.4f);
  }
  auto* cd = engine::CreateImage("Cooldown", root, {}, {140, 140}, {390, 60}, Color{0.2f, 0.2f, 0.25f, 0.9f});
  auto* fill = engine::CreateImage("Fill", &cd->transform(), {}, {140, 140}, {}, Color{0.35f, 0.75f, 1, 1});
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Radial360;
  fill->fillOrigin = 2;
  // Shows 70 percent of the circle; the darker image behind it shows through in the remaining 30.
  fill->SetFillAmount(0.7f);

  // Button and counter.
  auto* counter = engine::CreateText("Counter", root, "Taps: 0", 48, {500, 80}, {-250, -100});
  auto* button = engine::CreateButton("TapButton", root, {}, "Tap me", {360, 120}, {250, -100});
  // The button may have no target graphic, so the colour is set only when there is one.
  if (auto* g = button->targetGraphic.Get()) g->color = Color{1, 0.8f, 0.25f, 1};
  auto counterHandle = engine::Handle<engine::Text>::Of(counter);
  // The count is shared because the listener lives on after this function returns and a copied
  // listener must go on counting from the same number. It is raised before it is shown, so the
  // first tap gives "Taps: 1"; if the text is gone, the tap is neither shown nor counted.
  auto taps = std::make_shared<int>(0);
  button->onClick.AddListener([counterHandle, taps] {
    if (auto* t = counterHandle.Get()) t->text = "Taps: " + std::to_string(++*taps);
  });
  auto* off = engine::CreateButton("DisabledButton", root, {}, "Disabled", {360, 100}, {250, -230});
  if (auto* g = off->targetGraphic.Get()) g->color = Color{1, 0.8f, 0.25f, 1};
  off->interactable = false;

  // Gauge (a value past the end shows full), volume slider and a toggle.
  auto* gauge = engine::CreateSlider("Gauge", root, {900, 40}, {0, -330});
  gauge->SetValue(1.35f);
  gauge->interactable = false;
  // This label is plain text and does not follow the slider, so it has to be edited together with
  // the 1.35 above.
  auto* gaugeText = engine::CreateText("Text", &gauge->transform(), "135%", 30, {});
  gaugeText->rectTransform()->Stretch();
  auto* volume = engine::CreateSlider("Volume", root, {600, 50}, {-150, -420}, Color{0.35f, 0.6f, 1, 1});
  volume->SetValue(0.4f);
  auto* toggle = engine::CreateToggle("Sound", root, {70, 70}, {300, -420});
  // The listener rewrites this text only when the toggle changes, so the first "On" is typed here
  // and has to agree with the toggle's starting state.
  auto* toggleText = engine::CreateText("State", root, "On", 40, {150, 70}, {420, -420});
  auto toggleTextHandle = engine::Handle<engine::Text>::Of(toggleText);
  toggle->onValueChanged.AddListener([toggleTextHandle](bool on) {
    if (auto* t = toggleTextHandle.Get()) t->text = on ? "On" : "Off";
  });

  // A scroll list of rich-text rows.
  auto* list = engine::CreateScrollList("List", root, {1000, 190}, {0, -575});
  // Rows are added to the list's content object, the part that scrolls, and not to the list
  // itself.
  engine::Transform* content = &list->content->transform();
  // Eight rows of 90 come to at least 720, well over the list's height of 190, so there is
  // something to scroll. Row 0 reads "Reward 1" with 120 gold and 1 gem, row 7 "Reward 8" with 960
  // and 8.
  for (int i = 0; i < 8; ++i) {
    auto* row = engine::CreateImage("Row" + std::to_string(i), content, {}, {0, 90}, {},
                                    i % 2 ? Color{0.25f, 0.25f, 0.32f, 1} : Color{0.3f, 0.3f, 0.4f, 1});
    auto* label = engine::CreateText(
        "Text", &row->transform(),
        "Reward " + std::to_string(i + 1) + ": <color=#FFCB37>Gold</color> x<size=50>" + std::to_string((i + 1) * 120) +
            "</size>  <color=#78C9FF>Gem</color> x" + std::to_string(i + 1),
        36, {}, {}, engine::TextAnchor::MiddleLeft);
    label->rectTransform()->Stretch();
    // Moves the left edge in by 24 once the label fills the row; stretching afterwards could undo
    // it.
    label->rectTransform()->SetOffsetMin({24, 0});
    // The label takes no pointer hits, so a press on the words reaches the row behind them.
    label->raycastTarget = false;
  }

  // A half-faded panel that lets taps through.
  auto* faded = engine::CreateImage("Faded", root, {}, {1000, 90}, {0, -720}, Color{0.8f, 0.2f, 0.2f, 1});
  auto* group = faded->gameObject().AddComponent<engine::CanvasGroup>();
  group->alpha = 0.5f;
  group->blocksRaycasts = false;
  auto* fadedText = engine::CreateText("Text", &faded->transform(), "Canvas group alpha 0.5\nline two", 30, {});
  fadedText->rectTransform()->Stretch();
}

}  // namespace

void RegisterDemoScenes(engine::World& world) {
  // The builder captures nothing, so the stored function keeps no reference to the world.
  world.scenes().Register("UiDemo", [] {
    BuildWorldPart();
    BuildCanvas();
  });
}

}  // namespace app
