#pragma once
// Static helpers shared by every screen. So far: the scene the loading scene
// goes to next, the queue of panels to open one after another, and opening a
// panel by value.
#include <stack>
#include <string>

#include "game/core/Game_Enums.h"

class Utils {
 public:
  // "SampleScene" or "Tycoon": the scene the loading scene loads next.
  static std::string Scenename;
  // Panels queued to open one after another; the last pushed opens first.
  static std::stack<Panel> Stack_Open_Panel;

  // Opens a panel by value (the HUD, or on the title scene its scene object,
  // makes the copy). Main and values past the last panel open nothing.
  static void Panel_Change(Panel panel);
  static void Toast_Popup(const std::string& text);

  static void Reset();
};
