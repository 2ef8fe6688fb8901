/*
 * Checks how text finds a font in two stages. A font name first selects a primary face, then each
 * code point may move to another face that holds its glyph. The second test walks strings in seven
 * languages through both stages and asks SDL_ttf about the font it gets.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "render/FontLibrary.h"
#include "render/SdlLibraries.h"
#include "render/Utf8.h"

namespace {

using render::Face;
using render::FontLibrary;

// Names match by the family they contain, with or without extra parts around it. Names that match
// no family get the Latin face.
TEST(FontLibrary, FontNamesPickTheirFace) {
  EXPECT_EQ(FontLibrary::FaceForName("Font/UI_BMJUA"), Face::Korean);
  EXPECT_EQ(FontLibrary::FaceForName("Font/BMJUA_otf"), Face::Korean);
  EXPECT_EQ(FontLibrary::FaceForName("Font/NotoSansSC"), Face::SimplifiedChinese);
  EXPECT_EQ(FontLibrary::FaceForName("Font/NotoSansTc"), Face::TraditionalChinese);
  EXPECT_EQ(FontLibrary::FaceForName("Font/NotoSansJP"), Face::Japanese);
  EXPECT_EQ(FontLibrary::FaceForName(engine::FontForLanguage("ko")), Face::Korean);
  EXPECT_EQ(FontLibrary::FaceForName(engine::FontForLanguage("vi")), Face::Latin);
  EXPECT_EQ(FontLibrary::FaceForName(""), Face::Latin);
}

// Every character of the seven languages finds a face that really has its glyph,
// whichever font the text asks for (the game draws Vietnamese and French with
// its Japanese font, for one).
TEST(FontLibrary, EveryCharacterOfTheSevenLanguagesHasAGlyph) {
  // SDL must be up before any font is opened, and a failure here ends the test with its reason.
  std::string error;
  ASSERT_TRUE(render::EnsureSdl(false, &error)) << error;
  FontLibrary fonts;
  const char* texts[] = {"영웅을 소환합니다", "Summon heroes", "英雄を召喚します、ゴブリン", "召唤英雄，冒险开始了",
                         "召喚英雄，冒險開始了", "Héros, à l'œuvre ! Ça ira, Noël", "Triệu hồi anh hùng, Cuộc phiêu lưu bắt đầu"};
  for (Face primary : {Face::Latin, Face::Korean, Face::Japanese, Face::SimplifiedChinese, Face::TraditionalChinese}) {
    for (const char* t : texts) {
      std::string_view s(t);
      // The loop has no increment because NextCodePoint moves i past the bytes it decodes.
      for (size_t i = 0; i < s.size();) {
        char32_t cp = render::NextCodePoint(s, i);
        Face f = fonts.FaceFor(cp, primary, 24, false);
        // The font is fetched for the face chosen for this character, which may differ from the
        // primary one.
        TTF_Font* font = fonts.Get(f, 24, false);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
            << "U+" << std::hex << static_cast<uint32_t>(cp) << " in " << t;
      }
    }
  }
}

}  // namespace
