// Stylus input on the bar: jumps, steps and drags turned into levels that
// are written at once.
#include "engine/level_steps.h"
#include "view/level_bar.h"

namespace {
const UINT kMouseMove = 0x200;
const UINT kMouseDown = 0x201;
const UINT kMouseUp = 0x202;
}  // namespace

void LevelBar::OnMouse(UINT message, LPARAM lParam) {
  // Client coordinates, unsigned 16-bit each; a 64-bit lParam's upper half
  // carries nothing.
  int x = static_cast<int>(lParam & 0xFFFF);
  int y = static_cast<int>((lParam >> 16) & 0xFFFF);
  if (message == kMouseUp) {
    dragging = 0;
    grabOffset = 0;
    return;
  }
  if (message != kMouseDown && message != kMouseMove) return;
  bool follow = dragging != 0;
  if (message == kMouseDown && x >= barLeft && x <= barLeft + barWidth && y >= barTop &&
      y <= barBottom) {
    DWORD level = CurrentLevel;
    int t = LevelToX(level);
    if (settings_->tapMode != TapSlider) {
      dragging = 1;
      follow = true;
    } else if (x >= t && x - t <= 2 * thumbHalf) {
      dragging = 1;
      grabOffset = x - t;
      follow = true;
    } else {
      DWORD next = x > t ? StepLevelUp(level, profile_->maxLevel, profile_->step)
                         : StepLevelDown(level, profile_->minLevel, profile_->step);
      CurrentLevel = next;
      profile_->SetLevel(next);
    }
  }
  if (!follow) return;
  if (x - grabOffset >= barLeft && x <= barLeft + barWidth) {
    DWORD next = XToLevel(x);
    CurrentLevel = next;
    profile_->SetLevel(next);
  }
}
