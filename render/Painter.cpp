// Sections: set-up and mapping; filled polygons; images and placeholders;
// texts; the world through the camera; the frame.
#include "render/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/view/Camera.h"
#include "engine/view/Renderers.h"
#include "render/FontLibrary.h"
#include "render/TextPainter.h"
#include "render/TextureCache.h"

namespace render {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// Placeholders larger than this (reference pixels) are drawn as panels.
constexpr float kPanelPlaceholderSize = 260.0f;

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f)); }

// FNV-1a over the bytes of the name. Unsigned overflow wraps by definition, so a name gives the
// same value in each run and its placeholder keeps its colour and shape.
uint32_t HashName(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Takes the hue in degrees from 0 up to 360, with s and v from 0 to 1. For hue 90, s 0.55 and v
// 0.85: c is 0.4675, x is half of that, m is 0.3825 and the sector is 1, which gives about (0.62,
// 0.85, 0.38).
Color FromHsv(float h, float s, float v) {
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  int sector = static_cast<int>(h / 60.0f) % 6;
  switch (sector) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

// Channel by channel tint. FromHsv returns alpha 1, so the tint's alpha passes through unchanged.
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The label of a placeholder: the last part of the sprite's path, shortened.
std::string ShortLabel(const std::string& name, size_t longest) {
  // A name without a slash is used whole.
  std::string last = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  // The full stop counts towards the limit: with longest 10, "Explosion_Big" becomes "Explosion.".
  if (last.size() > longest) last = last.substr(0, longest - 1) + ".";
  return last;
}

// Fractions (fx, fy) of a rectangle, as a triangle fan, covering the filled part.
std::vector<Vec2> FillFan(const engine::Image& img) {
  float f = img.type == engine::ImageType::Filled ? img.fillAmount() : 1.0f;
  // Anything that is not a partial fill covers the whole rectangle. A fill of zero returns no
  // points, which Fan then ignores.
  if (f >= 1.0f || img.type != engine::ImageType::Filled) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (f <= 0.0f) return {};
  switch (img.fillMethod) {
    case engine::FillMethod::Horizontal:
      // Origin 1 grows from the far side: at f = 0.25 the strip runs from x 0.75 to 1, otherwise
      // from 0 to 0.25. The vertical case does the same from the top.
      if (img.fillOrigin == 1) return {{1 - f, 0}, {1 - f, 1}, {1, 1}, {1, 0}};
      return {{0, 0}, {0, 1}, {f, 1}, {f, 0}};
    case engine::FillMethod::Vertical:
      if (img.fillOrigin == 1) return {{0, 1 - f}, {0, 1}, {1, 1}, {1, 1 - f}};
      return {{0, 0}, {0, f}, {1, f}, {1, 0}};
    case engine::FillMethod::Radial360: {
      // Start angles for origins 0 to 3: bottom, right, top, left. Angles run counter-clockwise
      // because y points up here, so a clockwise fill needs a negative sweep.
      static constexpr float kStart[4] = {-90, 0, 90, 180};
      float start = kStart[std::clamp(img.fillOrigin, 0, 3)] * engine::kDegToRad;
      float sweep = f * 360.0f * engine::kDegToRad * (img.fillClockwise ? -1.0f : 1.0f);
      // One step for every 5 degrees: f = 0.25 gives 18 steps, so 19 rim points after the centre.
      // At least two steps keep a tiny fill a valid fan.
      int steps = std::max(2, static_cast<int>(std::ceil(f * 72)));
      std::vector<Vec2> fan{{0.5f, 0.5f}};
      for (int k = 0; k <= steps; ++k) {
        float a = start + sweep * static_cast<float>(k) / static_cast<float>(steps);
        float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until it meets the edge of the unit square, so the fill covers a
        // rectangle and not a disc. At 0 degrees t is 0.5 and the point is (1, 0.5); at 45 degrees
        // t is about 0.707 and it lands on the corner (1, 1). The larger of the two parts cannot
        // be zero for a unit direction.
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        fan.push_back({0.5f + dx * t, 0.5f + dy * t});
      }
      return fan;
    }
  }
  return {};
}

}  // namespace

// ---- set-up and mapping ----------------------------------------------------------------

Painter::Painter(SDL_Renderer* renderer, int w, int h)
    : renderer_(renderer), fonts_(std::make_unique<FontLibrary>()), cache_(std::make_unique<TextureCache>(renderer)) {
  SetOutputSize(w, h);
  // Geometry without a texture takes its blend mode from the renderer, so translucent
  // placeholders, lines and plain images depend on this setting.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() = default;

// The smaller ratio makes the whole reference screen fit, and the offsets split the rest evenly.
// An output of 1920x1080 gives scale 0.5625, offsetX 656.25 and offsetY 0. Each mapping below uses
// these values, so this must run again when the output changes size.
void Painter::SetOutputSize(int w, int h) {
  width_ = w;
  height_ = h;
  scale_ = std::min(static_cast<float>(w) / engine::kReferenceWidth, static_cast<float>(h) / engine::kReferenceHeight);
  offsetX_ = (static_cast<float>(w) - engine::kReferenceWidth * scale_) / 2;
  offsetY_ = (static_cast<float>(h) - engine::kReferenceHeight * scale_) / 2;
}

// Reference y points up and output y points down, hence the flip. With the 1920x1080 output above,
// the centre (540, 960) maps to (960, 540).
SDL_FPoint Painter::ToPixels(Vec2 s) const {
  return {offsetX_ + s.x * scale_, offsetY_ + (engine::kReferenceHeight - s.y) * scale_};
}

// Exact inverse of ToPixels; keep the two in step. A point on a bar is not clamped and comes out
// beyond the reference screen, for example with a negative x on the left bar.
Vec2 Painter::ToScreen(float px, float py) const {
  return {(px - offsetX_) / scale_, engine::kReferenceHeight - (py - offsetY_) / scale_};
}

void Painter::SetClip(const std::optional<engine::Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // The upper edge in reference space is y + height, which becomes the top of the pixel rectangle.
  // The corner is rounded down and the size up to whole pixels.
  SDL_FPoint a = ToPixels({clip->x, clip->y + clip->height});
  SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
             static_cast<int>(std::ceil(clip->width * scale_)), static_cast<int>(std::ceil(clip->height * scale_))};
  // A clip without area is passed as an empty rectangle, since a null pointer would turn clipping
  // off.
  if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &r);
}

