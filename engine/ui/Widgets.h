#pragma once
// Builders for the standard widgets, for panel templates and test scenes.
// Each makes the object (and its parts) under `parent` and returns the main
// component. Sizes and positions are anchored positions in reference pixels,
// anchors and pivot at the centre unless said otherwise.
#include <string>

#include "engine/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class Transform;
class Image;
class Button;
class Slider;
class Toggle;
class ScrollRect;
class RectTransform;

// A canvas root covering the reference screen.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);
// An empty UI object with a rectangle.
RectTransform* CreateUiObject(std::string name, Transform* parent, Vec2 size, Vec2 position = {});
Image* CreateImage(std::string name, Transform* parent, Sprite sprite, Vec2 size, Vec2 position = {},
                   Color color = Color::White());
Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize, Vec2 size,
                 Vec2 position = {}, TextAnchor alignment = TextAnchor::MiddleCenter);
// A button image with a child "Text" label filling it.
Button* CreateButton(std::string name, Transform* parent, Sprite sprite, std::string label, Vec2 size,
                     Vec2 position = {});
// A bar: the slider's own image is the background, child "Fill Area/Fill" the fill.
Slider* CreateSlider(std::string name, Transform* parent, Vec2 size, Vec2 position = {},
                     Color fill = Color{0.30f, 0.80f, 0.35f, 1});
// A box with a child "Checkmark" shown while on.
Toggle* CreateToggle(std::string name, Transform* parent, Vec2 size, Vec2 position = {});
// A clipped viewport with child "Viewport/Content", laid out top to bottom and
// growing with its rows.
ScrollRect* CreateScrollList(std::string name, Transform* parent, Vec2 size, Vec2 position = {},
                             float spacing = 10);

}  // namespace engine
