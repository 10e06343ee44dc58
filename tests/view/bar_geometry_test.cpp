// Bar layout arithmetic and the level <-> position mapping.
#include "view/bar_geometry.h"

#include <gtest/gtest.h>

namespace {

struct GeometryCase {
  const char* name;
  int32_t x, y;
  int withIcon;
  bool large;
  const SkinSizes* skin;
  BarGeometry want;  // barLeft, barWidth, travel, barTop, barBottom, thumbHalf, originX, originY
};

const SkinSizes kSkin = {22, 200, 20, 12};
const SkinSizes kSkinNoThumb = {22, 200, 20, 0};
const SkinSizes kNarrowSkin = {0, 10, 20, 30};  // thumb wider than the bar
const SkinSizes kHugeSkin = {0, 70000, 20, 8};

TEST(BarGeometryTest, LayoutWithAndWithoutSkin) {
  const GeometryCase cases[] = {
      {"fixed small", 0, 0, 1, false, nullptr, {25, 210, 202, 4, 16, 4, 0, 0}},
      {"fixed large", 0, 0, 1, true, nullptr, {50, 420, 404, 8, 32, 8, 0, 0}},
      {"fixed no icon", 7, 30, 0, false, nullptr, {7, 210, 202, 34, 46, 4, 7, 30}},
      {"skin small", 0, 0, 1, false, &kSkin, {22, 200, 188, 0, 20, 6, 0, 0}},
      // A skin's sizes are its own: the large screen only changes the
      // fallback thumb.
      {"skin large", 0, 0, 1, true, &kSkin, {22, 200, 188, 0, 20, 6, 0, 0}},
      {"skin without icon", 3, 5, 0, false, &kSkin, {3, 200, 188, 5, 25, 6, 3, 5}},
      {"no thumb small", 0, 0, 1, false, &kSkinNoThumb, {22, 200, 192, 0, 20, 4, 0, 0}},
      {"no thumb large", 0, 0, 1, true, &kSkinNoThumb, {22, 200, 184, 0, 20, 8, 0, 0}},
      {"thumb wider than bar", 0, 0, 1, false, &kNarrowSkin, {0, 10, 0, 0, 20, 15, 0, 0}},
      {"width beyond 16 bits", 0, 0, 0, false, &kHugeSkin, {0, 65535, 65527, 0, 20, 4, 0, 0}},
  };
  for (const GeometryCase& c : cases) {
    BarGeometry g = ComputeBarGeometry(c.x, c.y, c.withIcon, c.large, c.skin);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want.barLeft, g.barLeft);
    EXPECT_EQ(c.want.barWidth, g.barWidth);
    EXPECT_EQ(c.want.travel, g.travel);
    EXPECT_EQ(c.want.barTop, g.barTop);
    EXPECT_EQ(c.want.barBottom, g.barBottom);
    EXPECT_EQ(c.want.thumbHalf, g.thumbHalf);
    EXPECT_EQ(c.want.originX, g.originX);
    EXPECT_EQ(c.want.originY, g.originY);
  }
}

// The fixed small bar: barLeft 25, width 210, thumbHalf 4, travel 202.
BarGeometry SmallBar() { return ComputeBarGeometry(0, 0, 1, false, nullptr); }

TEST(BarGeometryTest, LevelToPositionTable) {
  const BarGeometry g = SmallBar();
  struct { uint32_t level, min, max; int32_t want; } cases[] = {
      {1, 1, 7, 25},            // min at barLeft
      {7, 1, 7, 227},           // max at barLeft + travel
      {4, 1, 7, 126},           // 202 * 3 / 6 = 101
      {2, 1, 7, 58},            // 202 / 6 = 33, truncated
      {0, 1, 7, 25},            // below the range: nearer end
      {8, 1, 7, 227},           // above the range: nearer end
      {0xFFFFFFFFu, 1, 7, 227}, // far above: no wrap into a negative difference
      {0x80000000u, 0, 0xFFFFFFFFu, 126},  // wide range: no 32-bit overflow
      {0xFFFFFFFFu, 0, 0xFFFFFFFFu, 227},
      {5, 5, 5, 25},            // empty range
      {9, 5, 5, 25},
      {4, 7, 1, 25},            // reversed range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " in " << c.min << ".." << c.max);
    EXPECT_EQ(c.want, LevelToPosition(g, c.level, c.min, c.max));
  }
}

