// Layout and colours of the Today screen. No windows.h: pure arithmetic.
#pragma once

namespace today {

// Height of the title strip above the items; large screens double it.
int TitleHeight(int screenWidth);

// Colour of the screen background at (x, y) as 0x00BBGGRR: a soft gradient
// from sky blue at the top to white, with faint diagonal bands.
unsigned long WatermarkAt(int x, int y, int screenHeight);

const unsigned long kHighlightColour = 0x00C56A31;  // RGB(0x31, 0x6A, 0xC5)
const unsigned long kTextColour = 0x00000000;
const unsigned long kHighlightedTextColour = 0x00FFFFFF;
const unsigned long kTitleColour = 0x00803000;  // RGB(0x00, 0x30, 0x80)

// Stacks count items top to bottom below the title strip: tops[i] and the
// heights taken, each clamped to the screen.
void StackItems(const unsigned long* wanted, int count, int titleHeight, int screenHeight,
                int* tops, int* heights);

// The next item from `from` in direction +1 / -1 whose selectable[i] is not 0;
// from = -1 starts before the first item. -1 when there is none.
int NextSelectable(const int* selectable, int count, int from, int direction);

}  // namespace today
