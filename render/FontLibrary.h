#pragma once
// The fonts texts are drawn with. A font name picks a primary face: names
// with "SC" simplified Chinese, "TC"/"Tc" traditional Chinese, "JP" Japanese,
// "KR" or "BMJUA" Korean (the game's Korean/English face), anything else the
// Latin face (DejaVu Sans, which covers French and Vietnamese). The CJK faces
// are the faces of Debian's Noto Sans CJK collection. A character the primary
// face lacks is drawn with the first face that has it.
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace render {

enum class Face { Latin, Korean, Japanese, SimplifiedChinese, TraditionalChinese, Count };

class FontLibrary {
 public:
  FontLibrary() = default;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static Face FaceForName(const std::string& fontName);
  // The face at a pixel size (cached); nullptr when its file is missing.
  TTF_Font* Get(Face face, int pixelSize, bool bold);
  // The face that draws `cp`, starting with `primary`.
  Face FaceFor(char32_t cp, Face primary, int pixelSize, bool bold);

 private:
  std::map<std::tuple<Face, int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<Face, bool>, bool> missingReported_;
};

}  // namespace render
