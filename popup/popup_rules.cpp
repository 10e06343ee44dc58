#include "popup_rules.h"

PopupSize PopupSizeFor(uint16_t barLeft, uint16_t barWidth, uint16_t barBottom, bool showOkButton,
                       bool largeScreen) {
  PopupSize s;
  s.buttonHeight = largeScreen ? 120 : 60;
  s.width = static_cast<int32_t>(barWidth) + barLeft + 10;
  s.height = static_cast<int32_t>(barBottom) + 10;
  if (showOkButton) s.height += s.buttonHeight + 10;
  return s;
}

int32_t PlaceOnAxis(int32_t screen, int32_t size, int32_t freeStart, int32_t freeEnd) {
  // 64 bits: a difference of two extreme sizes does not overflow.
  int64_t at = (static_cast<int64_t>(screen) - size) / 2;
  if (at + size > freeEnd) at = static_cast<int64_t>(freeEnd) - size;
  if (at < freeStart) at = freeStart;
  return static_cast<int32_t>(at);
}

uint32_t CloseTicksFor(uint32_t seconds) {
  return seconds > 0x7FFFFFFFu ? 0xFFFFFFFFu : seconds * 2;
}

bool CloseWaitOver(uint32_t sinceResetMs, uint32_t seconds) {
  // 64 bits: the largest settings still give a long time, not a wrapped one.
  return static_cast<uint64_t>(sinceResetMs) >= static_cast<uint64_t>(seconds) * 1000;
}
