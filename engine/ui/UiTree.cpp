/*
 * Walks the object tree to list UI graphics from back to front. CanvasesInDrawOrder finds and
 * sorts the outermost enabled canvases, then Collect goes depth first through each, narrowing the
 * clip at every mask on the way down. Inactive objects are skipped with their whole subtree.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void FindCanvases(GameObject& o, std::vector<Canvas*>& out) {
  if (!o.activeSelf()) return;
  if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    // The search ends here, so the graphics of a nested canvas are collected with the outer one
    // and not listed twice.
    return;
  }
  for (const auto& child : o.children()) FindCanvases(*child, out);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  // Without overlap the size is clamped to 0: spans 0 to 100 and 150 to 200 give width 0. An empty
  // optional would mean no clip at all.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The clip is passed by value, so a mask affects its own object's graphics and its descendants,
// but not its siblings.
void Collect(GameObject& o, std::optional<Rect> clip, std::vector<UiDrawItem>& out) {
  if (!o.activeSelf()) return;
  if (auto* m = o.GetComponent<RectMask2D>(); m && m->enabled() && RectTransform::Of(o)) {
    clip = Intersect(clip, ScreenBounds(o));
  }
  for (auto* g : o.GetComponents<Graphic>()) {
    if (g->enabled()) out.push_back({g, clip});
  }
  for (const auto& child : o.children()) Collect(*child, clip, out);
}

}  // namespace

Rect ScreenBounds(const GameObject& object) {
  auto* rt = RectTransform::Of(object);
  if (!rt) return {};
  auto c = rt->GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Canvas*> CanvasesInDrawOrder(World& world) {
  std::vector<Canvas*> out;
  for (GameObject* root : world.RootObjects()) FindCanvases(*root, out);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<UiDrawItem> CollectUiGraphics(World& world) {
  std::vector<UiDrawItem> out;
  for (Canvas* c : CanvasesInDrawOrder(world)) Collect(c->gameObject(), std::nullopt, out);
  return out;
}

}  // namespace engine
