// The Today item's menu: the configuration program and two control-panel
// pages.
#pragma once
#include <windows.h>

enum PluginCommand {
  CommandSettings = 100,
  CommandBacklightPanel = 101,
  CommandTodayPanel = 102,
};

// Opens the menu at client point (x, y) of window and carries out the chosen
// command before it returns.
void ShowPluginMenu(HWND window, int x, int y);
