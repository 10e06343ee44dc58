// Stylus input on the bar: jumps, steps and drags turned into levels that
// are written at once.
#include "view/level_bar.h"
#include "view/level_step.h"

void LevelBar::OnMouse(UINT message, LPARAM lParam) {
  // Client coordinates, unsigned 16-bit each; a 64-bit lParam's upper half
  // carries nothing.
  int x = static_cast<int>(lParam & 0xFFFF);
  int y = static_cast<int>((lParam >> 16) & 0xFFFF);
  if (message == WM_LBUTTONUP) {
    dragging = 0;
    grabOffset = 0;
    return;
  }
  if (message != WM_LBUTTONDOWN && message != WM_MOUSEMOVE) return;
  bool follow = dragging != 0;
  if (message == WM_LBUTTONDOWN && x >= barLeft && x <= barLeft + barWidth && y >= barTop &&
      y <= barBottom) {
    int t = LevelToX(CurrentLevel);
    if (settings_->tapMode != TapSlider) {
      dragging = 1;
      follow = true;
    } else if (x >= t && x - t <= 2 * thumbHalf) {
      dragging = 1;
      grabOffset = x - t;
      follow = true;
    } else {
      StepAndWriteLevel(profile_, x > t ? StepTowardMax : StepTowardMin);
    }
  }
  if (!follow) return;
  if (x - grabOffset >= barLeft && x <= barLeft + barWidth) {
    DWORD next = XToLevel(x);
    CurrentLevel = next;
    profile_->SetLevel(next);
  }
}
