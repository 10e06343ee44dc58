// Where the brightness bar lies and how levels map to thumb positions and
// back. Pure arithmetic: no Windows headers, so it builds natively.
#pragma once
#include <stdint.h>

struct BarGeometry {
  uint16_t barLeft;
  uint16_t barWidth;
  uint16_t travel;  // barWidth - 2 * thumbHalf, never below 0
  uint16_t barTop;
  uint16_t barBottom;
  uint16_t thumbHalf;
  uint16_t originX;
  uint16_t originY;
};

// Pixel sizes of the skin images that shape the bar (0 for an image that is
// not loaded).
struct SkinSizes {
  int32_t iconWidth;
  int32_t leftWidth;
  int32_t leftHeight;
  int32_t thumbWidth;
};

// The geometry for origin (x, y): from the skin's sizes, or the fixed sizes
// when skin is null. withIcon makes room for the icon left of the bar.
BarGeometry ComputeBarGeometry(int32_t x, int32_t y, int withIcon, bool largeScreen,
                               const SkinSizes* skin);

// Thumb position for a level: barLeft at min, barLeft + travel at max,
// levels outside the range at the nearer end. An empty or reversed range
// (max <= min) puts the thumb at barLeft.
int32_t LevelToPosition(const BarGeometry& g, uint32_t level, uint32_t min, uint32_t max);

// Level for a stylus x: the lowest level whose thumb position
// (LevelToPosition) is x, else the highest whose position lies left of x;
// min left of barLeft or when max <= min. So a tap on a level's position
// answers it unless other levels share the pixel, the answer never falls as
// x moves right, and wherever x lies more than thumbHalf right of every
// position at or left of it the answer is the plain truncating division of
// the stylus x taken as the thumb's centre. A bar without travel answers min
// up to barLeft + thumbHalf and max beyond.
uint32_t PositionToLevel(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max);

// The units text's percentage, 0 to 100 (levels outside the range count as
// the nearer end); 0 when max <= min.
uint32_t LevelPercent(uint32_t level, uint32_t min, uint32_t max);

