// The menu bar's window: its state, shared by its input and its painting.
#pragma once
#include <windows.h>

#include "menu_bar_template.h"

namespace menu_bar {

// Button labels are copied: the module they come from (a language library)
// may be unloaded and reloaded while the bar lives.
const int kTextWidth = 48;

struct Window {
  HWND bar;
  HWND owner;
  HINSTANCE resources;
  Template layout;
  wchar_t texts[kMaxButtons][kTextWidth];
  int pressed;  // button under a stylus that went down on it, or -1
  bool inside;  // the stylus is still on that button
  HFONT font;
};

void Paint(HDC dc, const RECT& client, const Window& window);

}  // namespace menu_bar
