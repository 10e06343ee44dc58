// Sizes of the shell's bars. No windows.h: pure arithmetic.
#pragma once

namespace shell_bars {

// The taskbar across the top and a menu bar along the bottom are both 26
// pixels high, twice that on large screens (wider than 320 pixels).
inline int BarHeight(int screenWidth) { return screenWidth > 320 ? 52 : 26; }

struct Box {
  int left, top, right, bottom;
};

// The screen between the taskbar and the menu bar: where a full-screen
// dialog goes. withMenuBar false: down to the screen's bottom.
inline Box DialogArea(int screenWidth, int screenHeight, bool withMenuBar) {
  int bar = BarHeight(screenWidth);
  Box box = {0, bar, screenWidth, screenHeight - (withMenuBar ? bar : 0)};
  if (box.bottom < box.top) box.bottom = box.top;
  return box;
}

// The menu bar's place along the bottom of the screen.
inline Box MenuBarArea(int screenWidth, int screenHeight) {
  int bar = BarHeight(screenWidth);
  Box box = {0, screenHeight - bar, screenWidth, screenHeight};
  if (box.top < 0) box.top = 0;
  return box;
}

}  // namespace shell_bars
