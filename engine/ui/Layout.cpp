/*
 * Brings the UI rectangles up to date in one walk from the roots down. Each active object is
 * synced, fitted to its children and has them placed before the walk enters those children,
 * because their sizes and positions may depend on its own. Layout groups measure and place the
 * same filtered list of children, so the size they ask for matches the placement. Placing
 * overwrites a child's anchors, size and position, so values set by hand on a laid-out child last
 * only until the next pass.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A child left out here takes up neither a cell nor spacing. The child's own active flag is
// tested, so the result does not depend on whether the parents are active.
std::vector<RectTransform*> LaidOutChildren(const GameObject& parent) {
  std::vector<RectTransform*> out;
  for (const auto& c : parent.children()) {
    if (!c->activeSelf()) continue;
    auto* rt = RectTransform::Of(*c);
    if (!rt) continue;
    if (auto* le = c->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

// The result is the share of free space that goes to the left of the content: 0, a half or all of
// it.
float AlignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}
// Counted from the top because Place measures y downwards, so the upper anchors give 0.
float AlignYFromTop(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

// Places a child so that its rectangle's upper-left corner is at (x, -y) from
// the parent's upper-left corner, with size (w, h).
void Place(RectTransform& child, float x, float y, float w, float h) {
  // With both anchors on the parent's upper-left corner, the size delta is the full size and the
  // anchored position is measured from that corner.
  child.anchorMin = {0, 1};
  child.anchorMax = {0, 1};
  child.SetSizeDelta({w, h});
  // The anchored position is where the pivot goes, so the pivot's distance from the child's
  // upper-left corner is added: x = 10, w = 200 and pivot.x = 0.5 give 110. The y value is negated
  // because y points up in the parent.
  child.SetAnchoredPosition({x + w * child.pivot.x, -(y + h * (1 - child.pivot.y))});
}

}  // namespace

// ---- linear ---------------------------------------------------------------------------

Vec2 LinearLayoutGroup::PreferredSize() const {
  // Lengths add up along the main axis with spacing between neighbours, and the largest child
  // counts across it. Heights 100, 50 and 50 with spacing 10 and padding 5 above and below need
  // 220 + 10 = 230.
  auto kids = LaidOutChildren(gameObject());
  float along = 0, across = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = kids[i]->size();
    along += (vertical_ ? s.y : s.x) + (i ? spacing : 0);
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void LinearLayoutGroup::Rebuild() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  Vec2 area = self->size();
  float innerW = area.x - padding.left - padding.right;
  float innerH = area.y - padding.top - padding.bottom;
  auto kids = LaidOutChildren(gameObject());
  Vec2 need = PreferredSize();
  // PreferredSize includes the padding, so it is compared with the full area, not the inner one.
  // Negative slack counts as zero below, so children that do not fit start at the padding edge and
  // run over the far side.
  float slack = vertical_ ? (area.y - need.y) : (area.x - need.x);
  float along = (vertical_ ? AlignYFromTop(childAlignment) : AlignX(childAlignment)) * std::max(0.0f, slack);
  for (auto* k : kids) {
    // The size is read before Place replaces the anchors. A child that was stretched along the
    // main axis thus keeps its present length as a fixed size.
    Vec2 s = k->size();
    if (vertical_) {
      float w = childForceExpandWidth ? innerW : s.x;
      float x = padding.left + (innerW - w) * AlignX(childAlignment);
      Place(*k, x, padding.top + along, w, s.y);
      along += s.y + spacing;
    } else {
      float h = childForceExpandHeight ? innerH : s.y;
      float y = padding.top + (innerH - h) * AlignYFromTop(childAlignment);
      Place(*k, padding.left + along, y, s.x, h);
      along += s.x + spacing;
    }
  }
}

// ---- grid -----------------------------------------------------------------------------

int GridLayoutGroup::Columns() const {
  if (columns > 0) return columns;
  auto* self = GetComponent<RectTransform>();
  float w = self ? self->size().x - padding.left - padding.right : cellSize.x;
  // n cells have only n - 1 gaps, so one gap is added to the width before dividing. Width 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The minimum of 1 keeps the divisions
  // by the column count valid when not even one cell fits.
  int n = static_cast<int>((w + spacing.x) / (cellSize.x + spacing.x));
  return std::max(1, n);
}

Vec2 GridLayoutGroup::PreferredSize() const {
  auto kids = LaidOutChildren(gameObject());
  int cols = Columns();
  int n = static_cast<int>(kids.size());
  // Rounds up, so 7 children in 3 columns give 9 / 3 = 3 rows. With no children, both counts are 0
  // and only the padding remains.
  int rows = (n + cols - 1) / cols;
  int usedCols = std::min(n, cols);
  float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
  float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Rebuild() {
  auto kids = LaidOutChildren(gameObject());
  int cols = Columns();
  for (size_t i = 0; i < kids.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Place(*kids[i], padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y),
          cellSize.x, cellSize.y);
  }
}

// ---- fitter ---------------------------------------------------------------------------

void ContentSizeFitter::Fit() {
  auto* self = GetComponent<RectTransform>();
  auto* group = GetComponent<LayoutGroup>();
  if (!self || !group) return;
  Vec2 need = group->PreferredSize();
  if (fitWidth) self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, need.x);
  if (fitHeight) self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, need.y);
}

// ---- the pass -------------------------------------------------------------------------

namespace {
// Runs `fn` on each component of type T, in order, without building a list:
// this pass visits every object of every frame.
template <class T, class F>
void EachOf(const GameObject& o, F&& fn) {
  for (const auto& c : o.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) fn(*t);
  }
}

void PrepareTree(GameObject& o) {
  // An inactive object ends the walk for its whole subtree, whose rectangles stay as they were.
  if (!o.activeSelf()) return;
  if (auto* rt = RectTransform::Of(o)) rt->Sync();
  // Fitting comes before placing because Rebuild reads this rectangle's size for alignment and
  // stretching.
  EachOf<ContentSizeFitter>(o, [](ContentSizeFitter& f) {
    if (f.enabled()) f.Fit();
  });
  EachOf<LayoutGroup>(o, [](LayoutGroup& g) {
    if (g.enabled()) g.Rebuild();
  });
  EachOf<Slider>(o, [](Slider& s) { s.UpdateVisuals(); });
  EachOf<ScrollRect>(o, [](ScrollRect& s) {
    if (s.enabled()) s.ClampContent();
  });
  for (const auto& c : o.children()) PrepareTree(*c);
}
}  // namespace

void PrepareUi(World& world) {
  for (GameObject* root : world.RootObjects()) PrepareTree(*root);
}

}  // namespace engine
