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


// The lowest level offset (from min) whose thumb lies offset pixels right of
// barLeft, or -1 when no level's thumb lies there. Thumb positions are
// travel * k / range truncated, so the lowest k reaching offset is the
// rounded-up inverse; it lies there when it maps back. Products stay below
// 2^48.
int64_t LevelPlacedAt(const BarGeometry& g, int64_t range, int64_t offset) {
  if (g.travel == 0 || offset < 0 || offset > g.travel) return -1;
  int64_t k = (offset * range + g.travel - 1) / g.travel;
  return g.travel * k / range == offset ? k : -1;
}

// The lowest level offset whose thumb Draw shows at x: it moves a thumb at
// an odd x one pixel right. -1 when none is drawn there.
int64_t LevelDrawnAt(const BarGeometry& g, int64_t range, int64_t x) {
  if (x & 1) return -1;
  int64_t k = LevelPlacedAt(g, range, x - 1 - g.barLeft);
  return k >= 0 ? k : LevelPlacedAt(g, range, x - g.barLeft);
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


uint32_t PositionToLevel(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max,
                         int32_t centre) {
  int64_t range = Range(min, max);
  if (range <= 0) return min;
  // Truncated thumb positions often lie left of a level's exact place, so
  // the plain division below answers the level beneath for a tap on the
  // thumb itself. The thumb's centre, at its position and as drawn, and its
  // position keep the level, also inside the end zones; every other x maps
  // as before.
  int64_t offset = static_cast<int64_t>(x) - g.barLeft;
  int64_t k = LevelPlacedAt(g, range, offset - centre);
  if (k < 0) k = LevelDrawnAt(g, range, static_cast<int64_t>(x) - centre);
  if (k < 0) k = LevelPlacedAt(g, range, offset);
  if (k >= 0) return static_cast<uint32_t>(min + k);
  if (x <= g.barLeft + g.thumbHalf) return min;
  if (x >= g.barLeft + g.barWidth - g.thumbHalf) return max;
  // Between both ends the bar is wider than two thumb halves, so travel > 0;
  // the test keeps the division safe should that ever change.
  if (g.travel == 0) return min;
  return static_cast<uint32_t>(min + (offset - g.thumbHalf) * range / g.travel);
}

uint32_t LevelPercent(uint32_t level, uint32_t min, uint32_t max) {
  int64_t range = Range(min, max);
  if (range <= 0 || level <= min) return 0;
  if (level >= max) return 100;
  return static_cast<uint32_t>((static_cast<int64_t>(level) - min) * 100 / range);
}