// One mapping for the GDI thumb, drawn centred on its position, and a skin's
// thumb image, drawn from it: a level's position and the thumbHalf pixels
// right of it keep the level.
TEST(BarGeometryTest, PositionToLevelTable) {
  const BarGeometry g = SmallBar();
  struct { int32_t x; uint32_t min, max; uint32_t want; } cases[] = {
      {25, 1, 7, 1},    // barLeft
      {29, 1, 7, 1},    // barLeft + thumbHalf
      {30, 1, 7, 1},    // 1 * 6 / 202 = 0
      {64, 1, 7, 2},    // 35 * 6 / 202 = 1
      {130, 1, 7, 4},   // 101 * 6 / 202 = 3
      {231, 1, 7, 7},   // barLeft + barWidth - thumbHalf
      {235, 1, 7, 7},   // barLeft + barWidth
      {0, 1, 7, 1},
      {65535, 1, 7, 7},
      // Level 7 lies at 227: 198 * 6 / 202 = 5 there, and up to 230.
      {227, 1, 7, 7},
      {230, 1, 7, 7},
      // Level 2 lies at 58, where (58 - 29) * 6 / 202 = 0: 58 to 62 keep it
      // (the skin's thumb centre lies at 62), left of it and beyond the
      // division as before.
      {57, 1, 7, 1},
      {58, 1, 7, 2},
      {59, 1, 7, 2},
      {62, 1, 7, 2},
      {63, 1, 7, 2},   // 34 * 6 / 202 = 1
      {91, 1, 7, 2},   // level 3 lies at 92
      {92, 1, 7, 3},
      // Dense range: 54 is the position of level 27 and the skin centre of
      // level 25 (position 50); the position wins, so a drag never goes back.
      {25 + 52, 0, 100, 26},
      {25 + 54, 0, 100, 27},
      {25 + 55, 0, 100, 27},
      // 105 * (2^32 - 1) / 202 without overflow, rounded up to the lowest
      // level whose thumb lies at 105.
      {130, 0, 0xFFFFFFFFu, 2232532505u},
      {25, 0, 0xFFFFFFFFu, 0},  // levels share barLeft: Min stays in reach
      {130, 5, 5, 5},   // empty range
      {130, 7, 1, 7},   // reversed range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " in " << c.min << ".." << c.max);
    EXPECT_EQ(c.want, PositionToLevel(g, c.x, c.min, c.max));
  }
}

TEST(BarGeometryTest, NoTravelNeverDivides) {
  const BarGeometry g = ComputeBarGeometry(0, 0, 0, false, &kNarrowSkin);
  // Up to barLeft + thumbHalf min, beyond it max: never the division.
  for (int32_t x = -5; x < 40; ++x)
    EXPECT_EQ(x <= 15 ? 1u : 7u, PositionToLevel(g, x, 1, 7)) << x;
  for (uint32_t level = 0; level < 9; ++level) EXPECT_EQ(0, LevelToPosition(g, level, 1, 7));
  // A bar exactly two thumb halves wide: one point, both ends meet.
  const SkinSizes exact = {0, 12, 20, 12};
  const BarGeometry e = ComputeBarGeometry(0, 0, 0, false, &exact);
  EXPECT_EQ(0, e.travel);
  EXPECT_EQ(1u, PositionToLevel(e, 6, 1, 7));
  EXPECT_EQ(7u, PositionToLevel(e, 7, 1, 7));
}

TEST(BarGeometryTest, PercentTable) {
  struct { uint32_t level, min, max, want; } cases[] = {
      {4, 1, 7, 50}, {1, 1, 7, 0}, {7, 1, 7, 100}, {2, 1, 7, 16},
      {0, 1, 7, 0}, {200, 1, 7, 100},  // outside: the nearer end, like the thumb
      {0x7FFFFFFFu, 0, 0xFFFFFFFFu, 49},  // (L - Min) * 100 needs 64 bits
      {5, 5, 5, 0}, {3, 7, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " in " << c.min << ".." << c.max);
    EXPECT_EQ(c.want, LevelPercent(c.level, c.min, c.max));
  }
}

}  // namespace
