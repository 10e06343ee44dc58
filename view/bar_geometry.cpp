#include "view/bar_geometry.h"

namespace {

// Geometry fields are 16-bit; an absurd image size stops at the field's
// limit rather than wrapping round to a small one.
uint16_t Field(int64_t v) {
  if (v < 0) return 0;
  if (v > 0xFFFF) return 0xFFFF;
  return static_cast<uint16_t>(v);
}

// Levels are unsigned 32-bit; differences are taken exactly in 64 bits so
// that neither a level below min nor a wide range wraps round.
int64_t Range(uint32_t min, uint32_t max) {
  return static_cast<int64_t>(max) - static_cast<int64_t>(min);
}

}  // namespace

BarGeometry ComputeBarGeometry(int32_t x, int32_t y, int withIcon, bool largeScreen,
                               const SkinSizes* skin) {
  BarGeometry g;
  int64_t left = x, top = y, bottom = y, width, half;
  if (!skin) {
    half = 0;
    width = largeScreen ? 420 : 210;
    bottom += largeScreen ? 32 : 16;
    top += largeScreen ? 8 : 4;
    if (withIcon) left += largeScreen ? 50 : 25;
  } else {
    if (withIcon) left += skin->iconWidth;
    half = skin->thumbWidth / 2;
    width = skin->leftWidth;
    bottom = static_cast<int64_t>(y) + skin->leftHeight;
  }
  g.originX = Field(x);
  g.originY = Field(y);
  g.barLeft = Field(left);
  g.barTop = Field(top);
  g.barBottom = Field(bottom);
  g.barWidth = Field(width);
  g.thumbHalf = Field(half);
  if (g.thumbHalf == 0) g.thumbHalf = largeScreen ? 8 : 4;
  // A skin narrower than its thumb leaves the thumb no way to travel.
  g.travel = Field(static_cast<int64_t>(g.barWidth) - 2 * static_cast<int64_t>(g.thumbHalf));
  return g;
}

int32_t LevelToPosition(const BarGeometry& g, uint32_t level, uint32_t min, uint32_t max) {
  int64_t range = Range(min, max);
  if (range <= 0) return g.barLeft;
  int64_t p = g.barLeft + g.travel * (static_cast<int64_t>(level) - min) / range;
  if (p < g.barLeft) return g.barLeft;
  if (p > g.barLeft + g.travel) return g.barLeft + g.travel;
  return static_cast<int32_t>(p);
}


uint32_t PositionToLevel(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max) {
  int64_t range = Range(min, max);
  if (range <= 0) return min;
  int64_t offset = static_cast<int64_t>(x) - g.barLeft;
  if (offset < 0) return min;
  // Without travel every level lies at barLeft and the two end zones meet.
  if (g.travel == 0) return offset <= g.thumbHalf ? min : max;
  if (offset >= g.travel) return max;
  // Positions are truncated, so the plain division of x taken as a thumb's
  // centre answers the level below for a tap on a level's own thumb, and
  // mending single pixels made a drag go back. The lowest level placed at x,
  // else the highest placed left of it, never falls and agrees with that
  // division wherever x lies more than thumbHalf right of the last position.
  // The rounded-up inverse is the lowest level placed at offset or beyond;
  // products stay below 2^48.
  int64_t k = (offset * range + g.travel - 1) / g.travel;
  if (g.travel * k / range != offset) --k;
  return static_cast<uint32_t>(min + k);
}

uint32_t LevelPercent(uint32_t level, uint32_t min, uint32_t max) {
  int64_t range = Range(min, max);
  if (range <= 0 || level <= min) return 0;
  if (level >= max) return 100;
  return static_cast<uint32_t>((static_cast<int64_t>(level) - min) * 100 / range);
}

