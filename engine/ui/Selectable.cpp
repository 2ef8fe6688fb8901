/*
 * Turns pointer events into press state and value changes for tappable widgets. Taps and drags act
 * only while IsInteractable holds, then go through the methods that code can call too: Press,
 * SetIsOn and, through SetNormalizedValue, SetValue. The two value setters store the state, update
 * the picture and only then call the listeners, so a listener sees the widget already changed.
 * Setting the current value again does nothing, and the WithoutNotify variants skip the listeners.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// ---- Selectable -----------------------------------------------------------------------

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Handle<Graphic>::Of(GetComponent<Graphic>());
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsInteractable(gameObject());
}

Color Selectable::CurrentTint() const {
  // Disabled wins over pressed: a widget that turns non-interactable while held shows the disabled
  // colour at once.
  if (!IsInteractable()) return disabledColor;
  if (pressed_) return pressedColor;
  return Color::White();
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerExit(PointerEventData&) { pressed_ = false; }
// A widget disabled while held may get no pointer-up, and would otherwise still look pressed when
// enabled again.
void Selectable::OnDisable() { pressed_ = false; }

// ---- Button ---------------------------------------------------------------------------

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

// ---- Toggle ---------------------------------------------------------------------------

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// isOn_ may differ from the mark's active state set up in the scene, so the mark is matched to it
// here.
void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (auto* g = graphic.Get()) g->SetActive(isOn_);
}

// ---- Slider ---------------------------------------------------------------------------

void Slider::SetValue(float v) {
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding, so a drag within one whole-number step calls no listeners.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = wholeNumbers ? std::round(v) : v;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it shows as position 0.
  if (maxValue == minValue) return 0.0f;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

// Moves anchors, not sizes, so the parts follow when the bar is resized. At n = 0.25, LeftToRight
// fills 0 to 0.25 with the knob at 0.25; RightToLeft fills 0.75 to 1 with the knob at 0.75.
void Slider::UpdateVisuals() const {
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (auto* fill = fillRect.Get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    float& lo = vertical ? mn.y : mn.x;
    float& hi = vertical ? mx.y : mx.x;
    if (reversed) {
      lo = 1 - n;
    } else {
      hi = n;
    }
    if (fill->anchorMin != mn || fill->anchorMax != mx) fill->SetAnchors(mn, mx);
  }
  if (auto* knob = handleRect.Get()) {
    float at = reversed ? 1 - n : n;
    Vec2 mn = vertical ? Vec2{0, at} : Vec2{at, 0};
    Vec2 mx = vertical ? Vec2{1, at} : Vec2{at, 1};
    if (knob->anchorMin != mn || knob->anchorMax != mx) knob->SetAnchors(mn, mx);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !IsInteractable()) return;
  Rect r = rt->rect();
  Vec2 local = rt->ScreenToLocal(screen);
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float span = vertical ? r.height : r.width;
  if (span <= 0) return;
  // With r.x = -100 and width 200, a pointer at local x 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed. Past the ends, SetNormalizedValue clamps.
  float n = vertical ? (local.y - r.y) / span : (local.x - r.x) / span;
  SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace engine
