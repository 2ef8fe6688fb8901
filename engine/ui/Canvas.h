#pragma once
// UI roots and the components that act on a whole UI subtree.
//   Canvas       marks the root of a UI tree drawn over the world; canvases
//                draw in sortingOrder (ties: creation order), each tree in
//                sibling order (a later sibling is drawn on top). A canvas
//                inside another one is drawn as part of the outer one.
//   CanvasGroup  multiplies the alpha of its subtree; blocksRaycasts false
//                lets taps pass through it; interactable false disables its
//                buttons, sliders and toggles.
//   RectMask2D   clips drawing and taps of its subtree to its own rectangle
//                (the viewport of a scroll list).
#include "engine/Component.h"

namespace engine {

class GameObject;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

class RectMask2D : public Component {};

// Helpers that walk the parent chain of an object.
float GroupAlpha(const GameObject& object);
bool GroupsBlockRaycasts(const GameObject& object);
bool GroupsInteractable(const GameObject& object);

}  // namespace engine
