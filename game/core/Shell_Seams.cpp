/*
 * Holds the shell's callbacks, which start out empty; Reset empties them again, so Call skips each
 * one until it is set anew.
 */
#include "game/core/Shell_Seams.h"

std::function<void()> Shell_Seams::GetTimerCheck;
std::function<void()> Shell_Seams::Download_DisableObjCounting;
std::function<void(const std::string&, const std::string&)> Shell_Seams::Download_Failed;
std::function<void(const std::string&)> Shell_Seams::Toast_Popup;
std::function<void(Panel)> Shell_Seams::Panel_Opener;

void Shell_Seams::Reset() {
  GetTimerCheck = nullptr;
  Download_DisableObjCounting = nullptr;
  Download_Failed = nullptr;
  Toast_Popup = nullptr;
  Panel_Opener = nullptr;
}