// ---- filled polygons --------------------------------------------------------------------

void Painter::Fan(const std::vector<Vertex>& fan, Color c, SDL_Texture* texture) {
  // The first point is shared by all triangles, so the whole outline has to be visible from it.
  // Fewer than three points or no alpha draws nothing, which lets callers pass an empty fill.
  if (fan.size() < 3 || c.a <= 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(fan.size());
  SDL_Color col{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
  for (const auto& p : fan) v.push_back({ToPixels(p.screen), col, {p.uv.x, p.uv.y}});
  std::vector<int> idx;
  // Four points give the triangles (0, 1, 2) and (0, 2, 3).
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// ---- images and placeholders ------------------------------------------------------------

void Painter::DrawPlaceholder(const std::string& name, const std::vector<Vertex>& quad, Color tint,
                              float labelPixelsPerUnit, float boxWidth, float boxHeight, bool panelLike) {
  // quad: lower-left, upper-left, upper-right, lower-right.
  uint32_t h = HashName(name);
  // Icons get a shape of their own; panels and frames a plain, darker box that
  // stays readable under the texts drawn on it.
  const bool panel = panelLike || boxWidth > kPanelPlaceholderSize || boxHeight > kPanelPlaceholderSize;
  // The hue depends on the name alone, so one sprite looks the same wherever it is missing.
  const float hue = static_cast<float>(h % 360);
  Color base = Mul(panel ? FromHsv(hue, 0.35f, 0.42f) : FromHsv(hue, 0.55f, 0.85f), tint);
  Color edge = Mul(panel ? FromHsv(hue, 0.45f, 0.70f) : FromHsv(hue, 0.65f, 0.45f), tint);
  // Maps fractions of the box to a point by walking along its lower and left edges, so rotated or
  // mirrored quads work too. The upper-right corner is not read: the quad is taken to be a
  // parallelogram.
  auto at = [&](float fx, float fy) {
    Vec2 a = quad[0].screen, b = quad[3].screen, d = quad[1].screen;
    return Vertex{a + (b - a) * fx + (d - a) * fy, {fx, 1 - fy}};
  };
  auto shape = [&](float inset) {
    std::vector<Vertex> fan;
    // Panels are forced to the box. Icons take box, ellipse or diamond from higher bits of the
    // hash than the lowest ones.
    switch (panel ? 0 : (h >> 9) % 3) {
      case 0:
        fan = {at(inset, inset), at(inset, 1 - inset), at(1 - inset, 1 - inset), at(1 - inset, inset)};
        break;
      case 1:
        fan.push_back(at(0.5f, 0.5f));
        // Step 40 repeats the angle of step 0, which closes the ellipse.
        for (int k = 0; k <= 40; ++k) {
          float a = static_cast<float>(k) / 40.0f * 6.2831853f;
          fan.push_back(at(0.5f + (0.5f - inset) * std::cos(a), 0.5f + (0.5f - inset) * std::sin(a)));
        }
        break;
      default:
        fan = {at(0.5f, inset), at(inset, 0.5f), at(0.5f, 1 - inset), at(1 - inset, 0.5f)};
        break;
    }
    return fan;
  };
  // The edge colour fills the full shape first; the base colour drawn over it, slightly smaller,
  // leaves the border showing.
  Fan(shape(0), edge, nullptr);
  if (panel) {
    // A thin frame: inset by a fixed number of reference pixels, not a fraction.
    float ix = boxWidth > 0 ? std::min(0.45f, 4.0f / boxWidth) : 0, iy = boxHeight > 0 ? std::min(0.45f, 4.0f / boxHeight) : 0;
    // A box 400 wide gets ix = 4 / 400 = 0.01. The cap of 0.45 keeps the inner box from turning
    // inside out when a side is shorter than about 9.
    Fan({at(ix, iy), at(ix, 1 - iy), at(1 - ix, 1 - iy), at(1 - ix, iy)}, base, nullptr);
  } else {
    Fan(shape(0.06f), base, nullptr);
  }
  const std::string label = ShortLabel(name, panel ? 28 : 10);
  // The label must fit both the height and the width. A 100x100 icon with ten letters gets min(28,
  // 100 / 10 * 1.5) = 15. Counting at least three letters keeps very short names from growing
  // huge.
  float px = std::min(boxHeight * 0.28f, boxWidth / static_cast<float>(std::max<size_t>(3, label.size())) * 1.5f);
  if (panel) px = std::min(px, 32.0f);
  // Below 7 output pixels the label would be unreadable, so only the shape remains: a size of 15
  // at 0.4 pixels per unit is 6 and is skipped.
  if (px * labelPixelsPerUnit < 7.0f) return;
  TextStyle style;
  style.fontSize = static_cast<int>(px);
  style.alignment = panel ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleCenter;
  style.richText = false;
  style.color = {1, 1, 1, tint.a};
  // Minimum and absolute value keep the box positive when a negative scale has swapped the
  // corners.
  SDL_FPoint ul = ToPixels(quad[1].screen), lr = ToPixels(quad[3].screen);
  SDL_FRect box{std::min(ul.x, lr.x), std::min(ul.y, lr.y), std::fabs(lr.x - ul.x), std::fabs(lr.y - ul.y)};
  if (panel) {
    // DrawText works in output pixels, so the margin is converted too. It takes 8 units on the
    // left and right and 4 above and below.
    const float pad = 8 * labelPixelsPerUnit;
    box = {box.x + pad, box.y + pad * 0.5f, std::max(0.0f, box.w - 2 * pad), std::max(0.0f, box.h - pad)};
    style.color.a *= 0.6f;
  }
  DrawText(renderer_, *fonts_, *cache_, label, style, box, labelPixelsPerUnit);
}

void Painter::DrawImage(const engine::Image& img) {
  auto* rt = img.rectTransform();
  if (!rt) return;
  Color c = img.DrawColor();
  if (c.a <= 0) return;
  engine::Rect r = rt->rect();
  std::optional<CachedTexture> tex;
  if (!img.sprite().empty()) tex = cache_->Sprite(img.sprite().name);
  // Shrinks the longer side and centres the result. A 200x100 texture in a 300x100 rectangle wants
  // ratio 2, so the width becomes 200 and x moves by 50. This has to precede the vertex helper's
  // use, which reads the adjusted r.
  if (tex && img.preserveAspect && tex->width > 0 && tex->height > 0 && r.width > 0 && r.height > 0) {
    float want = static_cast<float>(tex->width) / static_cast<float>(tex->height);
    if (r.width / r.height > want) {
      float w = r.height * want;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float hh = r.width / want;
      r.y += (r.height - hh) * 0.5f;
      r.height = hh;
    }
  }
  const engine::Transform& t = img.transform();
  // Turns a fraction of the rectangle into a reference-screen point through the object's
  // transform. Texture v runs downwards, so it is the reverse of f.y.
  auto vertex = [&](Vec2 f) {
    Vec3 p = t.TransformPoint({r.x + f.x * r.width, r.y + f.y * r.height, 0});
    return Vertex{p.xy(), {f.x, 1 - f.y}};
  };
  // A named sprite without a texture gets the labelled placeholder. An image with no sprite name
  // is no error and is drawn further down as a plain coloured shape.
  if (!img.sprite().empty() && !tex) {
    bool partial = img.type == engine::ImageType::Filled && img.fillAmount() < 1.0f;
    if (!partial) {
      std::vector<Vertex> quad{vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0})};
      Vec3 s = t.lossyScale();
      DrawPlaceholder(img.sprite().name, quad, c, scale_ * std::fabs(s.y), r.width, r.height,
                      img.type == engine::ImageType::Sliced);
      return;
    }
    // A partly filled bar skips the placeholder, which always covers the full rectangle, and uses
    // a flat colour cut by FillFan, so its fill amount can still be seen.
    uint32_t h = HashName(img.sprite().name);
    c = Mul(FromHsv(static_cast<float>(h % 360), 0.55f, 0.85f), c);
  }
  std::vector<Vertex> fan;
  for (Vec2 f : FillFan(img)) fan.push_back(vertex(f));
  Fan(fan, c, tex ? tex->texture : nullptr);
}

// ---- texts ------------------------------------------------------------------------------

namespace {
// Shared by canvas and world texts; DrawWorldText changes wrap and alignment afterwards.
TextStyle StyleOf(const engine::Text& text) {
  TextStyle style;
  style.font = text.font;
  style.fontSize = text.fontSize;
  style.color = text.DrawColor();
  style.alignment = text.alignment;
  style.richText = text.richText;
  style.wrap = text.wrap;
  style.lineSpacing = text.lineSpacing;
  return style;
}
}  // namespace

void Painter::DrawUiText(const engine::Text& text) {
  auto* rt = text.rectTransform();
  if (!rt || text.text.empty()) return;
  TextStyle style = StyleOf(text);
  Vec3 s = text.transform().lossyScale();
  // Output pixels per font-size point. Size 30 at scale 0.5625 and an object scale of 1 comes to
  // 16.875 pixels, which DrawText rounds to 17.
  float unit = scale_ * std::fabs(s.y);
  if (unit <= 0 || std::fabs(s.x) <= 0) return;
  engine::Rect b = engine::ScreenBounds(text.gameObject());
  SDL_FPoint ul = ToPixels({b.x, b.y + b.height});
  SDL_FRect box{ul.x, ul.y, b.width * scale_, b.height * scale_};
  DrawText(renderer_, *fonts_, *cache_, text.text, style, box, unit);
}

// ---- the world through the camera -------------------------------------------------------

namespace {
// World texts (damage numbers) float over the sprites.
constexpr int kWorldTextOrder = 1 << 20;
constexpr float kWorldTextUnits = 0.01f;  // world units per font-size point
}  // namespace

void Painter::DrawWorldText(const engine::Text& text, Vec2 screenCentre, float unitsToScreen) {
  Vec3 s = text.transform().lossyScale();
  // With an orthographic size of 5, one world unit is 1920 / 10 = 192 reference pixels. Font size
  // 30 is then 0.3 world units or 57.6 reference pixels, and 32.4 output pixels at scale 0.5625.
  float unit = kWorldTextUnits * unitsToScreen * scale_ * std::fabs(s.y);
  if (unit <= 0 || s.x == 0.0f) return;
  TextStyle style = StyleOf(text);
  style.wrap = true;  // as a text without a rectangle always has: its box has no width to wrap at
  SDL_FPoint c = ToPixels(screenCentre);
  SDL_FRect box{c.x, c.y, 0, 0};
  if (auto* rt = text.rectTransform()) {
    Vec2 size = rt->size() * unit;
    // Places the box so that its pivot falls on the object's position. The pivot counts from the
    // bottom and pixels from the top, hence 1 - pivot.y: a pivot y of 1 puts the top edge on the
    // point.
    box = {c.x - size.x * rt->pivot.x, c.y - size.y * (1 - rt->pivot.y), size.x, size.y};
  } else {
    // In a box of zero size, centring places the middle of the text on the point. Wrapping has to
    // be off, since a width of 0 would put each word on its own line.
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.wrap = false;
  }
  DrawText(renderer_, *fonts_, *cache_, text.text, style, box, unit);
}

// Works in two passes: visit walks the object tree and queues a draw call for each visible
// component, then the queue is sorted and run. The queued calls hold plain pointers and references
// into the world and camera, so they must not outlive this call.
void Painter::DrawWorldObjects(engine::World& world, const engine::Camera& cam) {
  struct Item {
    int order;
    size_t seq;
    std::function<void()> draw;
  };
  std::vector<Item> items;
  // The orthographic size is half the view height in world units. The lower bound avoids a
  // division by zero.
  float unitsToScreen = engine::kReferenceHeight / (2.0f * std::max(0.0001f, cam.orthographicSize));
  auto toScreen = [&](Vec3 w) { return cam.WorldToScreenPoint(w).xy(); };

  // Draws a polyline as one quad per segment, with width and colour blended by point index, not by
  // distance. With five points and widths from 0.2 to 0, the second segment runs from 0.15 to 0.10
  // world units.
  auto strip = [this, toScreen, unitsToScreen](std::vector<Vec3> pts, float w0, float w1, Color c0, Color c1) {
    if (pts.size() < 2) return;
    const size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
      float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
      Vec2 a = toScreen(pts[i]), b = toScreen(pts[i + 1]);
      Vec2 d = b - a;
      float len = d.Length();
      // Repeated points have no direction, and the normal below would divide by zero.
      if (len <= 0) continue;
      Vec2 nrm{-d.y / len, d.x / len};
      // Half widths, because each edge is moved away from the middle line by this much on either
      // side.
      float ha = engine::Lerp(w0, w1, t0) * unitsToScreen * 0.5f, hb = engine::Lerp(w0, w1, t1) * unitsToScreen * 0.5f;
      auto lerpC = [](Color x, Color y, float t) {
        return Color{engine::Lerp(x.r, y.r, t), engine::Lerp(x.g, y.g, t), engine::Lerp(x.b, y.b, t),
                     engine::Lerp(x.a, y.a, t)};
      };
      Color ca = lerpC(c0, c1, t0), cb = lerpC(c0, c1, t1);
      SDL_Vertex v[4] = {
          {ToPixels(a + nrm * ha), {To8(ca.r), To8(ca.g), To8(ca.b), To8(ca.a)}, {0, 0}},
          {ToPixels(a - nrm * ha), {To8(ca.r), To8(ca.g), To8(ca.b), To8(ca.a)}, {0, 0}},
          {ToPixels(b - nrm * hb), {To8(cb.r), To8(cb.g), To8(cb.b), To8(cb.a)}, {0, 0}},
          {ToPixels(b + nrm * hb), {To8(cb.r), To8(cb.g), To8(cb.b), To8(cb.a)}, {0, 0}},
      };
      int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
      // Only inner points get a joint; the last segment ends square.
      if (i + 2 < n) {
        // A round joint, so bends show no notch.
        std::vector<Vertex> disc{{b, {0, 0}}};
        for (int k = 0; k <= 12; ++k) {
          float angle = static_cast<float>(k) / 12.0f * 6.2831853f;
          disc.push_back({b + Vec2{std::cos(angle), std::sin(angle)} * hb, {0, 0}});
        }
        Fan(disc, cb, nullptr);
      }
    }
  };

  // Returning here skips the children as well, so an inactive object or a canvas hides its whole
  // subtree from this pass. Parents are queued before their children.
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
    if (!o.activeSelf()) return;
    if (o.GetComponent<engine::Canvas>()) return;  // drawn in the UI pass
    for (auto* sr : o.GetComponents<engine::SpriteRenderer>()) {
      if (!sr->enabled() || sr->color.a <= 0) continue;
      items.push_back({sr->sortingOrder, items.size(), [this, sr, toScreen] {
                         const engine::Transform& t = sr->transform();
                         Vec2 size = sr->WorldSize();
                         Vec3 sc = t.lossyScale();
                         // The scale keeps its sign, so a negative one mirrors the sprite.
                         float hw = size.x * sc.x * 0.5f, hh = size.y * sc.y * 0.5f;
                         float a = t.worldRotationZ() * engine::kDegToRad, ca = std::cos(a), sa = std::sin(a);
                         Vec3 c = t.position();
                         auto corner = [&](float fx, float fy) {
                           // Offsets from the centre are rotated in world space before the camera
                           // mapping. With hw 1, hh 0.5 and a 90 degree turn, the upper-right
                           // corner lands at (c.x - 0.5, c.y + 1).
                           float lx = (fx * 2 - 1) * hw, ly = (fy * 2 - 1) * hh;
                           Vec3 w{c.x + lx * ca - ly * sa, c.y + lx * sa + ly * ca, c.z};
                           // Flipping swaps only the texture coordinates; the corners stay where
                           // they are.
                           float u = sr->flipX ? 1 - fx : fx, v = sr->flipY ? fy : 1 - fy;
                           return Vertex{toScreen(w), {u, v}};
                         };
                         std::vector<Vertex> quad{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
                         auto tex = sr->sprite.empty() ? std::nullopt : cache_->Sprite(sr->sprite.name);
                         if (!sr->sprite.empty() && !tex) {
                           // Edge lengths on the reference screen do not change with rotation,
                           // unlike a bounding box. They are already in reference pixels, so
                           // scale_ alone converts the label size.
                           float boxW = (quad[3].screen - quad[0].screen).Length();
                           float boxH = (quad[1].screen - quad[0].screen).Length();
                           DrawPlaceholder(sr->sprite.name, quad, sr->color, scale_, boxW, boxH, false);
                         } else {
                           Fan(quad, sr->color, tex ? tex->texture : nullptr);
                         }
                       }});
    }
    for (auto* lr : o.GetComponents<engine::LineRenderer>()) {
      if (!lr->enabled()) continue;
      items.push_back({lr->sortingOrder, items.size(), [lr, strip] {
                         auto pts = lr->WorldPositions();
                         // Repeating the first point adds the closing segment; with two points it
                         // would only retrace the line.
                         if (lr->loop && pts.size() > 2) pts.push_back(pts.front());
                         strip(pts, lr->startWidth, lr->endWidth, lr->startColor, lr->endColor);
                       }});
    }
    for (auto* tr : o.GetComponents<engine::TrailRenderer>()) {
      if (!tr->enabled()) continue;
      items.push_back({tr->sortingOrder, items.size(), [tr, strip] {
                         auto pts = tr->WorldPositions();
                         std::reverse(pts.begin(), pts.end());  // the head is the wide end
                         strip(pts, tr->startWidth, tr->endWidth, tr->startColor, tr->endColor);
                       }});
    }
    for (auto* text : o.GetComponents<engine::Text>()) {
      if (!text->enabled() || text->text.empty()) continue;
      // The fixed high order places texts after sprites, lines and trails of any lower sorting
      // order.
      items.push_back({kWorldTextOrder, items.size(), [this, text, toScreen, unitsToScreen] {
                         DrawWorldText(*text, toScreen(text->transform().position()), unitsToScreen);
                       }});
    }
    for (const auto& child : o.children()) visit(*child);
  };
  for (engine::GameObject* root : world.RootObjects()) visit(*root);
  // Stability matters: items of equal order keep the order of the walk, so a child covers its
  // parent. Orders 0, 5, 0 are drawn as first, third, second.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (auto& it : items) it.draw();
}

