#pragma once
// Automatic layout of children, and the pass that brings a UI tree up to date
// before it is drawn or hit-tested.
//   VerticalLayoutGroup / HorizontalLayoutGroup: active children in sibling
//     order, top to bottom / left to right, with padding and spacing.
//   GridLayoutGroup: fixed-size cells, row by row from the upper left.
//   ContentSizeFitter: sizes its own rectangle to what its layout group needs
//     (the content of a scroll list grows with its rows).
// A child with a LayoutElement whose ignoreLayout is set is left alone.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class World;
class GameObject;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Places the children now; also done every frame before drawing.
  virtual void Rebuild() = 0;
  // The size the children need (padding included), for ContentSizeFitter.
  virtual Vec2 PreferredSize() const = 0;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // Stretch children across the other axis (a full-width row).
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  void Rebuild() override;
  Vec2 PreferredSize() const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) { childForceExpandHeight = false; }
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) { childForceExpandWidth = false; }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit the width
  void Rebuild() override;
  Vec2 PreferredSize() const override;

 private:
  int Columns() const;
};

class ContentSizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
  void Fit();
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
};

// Syncs rectangles, runs layout groups and size fitters, and moves slider
// fills, for every active UI object of the world (parents before children).
void PrepareUi(World& world);

}  // namespace engine
