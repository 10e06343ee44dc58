// The item's height arithmetic. Pure logic.
#pragma once
#include <stdint.h>

// The height the item asks the shell for: the skin bar's height in pixels,
// or 20 (40 on a large screen) without one.
uint8_t ItemHeightFor(long barImageHeight, bool largeScreen);
