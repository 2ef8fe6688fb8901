#pragma once
// Things drawn on a canvas: the base Graphic (colour, tap target) and Image.
// An Image without a sprite draws a plain rectangle in its colour.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // False: taps pass through this graphic to whatever lies below.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The colour as drawn: own colour, the tint of a pressed or disabled button
  // on the same object, and the alpha of every enclosing canvas group.
  Color DrawColor() const;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
  // 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

 private:
  Sprite sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
