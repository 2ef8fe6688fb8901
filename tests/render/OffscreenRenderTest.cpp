/*
 * Renders whole worlds into memory and judges the result by sampling pixels, since exact glyph
 * shapes may vary. Layout uses 1080 by 1920 units with y upwards, while pixels count down from the
 * top and scale with the output size. Each test builds its objects first, then checks that the
 * renderer is ok, renders and reads. Solid shapes are compared by colour and text by how many
 * pixels differ from the background. The later suites cover fonts per language, radial fill and
 * text alignment.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Paths.h"
#include "engine/ui/Text.h"
#include "engine/view/Camera.h"
#include "engine/view/Renderers.h"
#include "render/Offscreen.h"
#include "tests/render/UiFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;

// Compares each colour channel on its own and ignores alpha. The default tolerance of 0.02 is
// about 5 steps out of 255, enough for rounding to bytes.
bool Near(Color a, Color b, float tol = 0.02f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// Counts output pixels inside [x0,x1)x[y0,y1) that differ from `background`.
int Inked(const render::OffscreenRenderer& r, int x0, int y0, int x1, int y1, Color background) {
  // Pixels are dereferenced without a check, so the rectangle must lie inside the output.
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The wider tolerance of 0.1 leaves out faint smoothed edges, so a count means visible ink.
      if (!Near(*r.Pixel(x, y), background, 0.1f)) ++n;
    }
  }
  return n;
}

class OffscreenRender : public UiFixture {};

TEST_F(OffscreenRender, DrawsImagesAndTextAtTheOutputScale) {
  const Color bg{0, 0, 0.5f, 1};
  auto* back = engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, bg);
  (void)back;
  // A red square in the lower-left quarter and a half-filled green bar.
  engine::CreateImage("Red", root(), {}, {200, 200}, {-340, -760}, Color{1, 0, 0, 1});
  auto* bar = engine::CreateImage("Bar", root(), {}, {400, 100}, {0, 400}, Color{0, 1, 0, 1});
  // Fill settings matter only for the Filled type. At 0.5 the horizontal fill covers the left
  // half, and the background shows through the rest.
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  auto* text = engine::CreateText("Label", root(), "Hello 안녕 こんにちは", 60, {800, 100}, {0, -200});
  text->color = Color::White();

  // Half the layout size, so a layout point maps to x / 2 and (1920 - y) / 2. The bar's centre at
  // (540, 1360) lands on pixel (270, 280).
  render::OffscreenRenderer r(540, 960);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  EXPECT_EQ(r.width(), 540);
  EXPECT_EQ(r.height(), 960);
  // Red: screen (100..300, 60..260) -> pixels x 50..150, y 830..930.
  EXPECT_TRUE(Near(*r.Pixel(100, 880), Color{1, 0, 0, 1}));
  EXPECT_TRUE(Near(*r.Pixel(20, 880), bg));
  // Bar: screen x 340..740, y 1310..1410, filled left half -> pixels x 170..270 green, 270..370 not.
  EXPECT_TRUE(Near(*r.Pixel(220, 300), Color{0, 1, 0, 1}));
  EXPECT_TRUE(Near(*r.Pixel(320, 300), bg));
  // Text: screen box x 140..940, y 710..810 -> pixels x 70..470, y 575..625.
  EXPECT_GT(Inked(r, 70, 575, 470, 625, bg), 500) << "the label's glyphs are drawn";
  EXPECT_EQ(Inked(r, 70, 500, 470, 560, bg), 0);
  // Valid columns are 0 to 539, so 540 is just outside and gives no value.
  EXPECT_FALSE(r.Pixel(540, 0).has_value());
}

// Two white squares cover the centre, one inactive and one faded by its group. If either were
// drawn, the centre pixel would not be black.
TEST_F(OffscreenRender, HiddenAndTransparentThingsAreNotDrawn) {
  engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, Color::Black());
  auto* a = engine::CreateImage("Hidden", root(), {}, {400, 400}, {}, Color{1, 1, 1, 1});
  a->gameObject().SetActive(false);
  auto* b = engine::CreateImage("Faded", root(), {}, {400, 400}, {}, Color{1, 1, 1, 1});
  b->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0;
  // At a tenth of the layout size the squares would still be 40 pixels wide around the sampled
  // point.
  render::OffscreenRenderer r(108, 192);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  EXPECT_TRUE(Near(*r.Pixel(54, 96), Color::Black()));
}

TEST_F(OffscreenRender, SpritesComeFromDataFilesElseFromAPlaceholder) {
  testing_support::TempDir data("idle-sprites");
  std::filesystem::create_directories(data.path() / "Item");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 200, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, (data.path() / "Item" / "Gold.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  // Set before the images are made, because SetNativeSize below needs the real file to learn its
  // size.
  engine::Paths::SetDataDir(data.path());

  engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, Color::Black());
  auto* gold = engine::CreateImage("Gold", root(), "Item/Gold", {10, 10}, {-300, 0});
  // Replaces the 10 by 10 given at creation with the picture's own 64 by 32. The size is then
  // enlarged so the sample point lies well inside the sprite.
  gold->SetNativeSize();
  EXPECT_EQ(gold->rectTransform()->size(), (engine::Vec2{64, 32}));
  gold->rectTransform()->SetSizeDelta({200, 200});
  engine::CreateImage("Missing", root(), "Item/Nothing", {200, 200}, {300, 0});

  render::OffscreenRenderer r(1080, 1920);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  // The sprite is centred at x 540 - 300 = 240. With no tint given, the file's colour must come
  // through unchanged.
  EXPECT_TRUE(Near(*r.Pixel(240, 960), Color{1, 200 / 255.0f, 0, 1}));
  // The missing sprite covers x 740 to 940, and the counted area is 200 by 180, or 36000 pixels.
  // Asking for 15000 demands a solid shape without fixing what it looks like.
  EXPECT_GT(Inked(r, 740, 870, 940, 1050, Color::Black()), 15000) << "a placeholder shape fills the missing sprite";
}

// World objects go through the camera instead of a canvas. Two units map to 384 pixels, so one
// unit is 192 and the block covers x 828 to 1020, leaving the centre black.
TEST_F(OffscreenRender, WorldSpritesShowThroughTheCamera) {
  auto* camObj = engine::NewObject("Main Camera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->backgroundColor = Color::Black();
  auto* o = engine::NewObject("Block");
  o->transform().localPosition = {2, 0, 0};  // 2 units right: 384 reference pixels
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->color = Color{0, 0, 1, 1};  // no sprite: a plain unit square
  render::OffscreenRenderer r(1080, 1920);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  EXPECT_TRUE(Near(*r.Pixel(540 + 384, 960), Color{0, 0, 1, 1}));
  EXPECT_TRUE(Near(*r.Pixel(540, 960), Color::Black()));

  // A damage number: world-space text centred on its object, 2 units left.
  auto* number = engine::NewObject("Damage");
  number->transform().localPosition = {-2, 0, 0};
  auto* t = number->AddComponent<engine::Text>();
  t->text = "1.5A";
  t->fontSize = 50;
  // The same renderer is used again, so the second image must include the text added since the
  // first.
  r.Render(world.world());
  // The text is centred at x 540 - 384 = 156, and the box reaches 60 pixels to each side and 40 up
  // and down. The check below takes a band 120 to 200 pixels higher, which stays empty if the text
  // is placed and sized properly.
  EXPECT_GT(Inked(r, 540 - 384 - 60, 960 - 40, 540 - 384 + 60, 960 + 40, Color::Black()), 500);
  EXPECT_EQ(Inked(r, 540 - 384 - 60, 960 - 200, 540 - 384 + 60, 960 - 120, Color::Black()), 0);
}

TEST_F(OffscreenRender, ScreenshotWritesAPng) {
  testing_support::TempDir out("idle-shot");
  engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, Color{1, 1, 1, 1});
  // The sub folder does not exist yet, so saving has to create it.
  auto file = (out.path() / "sub" / "shot.png").string();
  EXPECT_EQ(render::SaveScreenshot(world.world(), file, 90, 160), "");
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 90);
  EXPECT_EQ(png->h, 160);
  SDL_FreeSurface(png);
  // SaveScreenshot returns an empty string on success and a message on failure. A width of 0 must
  // be refused.
  EXPECT_NE(render::SaveScreenshot(world.world(), file, 0, 160), "");
}

}  // namespace

namespace {

// Both pointers refer to string literals, so they stay valid for as long as the parameters are
// used.
struct FontCase {
  const char* font;
  const char* text;
};

class GameFonts : public UiFixture, public ::testing::WithParamInterface<FontCase> {};

// The text box is 1000 by 200 around the centre. At half scale that is x 20 to 520 and y 430 to
// 530, exactly the area counted. The count shows that something was drawn, not that the glyphs are
// the right ones.
TEST_P(GameFonts, DrawTheirLanguage) {
  engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, Color::Black());
  auto* t = engine::CreateText("T", root(), GetParam().text, 80, {1000, 200});
  t->font = GetParam().font;
  render::OffscreenRenderer r(540, 960);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  EXPECT_GT(Inked(r, 20, 430, 520, 530, Color::Black()), 800) << GetParam().font;
}

// The Japanese font is listed twice. Its Vietnamese line covers text in a language other than the
// font's own, where single characters may need another face.
INSTANTIATE_TEST_SUITE_P(Names, GameFonts,
                         ::testing::Values(FontCase{"Font/UI_BMJUA", "영웅 소환 Hero"},
                                           FontCase{"Font/NotoSansSC", "召唤英雄"},
                                           FontCase{"Font/NotoSansTc", "召喚英雄"},
                                           FontCase{"Font/NotoSansJP", "英雄を召喚"},
                                           FontCase{"Font/NotoSansJP", "Triệu hồi anh hùng"},
                                           FontCase{"", "À l'œuvre"}));

}  // namespace

namespace {

class FillAndAlign : public UiFixture {};

// Origin 2 starts the sweep at the top, and 0.25 is a turn of 90 degrees.
TEST_F(FillAndAlign, RadialFillFromTheTopRunsClockwise) {
  engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, Color::Black());
  auto* pie = engine::CreateImage("Cooldown", root(), {}, {400, 400}, {}, Color{1, 1, 1, 1});
  pie->type = engine::ImageType::Filled;
  pie->fillMethod = engine::FillMethod::Radial360;
  pie->fillOrigin = 2;
  pie->SetFillAmount(0.25f);  // the upper-right quarter
  render::OffscreenRenderer r(1080, 1920);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  // The pie is centred at (540, 960) and the samples lie 100 pixels off in each direction. Pixel y
  // grows downwards, so 860 is the upper half. A counter-clockwise sweep would light the upper
  // left instead, and a sweep starting at the right would light the lower right.
  EXPECT_TRUE(Near(*r.Pixel(640, 860), Color::White())) << "upper right";
  EXPECT_TRUE(Near(*r.Pixel(440, 860), Color::Black())) << "upper left";
  EXPECT_TRUE(Near(*r.Pixel(640, 1060), Color::Black())) << "lower right";
}

// Both boxes are far wider than the two digits, so the side where ink appears shows the alignment.
// Each box is checked twice, for ink near the expected edge and for none across the rest.
TEST_F(FillAndAlign, AlignmentPlacesTextInsideItsBox) {
  engine::CreateImage("Back", root(), {}, {1080, 1920}, {}, Color::Black());
  auto* right = engine::CreateText("Right", root(), "99", 60, {1000, 100}, {0, 300}, engine::TextAnchor::MiddleRight);
  auto* left = engine::CreateText("Left", root(), "99", 60, {1000, 100}, {0, -300}, engine::TextAnchor::LowerLeft);
  (void)right;
  (void)left;
  render::OffscreenRenderer r(1080, 1920);
  ASSERT_TRUE(r.ok()) << r.error();
  r.Render(world.world());
  // Right: box x 40..1040, y (pixels) 610..710.
  EXPECT_GT(Inked(r, 900, 610, 1040, 710, Color::Black()), 200);
  // Stops at x 800, well short of the digits near the right edge at 1040.
  EXPECT_EQ(Inked(r, 40, 610, 800, 710, Color::Black()), 0);
  // Lower left: box pixels y 1210..1310; the glyphs sit at the left, in the lower part.
  EXPECT_GT(Inked(r, 40, 1240, 180, 1310, Color::Black()), 200);
  // Starts at x 300 and covers the box's full height, so centred or right-aligned text would be
  // caught.
  EXPECT_EQ(Inked(r, 300, 1210, 1040, 1310, Color::Black()), 0);
}

}  // namespace
