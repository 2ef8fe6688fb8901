#pragma once
// Calls from the game core into screens of the interface shell that the core
// cannot reach itself: the HUD's speed toggle, the title scene's download
// panel, toasts and the opener of panels. The shell sets each when its object
// exists; an unset one does nothing.
#include <functional>
#include <string>

#include "game/core/Game_Enums.h"

struct Shell_Seams {
  // CanvasScriptHolder.GetTimerCheck: apply the saved speed switch.
  static std::function<void()> GetTimerCheck;
  // Download_Resources.DisableObjCounting: close the download panel.
  static std::function<void()> Download_DisableObjCounting;
  // Download_Resources: a label failed to download (the panel offers the download again).
  static std::function<void(const std::string& label, const std::string& error)> Download_Failed;
  // Utils.Toast_Popup: a short message.
  static std::function<void(const std::string& text)> Toast_Popup;
  // Opens a panel by value under the HUD or the title scene (Utils.Panel_Change).
  static std::function<void(Panel)> Panel_Opener;

  template <class F, class... Args>
  static void Call(const F& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
  }
  static void Reset();
};
