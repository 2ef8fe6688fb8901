/*
 * Builds standard widgets by composing smaller builders: CreateUiObject makes the rectangle,
 * CreateImage and CreateText add a graphic to it, and the larger widgets add parts and a behaviour
 * component. References between parts are wired after AddComponent, by handle. A widget's main
 * component sits on the outermost object it creates, beside its background image.
 */
#include "engine/ui/Widgets.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

GameObject* CreateCanvas(std::string name, int sortingOrder, Transform* parent) {
  GameObject* o = NewObject(std::move(name), parent);
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

RectTransform* CreateUiObject(std::string name, Transform* parent, Vec2 size, Vec2 position) {
  GameObject* o = NewObject(std::move(name), parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* CreateImage(std::string name, Transform* parent, Sprite sprite, Vec2 size, Vec2 position, Color color) {
  auto* rt = CreateUiObject(std::move(name), parent, size, position);
  auto* img = rt->gameObject().AddComponent<Image>();
  img->SetSprite(std::move(sprite));
  img->color = color;
  return img;
}

Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize, Vec2 size, Vec2 position,
                 TextAnchor alignment) {
  auto* rt = CreateUiObject(std::move(name), parent, size, position);
  auto* t = rt->gameObject().AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = alignment;
  return t;
}

Button* CreateButton(std::string name, Transform* parent, Sprite sprite, std::string label, Vec2 size,
                     Vec2 position) {
  Image* img = CreateImage(std::move(name), parent, std::move(sprite), size, position);
  GameObject& o = img->gameObject();
  auto* b = o.AddComponent<Button>();
  b->targetGraphic = Handle<Graphic>::Of(img);
  // The font size is 40% of the button height, truncated to whole pixels: a height of 50 gives 20.
  // The empty size is replaced by the Stretch below.
  Text* t = CreateText("Text", &o.transform(), std::move(label), static_cast<int>(size.y * 0.4f), {});
  t->rectTransform()->Stretch();
  t->color = Color::Black();
  // Keeps the label out of hit testing, so a tap lands on the button's own image.
  t->raycastTarget = false;
  return b;
}

Slider* CreateSlider(std::string name, Transform* parent, Vec2 size, Vec2 position, Color fill) {
  Image* bg = CreateImage(std::move(name), parent, {}, size, position, Color{0.15f, 0.15f, 0.18f, 1});
  GameObject& o = bg->gameObject();
  auto* area = CreateUiObject("Fill Area", &o.transform(), {});
  area->Stretch();
  Image* f = CreateImage("Fill", &area->transform(), {}, {}, {}, fill);
  // The fill spans its area through anchors alone, which lets the slider set its length by moving
  // them.
  f->rectTransform()->Stretch();
  f->raycastTarget = false;
  auto* s = o.AddComponent<Slider>();
  s->targetGraphic = Handle<Graphic>::Of(bg);
  s->fillRect = Handle<RectTransform>::Of(f->rectTransform());
  // The new slider's value is 0, so this empties the fill; without it the stretched fill would
  // show a full bar until the first change.
  s->UpdateVisuals();
  return s;
}

Toggle* CreateToggle(std::string name, Transform* parent, Vec2 size, Vec2 position) {
  Image* box = CreateImage(std::move(name), parent, {}, size, position, Color{0.9f, 0.9f, 0.9f, 1});
  GameObject& o = box->gameObject();
  Image* mark = CreateImage("Checkmark", &o.transform(), {}, size * 0.6f, {}, Color{0.2f, 0.6f, 0.2f, 1});
  mark->raycastTarget = false;
  auto* t = o.AddComponent<Toggle>();
  t->targetGraphic = Handle<Graphic>::Of(box);
  // The toggle starts on and the mark starts active, so the two agree without a refresh here. The
  // handle is to the object, as the toggle switches the whole mark on and off.
  t->graphic = mark->gameObject().handle();
  return t;
}

ScrollRect* CreateScrollList(std::string name, Transform* parent, Vec2 size, Vec2 position, float spacing) {
  Image* frame = CreateImage(std::move(name), parent, {}, size, position, Color{0, 0, 0, 0.25f});
  GameObject& o = frame->gameObject();
  auto* viewport = CreateUiObject("Viewport", &o.transform(), {});
  viewport->Stretch();
  // The mask sits on the viewport, so rows are clipped there while the frame image around it is
  // not.
  viewport->gameObject().AddComponent<RectMask2D>();
  auto* content = CreateUiObject("Content", &viewport->transform(), {0, 0});
  // Anchored along the viewport's top edge with the pivot at the top: the width follows the
  // viewport, and added height extends downwards, leaving the first row in place.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->SetAnchoredPosition({0, 0});
  auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
  layout->spacing = spacing;
  // Fits the content's size to the rows that the layout group arranges, which gives the ScrollRect
  // its scrollable extent.
  content->gameObject().AddComponent<ContentSizeFitter>();
  auto* s = o.AddComponent<ScrollRect>();
  s->content = Handle<RectTransform>::Of(content);
  s->viewport = Handle<RectTransform>::Of(viewport);
  return s;
}

}  // namespace engine
