// Lumora.dll: the Today-screen item. The shell creates the item through
// ordinal 240 and runs the options dialog with ordinal 241.
#include <windows.h>

#include "common/product_title.h"
#include "view/settings_event.h"
#include "item_window.h"
#include "launch_config.h"
#include "plugin_state.h"

namespace {

void Attach(HINSTANCE instance) {
  Plugin.module = instance;
  Plugin.language.module = instance;
  // Opened before the first load, so an apply signalled before it is not
  // reloaded a second time, and none after it is missed.
  OpenSettingsEvent(&Plugin.settingsChange);
  ReloadPluginSettings();
  Plugin.itemWindow = nullptr;
  WNDCLASSW wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ItemWindowProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kProductTitle;
  RegisterClassW(&wc);
}

void Detach() {
  UnregisterClassW(kProductTitle, Plugin.module);
  CloseSettingsEvent(&Plugin.settingsChange);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Attach(instance);
  if (reason == DLL_PROCESS_DETACH) Detach();
  return TRUE;
}

// Ordinal 240. The shell's item record is not needed here.
extern "C" HWND WINAPI InitializeCustomItem(void* /*item*/, HWND parent) {
  Plugin.itemWindow = CreateWindowExW(0, kProductTitle, kProductTitle, WS_CHILD | WS_VISIBLE,
                                      CW_USEDEFAULT, CW_USEDEFAULT, 240, 0, parent, nullptr,
                                      Plugin.module, nullptr);
  return Plugin.itemWindow;
}

// Ordinal 241: the options dialog is the configuration program.
extern "C" BOOL WINAPI CustomItemOptionsDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    EndDialog(dialog, IDCANCEL);
    LaunchConfig(Plugin.module);
  }
  return FALSE;
}
