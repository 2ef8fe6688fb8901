#pragma once
// Tappable widgets: Button, Toggle and Slider share interactable and the tint
// of their target graphic while disabled.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// A selectable takes the press of a finger that lands on it (a parent's
// pointer-down handler does not see it) and tints its graphic while pressed.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
 public:
  bool interactable = true;
  // The graphic tinted by the colours below; set to the object's own Graphic on Awake when unset.
  Handle<Graphic> targetGraphic;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, enabled, active, and not inside a non-interactable canvas group.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // The tint for the target graphic now.
  Color CurrentTint() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  // What a tap on the button does: calls the listeners when the button can be
  // used. Returns whether it did.
  bool Press();
  void OnPointerClick(PointerEventData& e) override;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  // Shown while the toggle is on (the check mark).
  Handle<GameObject> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

class RectTransform;

// A bar from minValue to maxValue. The value is kept as given, even outside
// the range (the game sets ratios above 1 now and then); the bar shows it
// clamped. Dragging along the bar sets the value from the pointer.
class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  // The fill rectangle whose anchors follow the value, and the optional knob.
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The shown position along the bar, 0 to 1.
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  // Moves the fill and the knob to the value.
  void UpdateVisuals() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void SetFromPointer(Vec2 screen);
  float value_ = 0.0f;
};

}  // namespace engine