// ---- the frame --------------------------------------------------------------------------

void Painter::DrawFrame(engine::World& world) {
  // A clip left on the renderer would cut the background and the world pass.
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Black goes over the whole output first; the background colour then fills just the reference
  // area, which leaves the bars black.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  engine::PrepareUi(world);
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera the frame gets a dark grey background and no world pass, but the
  // canvases are still drawn.
  Color bg = cam ? cam->backgroundColor : Color{0.08f, 0.08f, 0.10f, 1};
  SDL_SetRenderDrawColor(renderer_, To8(bg.r), To8(bg.g), To8(bg.b), 255);
  SDL_FRect canvas{offsetX_, offsetY_, engine::kReferenceWidth * scale_, engine::kReferenceHeight * scale_};
  SDL_RenderFillRectF(renderer_, &canvas);
  if (cam) DrawWorldObjects(world, *cam);
  for (const auto& item : engine::CollectUiGraphics(world)) {
    // Set for each item, also when it has no clip, so that the previous item's clip does not carry
    // over.
    SetClip(item.clip);
    if (auto* img = dynamic_cast<const engine::Image*>(item.graphic)) {
      DrawImage(*img);
    } else if (auto* txt = dynamic_cast<const engine::Text*>(item.graphic)) {
      DrawUiText(*txt);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Comes after the last draw, because the textures obtained from the cache are in use until then.
  cache_->EndFrame();
}

}  // namespace render
