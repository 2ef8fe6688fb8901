/*
 * Turns input events into pointer callbacks on the UI objects of the current world. Deliver brings
 * the layout up to date where a ray cast will follow, then hands the event to Down, MoveTo, Up or
 * Scroll, which find the target under the pointer and walk up its parents to an object with a
 * fitting handler. One shared state carries the press, the drag, the hovered chain and the
 * selection from one event to the next. It keeps objects as handles and resolves them when needed,
 * and it starts afresh when the current world changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

struct State {
  const World* world = nullptr;
  PointerEventData data;
  bool pressed = false;
  std::vector<Handle<GameObject>> hovered;
  Handle<GameObject> selected;
};

// The state is reached through this function, so a change of world drops the old presses, hovers
// and selection before the next use.
State& S() {
  static State s;
  if (s.world != World::Current()) {
    s = State{};
    s.world = World::Current();
  }
  return s;
}

// Handler interfaces are not components themselves, hence the dynamic_cast. An inactive object or
// a disabled component gives no handler, so HandlerAbove goes on to the parent. The list is
// complete before a callback runs, so the loop in Execute does not walk the component list itself.
template <class T>
std::vector<T*> HandlersOn(GameObject* o) {
  std::vector<T*> out;
  if (!o || !o->activeInHierarchy()) return out;
  for (const auto& c : o->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<T*>(c.get())) out.push_back(h);
  }
  return out;
}

template <class T>
GameObject* HandlerAbove(GameObject* start) {
  for (GameObject* o = start; o; o = o->parentObject()) {
    if (!HandlersOn<T>(o).empty()) return o;
  }
  return nullptr;
}

template <class T, class F>
void Execute(GameObject* o, F&& call) {
  for (T* h : HandlersOn<T>(o)) call(*h);
}

// Compares the chain from the target up to its root with the previous chain, so an object is told
// only when it joins or leaves. Going from one button to its sibling exits the first and enters
// the second, while their common panel hears nothing. Exits come before enters, and a null target
// exits the whole old chain.
void UpdateHover(State& s, GameObject* target) {
  std::vector<GameObject*> now;
  for (GameObject* o = target; o; o = o->parentObject()) now.push_back(o);
  std::vector<Handle<GameObject>> old = std::move(s.hovered);
  s.hovered.clear();
  for (auto& h : old) {
    GameObject* o = h.Get();
    if (o && std::find(now.begin(), now.end(), o) == now.end()) {
      Execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.OnPointerExit(s.data); });
    }
  }
  for (GameObject* o : now) {
    bool was = std::any_of(old.begin(), old.end(), [&](const Handle<GameObject>& h) { return h.Get() == o; });
    if (!was) Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.OnPointerEnter(s.data); });
    s.hovered.push_back(o->handle());
  }
  s.data.pointerEnter = target ? target->handle() : Handle<GameObject>();
}

void ExitAll(State& s) {
  auto old = std::move(s.hovered);
  s.hovered.clear();
  for (auto& h : old) {
    if (GameObject* o = h.Get()) Execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.OnPointerExit(s.data); });
  }
  s.data.pointerEnter.Reset();
}

void MoveTo(State& s, Vec2 p) {
  s.data.delta = p - s.data.position;
  s.data.position = p;
  // Position and delta are tracked without a press too, but hover and drag need one, as with a
  // finger that is not touching.
  if (!s.pressed) return;
  UpdateHover(s, EventSystem::RaycastTop(p));
  GameObject* drag = s.data.pointerDrag.Get();
  // The distance is taken from the press point, not from the last move, so a slow drag adds up: a
  // pointer now (6, 8) away from the press is exactly 10 away and begins the drag.
  if (drag && !s.data.dragging && (p - s.data.pressPosition).Length() >= EventSystem::kDragThreshold) {
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(s.data); });
    s.data.dragging = true;
    GameObject* press = s.data.pointerPress.Get();
    // When the drag object took the press itself, it keeps it and can still be clicked on release.
    // Another object gets its PointerUp here, and the cleared handle keeps Up from sending a
    // second one.
    if (press && press != drag) {
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
      s.data.eligibleForClick = false;
      s.data.pointerPress.Reset();
    }
  }
  // The move that begins a drag also sends the first OnDrag, with the delta of that move alone.
  if (s.data.dragging && drag && s.data.delta.Length() > 0) {
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(s.data); });
  }
}

void Down(State& s, Vec2 p) {
  // Leftovers of an earlier press are wiped here. The selection lives outside this data and is
  // decided separately below.
  s.data = PointerEventData{};
  s.data.position = p;
  s.data.pressPosition = p;
  s.pressed = true;
  GameObject* target = EventSystem::RaycastTop(p);
  UpdateHover(s, target);
  if (!target) {
    s.selected.Reset();
    return;
  }
  GameObject* press = nullptr;
  // The walk stops at the first object with a PointerDown handler, and its handlers all get the
  // event. pointerPress is stored after this loop, so it is still empty during these callbacks.
  for (GameObject* o = target; o && !press; o = o->parentObject()) {
    auto hs = HandlersOn<PointerDownHandler>(o);
    if (hs.empty()) continue;
    press = o;
    for (auto* h : hs) h->OnPointerDown(s.data);
  }
  // An object that handles clicks but not PointerDown must still become the press, because Up
  // compares the press with the click target.
  if (!press) press = HandlerAbove<PointerClickHandler>(target);
  s.data.pointerPress = press ? press->handle() : Handle<GameObject>();
  s.data.eligibleForClick = press != nullptr;
  // The selection follows the nearest Selectable, whichever object took the press. Pressing a
  // graphic with none above it clears the selection.
  GameObject* selectable = HandlerAbove<Selectable>(target);
  s.selected = selectable ? selectable->handle() : Handle<GameObject>();
  GameObject* drag = HandlerAbove<DragHandler>(target);
  s.data.pointerDrag = drag ? drag->handle() : Handle<GameObject>();
}

void Up(State& s, Vec2 p) {
  if (!s.pressed) return;
  // A release at a new point first counts as a move, so hover and drag reach the final position.
  // This may itself begin a drag and cancel the press.
  if (p != s.data.position) MoveTo(s, p);
  GameObject* target = EventSystem::RaycastTop(p);
  GameObject* press = s.data.pointerPress.Get();
  if (press) Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
  GameObject* clickTarget = HandlerAbove<PointerClickHandler>(target);
  // The nearest click handler under the release point must be the very object that took the press.
  // If a child took PointerDown and only its parent handles clicks, neither is clicked.
  if (press && press == clickTarget && s.data.eligibleForClick) {
    Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
  }
  GameObject* drag = s.data.pointerDrag.Get();
  if (drag && s.data.dragging) Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(s.data); });
  s.pressed = false;
  s.data.dragging = false;
  s.data.eligibleForClick = false;
  s.data.pointerPress.Reset();
  s.data.pointerDrag.Reset();
  ExitAll(s);
}

void Scroll(State& s, Vec2 p, Vec2 notches) {
  s.data.position = p;
  s.data.scrollDelta = notches;
  GameObject* target = EventSystem::RaycastTop(p);
  if (GameObject* o = HandlerAbove<ScrollHandler>(target)) {
    Execute<ScrollHandler>(o, [&](ScrollHandler& h) { h.OnScroll(s.data); });
  }
  // Cleared after delivery, so that later pointer events do not carry old wheel notches.
  s.data.scrollDelta = {};
}

}  // namespace

void EventSystem::Deliver(const InputEvent& e) {
  World* world = World::Current();
  if (!world) return;
  State& s = S();
  switch (e.type) {
    case InputEventType::PointerDown:
      PrepareUi(*world);
      Down(s, e.position);
      break;
    case InputEventType::PointerMove:
      // Without a press MoveTo casts no ray, so the layout pass is skipped for plain mouse
      // movement.
      if (s.pressed) PrepareUi(*world);
      MoveTo(s, e.position);
      break;
    case InputEventType::PointerUp:
      PrepareUi(*world);
      Up(s, e.position);
      break;
    case InputEventType::Wheel:
      PrepareUi(*world);
      Scroll(s, e.position, e.wheel);
      break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      break;
  }
}

// The items come in drawing order, so walking them backwards gives the topmost first. An object
// with several graphics is listed once, at the place of its topmost hit. Rectangles are tested as
// they stand, which is why Deliver and IsPointerOverGameObject run PrepareUi beforehand.
std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<GameObject*> hits;
  World* world = World::Current();
  if (!world) return hits;
  auto items = CollectUiGraphics(*world);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    auto* rt = g->rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screen)) continue;
    if (!GroupsBlockRaycasts(g->gameObject())) continue;
    GameObject* o = &g->gameObject();
    if (std::find(hits.begin(), hits.end(), o) == hits.end()) hits.push_back(o);
  }
  return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
  World* world = World::Current();
  if (!world) return false;
  PrepareUi(*world);
  return RaycastTop(Input::mousePosition().xy()) != nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.Get(); }
void EventSystem::SetSelectedGameObject(GameObject* o) { S().selected = o ? o->handle() : Handle<GameObject>(); }
void EventSystem::Reset() {
  S() = State{};
  S().world = World::Current();
}

}  // namespace engine
