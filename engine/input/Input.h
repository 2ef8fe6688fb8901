#pragma once
// Player input as the game reads it: the primary pointer (mouse button 0, which
// stands in for a finger), touches, the mouse wheel, and keys such as Escape
// (the device's back key).
//
// Input arrives through InputQueue (below) from whatever feeds it: the SDL
// window, the script driver or a test. Queued events are delivered at the start
// of the next frame, before any Start or Update, so every component of that
// frame sees the same state. "Down" and "Up" are true for exactly the frame in
// which the event was delivered.
//
// Positions are screen points of the 1080x1920 reference screen: x to the
// right, y upwards, (0, 0) the lower-left corner.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };

enum class InputEventType { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vec2 position;     // pointer events: where the pointer is
  Vec2 wheel;        // Wheel: scroll amount in notches (y > 0: away from the player)
  KeyCode key = KeyCode::None;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Stationary;
};

// The only way input enters the engine. Safe to call between frames from the
// main thread; events pushed while no world exists are dropped.
class InputQueue {
 public:
  static void Push(const InputEvent& event);
  static void PointerDown(Vec2 position);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position);
  static void Tap(Vec2 position);  // down and up in one frame
  static void Wheel(float notches, Vec2 position);
  static void KeyPress(KeyCode key);  // down and up in one frame
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();
  static Vec2 mouseScrollDelta();  // notches this frame

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Touch 0 is the primary pointer while it is pressed. A wheel notch shows up,
  // for the frame it arrives in, as a two-finger pinch around the pointer: the
  // fingers move apart by kPinchPixelsPerNotch per notch away from the player
  // (spreading the fingers: zoom in) and together for notches towards them.
  static int touchCount();
  static Touch GetTouch(int index);
  static constexpr float kPinchPixelsPerNotch = 40.0f;

  // Applies one event to the state; the input queue calls it at frame start.
  static void Apply(const InputEvent& event);
  // Forgets every pressed button and key (a new world, a lost window focus).
  static void Reset();
};

}  // namespace engine
