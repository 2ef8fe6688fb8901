/*
 * Turns queued input events into state that game code polls. A push posts a closure to the world's
 * main-thread queue; when it runs, the event updates one static state and then goes to the UI
 * event system. Presses and releases are stored as frame numbers, so queries compare them with the
 * current frame and nothing needs clearing when a frame ends. The state outlives a world and keeps
 * old frame numbers until Reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

constexpr int64_t kNever = -1;
// Relies on DownArrow being the last KeyCode; a key added after it would index past the array.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::DownArrow) + 1;

struct KeyState {
  bool held = false;
  int64_t downFrame = kNever;
  int64_t upFrame = kNever;
};

struct State {
  Vec2 pointer;
  Vec2 pointerAtFrameStart;
  int64_t pointerFrame = kNever;  // frame of pointerAtFrameStart
  bool held = false;
  int64_t downFrame = kNever;
  int64_t upFrame = kNever;
  Vec2 scroll;
  int64_t scrollFrame = kNever;
  std::array<KeyState, kKeyCount> keys{};
};

State& S() {
  static State s;
  return s;
}

int64_t Frame() { return Time::frameCount(); }

// Remembers where the pointer was when the current frame began, for touch deltas.
void NotePointerFrame() {
  State& s = S();
  // Only the first pointer event of a frame saves the position, before it is overwritten. Moves
  // from x 100 to 110 and then 130 in one frame give a delta of 30, not 20.
  if (s.pointerFrame != Frame()) {
    s.pointerAtFrameStart = s.pointer;
    s.pointerFrame = Frame();
  }
}

KeyState& Key(KeyCode k) { return S().keys[static_cast<size_t>(k)]; }

}  // namespace

// ---- queue ----------------------------------------------------------------------------

void InputQueue::Push(const InputEvent& event) {
  World* world = World::Current();
  if (!world) return;
  // The event is captured by value because the closure runs after Push has returned. State is
  // applied first, so UI handlers that read Input already see this event.
  world->mainQueue().Post([event] {
    Input::Apply(event);
    EventSystem::Deliver(event);
  });
}

void InputQueue::PointerDown(Vec2 p) { Push({InputEventType::PointerDown, p, {}, KeyCode::None}); }
void InputQueue::PointerMove(Vec2 p) { Push({InputEventType::PointerMove, p, {}, KeyCode::None}); }
void InputQueue::PointerUp(Vec2 p) { Push({InputEventType::PointerUp, p, {}, KeyCode::None}); }
void InputQueue::Tap(Vec2 p) {
  PointerDown(p);
  PointerUp(p);
}
void InputQueue::Wheel(float notches, Vec2 p) { Push({InputEventType::Wheel, p, {0, notches}, KeyCode::None}); }
void InputQueue::KeyPress(KeyCode key) {
  Push({InputEventType::KeyDown, {}, {}, key});
  Push({InputEventType::KeyUp, {}, {}, key});
}

// ---- state ----------------------------------------------------------------------------

void Input::Apply(const InputEvent& e) {
  State& s = S();
  switch (e.type) {
    case InputEventType::PointerDown:
      NotePointerFrame();
      s.pointer = e.position;
      s.held = true;
      s.downFrame = Frame();
      break;
    case InputEventType::PointerMove:
      NotePointerFrame();
      s.pointer = e.position;
      break;
    case InputEventType::PointerUp:
      NotePointerFrame();
      s.pointer = e.position;
      s.held = false;
      s.upFrame = Frame();
      break;
    case InputEventType::Wheel:
      // The first wheel event of a frame drops the old total and later ones add up, so two single
      // notches read as 2.
      if (s.scrollFrame != Frame()) s.scroll = {};
      s.scroll = s.scroll + e.wheel;
      s.scrollFrame = Frame();
      s.pointer = e.position;
      break;
    case InputEventType::KeyDown:
      if (e.key == KeyCode::None) break;
      Key(e.key).held = true;
      Key(e.key).downFrame = Frame();
      break;
    case InputEventType::KeyUp:
      if (e.key == KeyCode::None) break;
      Key(e.key).held = false;
      Key(e.key).upFrame = Frame();
      break;
  }
}

void Input::Reset() { S() = State{}; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().downFrame == Frame(); }
// The frame test keeps a press visible when its release arrives in the same frame, as with Tap,
// where held is already false.
bool Input::GetMouseButton(int button) { return button == 0 && (S().held || S().downFrame == Frame()); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().upFrame == Frame(); }
Vec3 Input::mousePosition() { return {S().pointer.x, S().pointer.y, 0}; }
Vec2 Input::mouseScrollDelta() { return S().scrollFrame == Frame() ? S().scroll : Vec2{}; }

bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && Key(key).downFrame == Frame(); }
bool Input::GetKey(KeyCode key) { return key != KeyCode::None && (Key(key).held || Key(key).downFrame == Frame()); }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && Key(key).upFrame == Frame(); }

int Input::touchCount() {
  if (mouseScrollDelta().y != 0.0f) return 2;
  return GetMouseButton(0) || GetMouseButtonUp(0) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  const State& s = S();
  Touch t;
  t.fingerId = index;
  float notches = mouseScrollDelta().y;
  if (notches != 0.0f) {
    // Two fingers on a horizontal line through the pointer, spreading by the wheel.
    const float half = 200.0f;
    // One notch gives 1 * 40 * 0.5 = 20, so the fingers sit 220 either side of the pointer with
    // deltas of -20 and 20.
    const float move = notches * kPinchPixelsPerNotch * 0.5f;
    float side = index == 0 ? -1.0f : 1.0f;
    t.position = {s.pointer.x + side * (half + move), s.pointer.y};
    t.deltaPosition = {side * move, 0};
    t.phase = TouchPhase::Moved;
    return t;
  }
  t.position = s.pointer;
  // With no pointer event this frame the saved start is stale, so the delta must be zero.
  Vec2 start = s.pointerFrame == Frame() ? s.pointerAtFrameStart : s.pointer;
  t.deltaPosition = s.pointer - start;
  // Tested before the release, so a tap within one frame reports Began.
  if (s.downFrame == Frame()) {
    t.phase = TouchPhase::Began;
  } else if (s.upFrame == Frame()) {
    t.phase = TouchPhase::Ended;
  } else {
    t.phase = (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  return t;
}

}  // namespace engine
