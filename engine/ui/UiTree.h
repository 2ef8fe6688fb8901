#pragma once
// The order in which UI is drawn and hit-tested: canvases by sortingOrder
// (ties in tree order), and inside each canvas every active graphic in
// depth-first sibling order, so a later sibling covers an earlier one.
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class Graphic;
class Canvas;
class GameObject;

struct UiDrawItem {
  Graphic* graphic = nullptr;
  std::optional<Rect> clip;  // screen-space clip of enclosing RectMask2D objects
};

// Top-level canvases of the world in draw order.
std::vector<Canvas*> CanvasesInDrawOrder(World& world);
// Every graphic that is drawn this frame, back to front. Valid until the tree changes.
std::vector<UiDrawItem> CollectUiGraphics(World& world);
// Axis-aligned screen bounds of a rectangle's corners.
Rect ScreenBounds(const GameObject& object);

}  // namespace engine
