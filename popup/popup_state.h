// The popup's process-wide records, shared by its window and its keyboard
// hook on the program's one thread.
#pragma once
#include <windows.h>

#include "common/language_resources.h"
#include "view/settings_event.h"
#include "engine/device_profile.h"
#include "view/view_settings.h"

struct PopupState {
  PopupState();

  SettingsReader settingsChange;  // "LumoraNSEv" and the apply count
  HHOOK keyboardHook;
  DWORD heldKey;         // an arrow key held down, or 0
  DWORD closeCountdown;  // timer ticks left before the popup closes itself
  DWORD countdownStart;  // GetTickCount() when the count last started again
  HWND window;           // the popup's window, repainted after a key step
  DeviceProfile profile;
  ViewSettings settings;
  LanguageResources language;
};

extern PopupState Popup;

extern const wchar_t kPopupClass[];  // "BrelPopup_cLass"

// The auto-close count started again: after a tap, a key or a reload.
void RestartCloseCountdown();
