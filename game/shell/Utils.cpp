/*
 * Passes panel and toast requests to handlers set in Shell_Seams, and falls back to the log when
 * no handler is set.
 */
#include "game/shell/Utils.h"

#include "engine/Log.h"
#include "game/core/Shell_Seams.h"

std::string Utils::Scenename = "SampleScene";
std::stack<Panel> Utils::Stack_Open_Panel;

void Utils::Panel_Change(Panel panel) {
  // DailyQuest is the last value that can open; Main and anything above it return silently.
  if (panel == Panel::Main || static_cast<int>(panel) >= static_cast<int>(Panel::DailyQuest) + 1) return;
  if (!Shell_Seams::Panel_Opener) {
    engine::Debug::LogWarning(std::string("no screen can open the panel ") + std::string(Enum_Name(panel)) + " yet");
    return;
  }
  Shell_Seams::Panel_Opener(panel);
}

void Utils::Toast_Popup(const std::string& text) {
  if (Shell_Seams::Toast_Popup) {
    Shell_Seams::Toast_Popup(text);
  } else {
    engine::Debug::Log("toast: " + text);
  }
}

void Utils::Reset() {
  Scenename = "SampleScene";
  // std::stack has no clear, so an empty one is assigned.
  Stack_Open_Panel = {};
}
