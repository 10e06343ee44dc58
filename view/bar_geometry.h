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

// Level for a stylus x: min when max <= min. centre is how far right of a
// thumb's position (LevelToPosition) the drawn thumb has its centre: 0 for
// the GDI thumb, which is drawn centred on its position, thumbHalf for a
// skin's thumb image, which starts there.
// A tap at a level's thumb centre answers that level, at the position and
// as Draw shows it (a thumb at an odd x moved one pixel right); so does a
// tap at a level's position when that is not another level's centre. Where
// levels share a pixel (a range wider than the travel) it answers the lowest
// of them. Every other x maps as the plain truncating division does, taking
// x as the centre of a skin's thumb.
uint32_t PositionToLevel(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max,
                         int32_t centre);

// The units text's percentage, 0 to 100 (levels outside the range count as
// the nearer end); 0 when max <= min.
uint32_t LevelPercent(uint32_t level, uint32_t min, uint32_t max);

