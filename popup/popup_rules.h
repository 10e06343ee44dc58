// The popup's size, its place on the screen and its auto-close count. Pure
// logic: no Windows headers, so it builds and tests anywhere.
#pragma once
#include <stdint.h>

struct PopupSize {
  int32_t width;
  int32_t height;
  int32_t buttonHeight;  // the OK button's, below the bar
};

// A margin of 10 right of and below the bar; with the OK button shown, the
// button's height and another margin below it.
PopupSize PopupSizeFor(uint16_t barLeft, uint16_t barWidth, uint16_t barBottom, bool showOkButton,
                       bool largeScreen);

// Where a window of `size` pixels starts on one axis of a screen of
// `screen` pixels: centred, and moved into the free part [freeStart,
// freeEnd) (below the taskbar, above a menu bar) when it would reach beyond
// it. A window longer than the free part starts at freeStart, so its top
// (title and bar) or its left end stays in sight.
int32_t PlaceOnAxis(int32_t screen, int32_t size, int32_t freeStart, int32_t freeEnd);

// Timer ticks of 500 ms that make `seconds`: twice the seconds, held at the
// largest count for settings too large to double, so a long time never
// wraps round to an immediate close.
uint32_t CloseTicksFor(uint32_t seconds);

// Whether the seconds have passed `sinceResetMs` after the count last
// started again, so a tick may close the popup. Ticks keep their own pace:
// on a busy handheld a tick that fell due before a tap is taken after it
// (input comes before timer messages) and would count as one after it.
bool CloseWaitOver(uint32_t sinceResetMs, uint32_t seconds);
