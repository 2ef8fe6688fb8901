/*
 * Writes a localized text into the text widget of the component's object. Start passes the
 * configured key to Init, which looks up the entry, sets text and font, and then applies the
 * optional argument.
 */
#include "game/core/LocalText.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Localization_Manager.h"
#include "game/core/Text_Format.h"

void LocalText::Start() {
  if (!ReturnFalse) Init(TextNumber, "");
}

void LocalText::Init(const std::string& key, const std::string& code) {
  const auto& entry = Localization_Manager::Get(key);
  const std::string s = code.empty() ? entry.Get_Data() : entry.Get_Data_ForLocal(code);
  // Our scenes have one kind of text widget, which takes a font asset.
  auto* widget = GetComponent<engine::Text>();
  if (!widget) return;
  widget->text = s + PlusText;
  if (code.empty()) {
    // NoneFont counts only for the current language; an explicit code sets the font regardless.
    if (!NoneFont) widget->font = Localization_Manager::Font_Asset_For(Localization_Manager::LocalAccess);
  } else {
    widget->font = Localization_Manager::Font_Asset_For(code);
  }
  // Replaces the plain text set above. PlusText is added after formatting, so braces in it are not
  // treated as placeholders.
  if (!SubText.empty()) widget->text = Text_Format::Format(s, {SubText}) + PlusText;
}

std::string LocalText::FontCheck() const { return Localization_Manager::Font_Asset_For(Localization_Manager::LocalAccess); }
std::string LocalText::FontCheck_Text() const { return Localization_Manager::Font_For(Localization_Manager::LocalAccess); }
