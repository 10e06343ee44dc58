#include "plugin_menu.h"

#include <wchar.h>

#include "launch_config.h"
#include "platform/ce.h"
#include "plugin_state.h"
#include "resource.h"

namespace {

const wchar_t kControlPanel[] = L"\\Windows\\ctlpnl.exe";

void StartControlPanel(const wchar_t* arguments) {
  // The command line is handed to the new process and must be writable.
  wchar_t line[32];
  if (wcslen(arguments) >= sizeof(line) / sizeof(line[0])) return;
  wcscpy(line, arguments);
  PROCESS_INFORMATION started = {};
  if (!ce::CreateProcessW(kControlPanel, line, nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                          nullptr, nullptr, nullptr, &started))
    return;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

void AppendText(HMENU menu, UINT command, UINT textId) {
  // A language library that lacks the text leaves the entry blank rather
  // than handing the menu a null text.
  const wchar_t* text = Plugin.language.Text(textId);
  AppendMenuW(menu, MF_STRING, command, text ? text : L"");
}

void RunCommand(UINT_PTR command) {
  switch (command) {
    case CommandSettings: LaunchConfig(Plugin.module); break;
    case CommandBacklightPanel: StartControlPanel(L"cplmain.cpl,6,2"); break;
    case CommandTodayPanel: StartControlPanel(L"cplmain.cpl,13,1"); break;
  }
}

}  // namespace

void ShowPluginMenu(HWND window, int x, int y) {
  POINT at = {x, y};
  ClientToScreen(window, &at);
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendText(menu, CommandSettings, IDS_SETTINGS);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendText(menu, CommandBacklightPanel, IDS_BACKLIGHT_PANEL);
  AppendText(menu, CommandTodayPanel, IDS_TODAY_PANEL);
  UINT_PTR command = TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, window, nullptr);
  RunCommand(command);
  DestroyMenu(menu);
}
