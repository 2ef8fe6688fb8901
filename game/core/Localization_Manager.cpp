/*
 * Chooses the language of the run and serves texts and font names for it. Init takes the stored
 * preference if it is a known code, reads the text table, and otherwise maps the device's language
 * to a code. Get then finds an entry by key, and the entry picks its text by LocalAccess, the
 * static that the lookups and font checks share. Because the state is static, Init has to run
 * before texts are asked for, and again after Reset.
 */
#include "game/core/Localization_Manager.h"

#include "game/core/Platform.h"
#include "services/Device.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/CSVReader.h"

Data_Table Localization_Manager::Localization_Data;
std::vector<std::function<void()>> Localization_Manager::localization;
std::map<std::string, Localization_Manager::String_Data> Localization_Manager::local_Data;
std::string Localization_Manager::LocalAccess;
std::map<std::string, std::string> Localization_Manager::FONT;
std::map<std::string, std::string> Localization_Manager::FONT_TMP;

namespace {

// The system language of a POSIX locale name ("fr_FR.UTF-8" -> "French").
std::string System_Language_Of_Locale(std::string locale) {
  // These locale names carry no language.
  if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
  // Lowers ASCII letters by hand, independent of the C locale, so the tests below match "zh_TW"
  // and "zh_tw" alike.
  std::transform(locale.begin(), locale.end(), locale.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  auto starts = [&](const char* p) { return locale.rfind(p, 0) == 0; };
  if (starts("zh")) {
    // A Taiwan, Hong Kong or Macau region or the Hant script selects traditional characters;
    // another Chinese locale, such as "zh_CN", counts as simplified.
    const bool traditional = locale.find("_tw") != std::string::npos || locale.find("_hk") != std::string::npos ||
                             locale.find("_mo") != std::string::npos || locale.find("hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  if (starts("fr")) return "French";
  if (starts("ja")) return "Japanese";
  if (starts("ko")) return "Korean";
  if (starts("vi")) return "Vietnamese";
  // There is no German column, so Language_For_Device later turns this name into "en".
  if (starts("de")) return "German";
  return "English";
}

std::string Environment_Language() {
  // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable that is set
  // but empty is passed over like an unset one.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return System_Language_Of_Locale(value);
  }
  return "English";
}

// The device service owns the device's language; the environment serves when
// no device has been handed in (tools, some tests).
std::string Device_Or_Environment_Language() {
  if (auto* device = Platform::Get().device) {
    // The switch has no default: a language outside these cases drops out of it and the
    // environment decides.
    switch (device->Language()) {
      case services::DeviceLanguage::Korean: return "Korean";
      case services::DeviceLanguage::English: return "English";
      case services::DeviceLanguage::Japanese: return "Japanese";
      case services::DeviceLanguage::ChineseSimplified: return "ChineseSimplified";
      case services::DeviceLanguage::ChineseTraditional: return "ChineseTraditional";
      case services::DeviceLanguage::French: return "French";
      case services::DeviceLanguage::Vietnamese: return "Vietnamese";
    }
  }
  return Environment_Language();
}

bool Is_Known_Code(const std::string& code) {
  const auto& codes = Localization_Manager::Codes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// A replaceable hook, so tools and tests can supply a language name; Reset puts this function
// back.
std::function<std::string()> Localization_Manager::Device_Language = Device_Or_Environment_Language;

const std::vector<std::string>& Localization_Manager::Codes() {
  static const std::vector<std::string> codes = {"kr", "en", "jp", "zh-chs", "zh-cht", "vn", "fr"};
  return codes;
}

// Names without a case here, such as "German", fall through to English.
std::string Localization_Manager::Language_For_Device(const std::string& systemLanguage) {
  if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified") return "zh-chs";
  if (systemLanguage == "ChineseTraditional") return "zh-cht";
  if (systemLanguage == "French") return "fr";
  if (systemLanguage == "Japanese") return "jp";
  if (systemLanguage == "Korean") return "kr";
  if (systemLanguage == "Vietnamese") return "vn";
  return "en";
}

void Localization_Manager::Init() {
  LocalAccess = engine::Preferences::GetString("LOCAL", "");
  // An unknown code has to be dropped, because Get_Data_ForLocal returns an empty string for it
  // and the texts would come out blank.
  if (!LocalAccess.empty() && !Is_Known_Code(LocalAccess)) {
    engine::Debug::LogWarning("preference LOCAL holds the unknown language '" + LocalAccess +
                              "'; using the device language");
    LocalAccess.clear();
  }
  // Has to precede dictionary(), which builds its entries from this table.
  Localization_Data = CSVReader::Read("String_Localization");
  local_Data = dictionary();
  // The language found here is not written to the preference, so without a stored choice the next
  // start follows the device again. An empty hook counts as "English".
  if (LocalAccess.empty()) LocalAccess = Language_For_Device(Device_Language ? Device_Language() : "English");
}

std::map<std::string, Localization_Manager::String_Data> Localization_Manager::dictionary() {
  std::map<std::string, String_Data> table;
  for (size_t r = 0; r < Localization_Data.size(); ++r) {
    const Table_Row& row = Localization_Data[r];
    // Rows without a "kr" cell are not taken into the table.
    if (!row.Has("kr")) continue;
    String_Data s;
    s.kr = row.Text("kr");
    s.en = row.Text("en");
    s.jp = row.Text("jp");
    s.zh_S = row.Text("zh-chs");
    s.zh_T = row.Text("zh-cht");
    s.vn = row.Text("vn");
    s.fr = row.Text("fr");
    const std::string key = row.Text("index");
    // emplace leaves an existing entry alone, so the first row with a key wins. The message counts
    // data rows from 1: index 0 is reported as row 1.
    if (!table.emplace(key, std::move(s)).second) {
      engine::Debug::LogError("String_Localization row " + std::to_string(r + 1) + ": key '" + key +
                              "' appears again; the first text is kept");
    }
  }
  return table;
}

// The reference points into a map. For a found key it holds until local_Data is replaced by Init
// or cleared by Reset; entries for missing keys live in a separate static map that Reset does not
// touch.
const Localization_Manager::String_Data& Localization_Manager::Get(const std::string& key) {
  auto it = local_Data.find(key);
  if (it != local_Data.end()) return it->second;
  // Remembered so that the warning is written once per key and the reference stays valid.
  static std::map<std::string, String_Data> missing;
  auto [slot, added] = missing.try_emplace(key);
  if (added) {
    engine::Debug::LogWarning("no text for key '" + key + "'");
    String_Data& s = slot->second;
    // The key goes into all seven languages, so it shows whichever one is current.
    s.kr = s.en = s.jp = s.zh_S = s.zh_T = s.vn = s.fr = key;
  }
  return slot->second;
}

std::string Localization_Manager::Text(const std::string& key) { return Get(key).Get_Data(); }

// Japanese, Vietnamese, French and unknown codes share the last font.
std::string Localization_Manager::Font_Asset_For(const std::string& code) {
  if (code == "kr" || code == "en") return "Font/UI_BMJUA";
  if (code == "zh-chs") return "Font/NotoSansSC";
  if (code == "zh-cht") return "Font/NotoSansTC";
  return "Font/NotoSansJP";
}

std::string Localization_Manager::Font_For(const std::string& code) {
  if (code == "kr" || code == "en") return "Font/BMJUA_otf";
  if (code == "zh-chs") return "Font/NotoSansSC";
  if (code == "zh-cht") return "Font/NotoSansTc";
  return "Font/NotoSansJP";
}

// The first request for a name stores its path in FONT_TMP; later ones reuse it. TMP_Asset is
// overwritten by each call.
std::string Localization_Manager::GetFontAccesse(const std::string& name) {
  auto it = FONT_TMP.find(name);
  if (it == FONT_TMP.end()) it = FONT_TMP.emplace(name, "Font/" + name).first;
  TMP_Asset = it->second;
  return TMP_Asset;
}

// Later lookups use the new code at once, and Init finds it at the next start. The callbacks are
// not run here; Set_Localization does that.
void Localization_Manager::Set_Dictionary(const std::string& code) {
  LocalAccess = code;
  engine::Preferences::SetString("LOCAL", code);
}

// Runs the callbacks in the order they were added. A callback must not add to or clear the list,
// which would invalidate the running loop. Empty functions are skipped because calling one throws.
void Localization_Manager::Set_Localization() {
  for (auto& callback : localization) {
    if (callback) callback();
  }
}

// Leaves the stored preference "LOCAL" in place, so a following Init can pick it up again.
void Localization_Manager::Reset() {
  Localization_Data.clear();
  localization.clear();
  local_Data.clear();
  LocalAccess.clear();
  FONT.clear();
  FONT_TMP.clear();
  Device_Language = Device_Or_Environment_Language;
}

// ---- String_Data -------------------------------------------------------------

std::string Localization_Manager::String_Data::Get_Data_ForLocal(const std::string& code) const {
  if (code == "kr") return kr;
  if (code == "en") return en;
  if (code == "jp") return jp;
  if (code == "zh-chs") return zh_S;
  if (code == "zh-cht") return zh_T;
  if (code == "vn") return vn;
  if (code == "fr") return fr;
  return {};
}

std::string Localization_Manager::String_Data::Get_Data_FontCheck(const std::string& code) const {
  return Font_Asset_For(code);
}

std::string Localization_Manager::String_Data::FontCheck() const { return Font_Asset_For(LocalAccess); }
std::string Localization_Manager::String_Data::FontCheck_Text() const { return Font_For(LocalAccess); }

// Our scenes have one kind of text widget, which takes a font asset by name.
std::string Localization_Manager::String_Data::Get_Data(engine::GameObject* target) const {
  if (target) {
    // An object without a text widget still gets its text returned; only the font step is skipped.
    if (auto* text = target->GetComponent<engine::Text>()) text->font = Font_Asset_For(LocalAccess);
  }
  return Get_Data_ForLocal(LocalAccess);
}
