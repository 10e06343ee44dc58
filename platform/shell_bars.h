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

// The input panel along the bottom, directly above the menu bar: 80 pixels
// high, twice that on large screens.
inline int SipHeight(int screenWidth) { return screenWidth > 320 ? 160 : 80; }

inline Box SipArea(int screenWidth, int screenHeight) {
  Box bar = MenuBarArea(screenWidth, screenHeight);
  Box box = {0, bar.top - SipHeight(screenWidth), screenWidth, bar.top};
  int top = BarHeight(screenWidth);
  if (box.top < top) box.top = top;
  if (box.bottom < box.top) box.bottom = box.top;
  return box;
}

// What the panel leaves of the screen: from the taskbar down to the panel
// while it is up, else down to the menu bar.
inline Box VisibleDesktop(int screenWidth, int screenHeight, bool sipShown) {
  Box box = DialogArea(screenWidth, screenHeight, true);
  if (sipShown) box.bottom = SipArea(screenWidth, screenHeight).top;
  return box;
}

}  // namespace shell_bars
