#pragma once
// Texts by numeric key in the language of the run, and the font of each
// language. The language is chosen once at start-up (the stored preference
// "LOCAL", else the device's language) and holds for the whole run.
//
//   Localization_Manager::Get("1003").Get_Data()   // the text in the current language
//
// A key the table lacks shows the key itself (and a warning in the log).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/Table_Row.h"

namespace engine {
class GameObject;
}

class Localization_Manager {
 public:
  // One text in all seven languages.
  class String_Data {
   public:
    std::string kr, en, jp, zh_S, zh_T, vn, fr;

    // The text in the current language, "" for an unknown code. With a target
    // object, its text widget also takes the current language's font.
    std::string Get_Data(engine::GameObject* target = nullptr) const;
    std::string Get_Data_ForLocal(const std::string& code) const;
    std::string Get_Data_FontCheck(const std::string& code) const;
    std::string FontCheck() const;
    std::string FontCheck_Text() const;
  };

  static Data_Table Localization_Data;
  static std::vector<std::function<void()>> localization;
  static std::map<std::string, String_Data> local_Data;
  static std::string LocalAccess;
  static std::map<std::string, std::string> FONT;
  static std::map<std::string, std::string> FONT_TMP;

  std::string TMP_Asset;   // the font asset last returned by GetFontAccesse
  std::string Font_Asset;

  // The device's language by its system name ("Korean", "French",
  // "ChineseTraditional", ...). Reads the environment unless the platform layer
  // sets it.
  static std::function<std::string()> Device_Language;

  // Chooses the language and builds the text table.
  void Init();
  static std::map<std::string, String_Data> dictionary();

  // The text table's entry for a key; for a missing key, an entry that shows the key.
  static const String_Data& Get(const std::string& key);
  // Get(key).Get_Data() in one call.
  static std::string Text(const std::string& key);

  static std::string Language_For_Device(const std::string& systemLanguage);

  // Font asset (modern text widget) and font (legacy text widget) of a language code.
  static std::string Font_Asset_For(const std::string& code);
  static std::string Font_For(const std::string& code);
  std::string FontCheck() const { return Font_Asset_For(LocalAccess); }
  std::string FontCheck_Text() const { return Font_For(LocalAccess); }
  std::string GetFontAccesse(const std::string& name);

  void Set_Dictionary(const std::string& code);
  void Set_Localization();

  // The seven language codes, in the order of the table's columns.
  static const std::vector<std::string>& Codes();

  static void Reset();
};
