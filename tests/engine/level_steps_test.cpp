// One step toward either end of the range, at the ends of the range and
// where a naive sum or difference would wrap.
#include "engine/level_steps.h"

#include <gtest/gtest.h>

TEST(LevelSteps, StayInsideTheRange) {
  struct Case {
    uint32_t current, minLevel, maxLevel, step, down, up;
  } const cases[] = {
      {2, 1, 7, 1, 1, 3},   // left at 2 of 1..7 gives 1
      {1, 1, 7, 1, 1, 2},   // left at the minimum stays
      {7, 1, 7, 1, 6, 7},   // right at the maximum stays
      {6, 1, 7, 1, 5, 7},
      {4, 1, 7, 2, 2, 6},
      {3, 1, 7, 2, 1, 5},
      {6, 1, 7, 2, 4, 7},   // a step reaching past the end lands on it
      {3, 1, 7, 10, 1, 7},  // a step larger than the range: max, never 13
      {9, 1, 7, 1, 8, 7},   // above the range: right clamps, left steps
      {0, 1, 7, 1, 1, 1},   // below the range (unreadable level 0)
      {5, 0, 0xFFFFFFFF, 0xFFFFFFF0, 0, 0xFFFFFFF5},
      {0xFFFFFFF0, 0x20, 0xFFFFFFFF, 0xFFFFFFF0, 0x20, 0xFFFFFFFF},  // min + step wraps
      {0x10, 0x10, 0x30, 0xFFFFFFF0, 0x10, 0x30},                    // max - step wraps
      {0xFFFFFFF0, 0x10, 0xFFFFFFFF, 0x20, 0xFFFFFFD0, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.down, StepLevelDown(c.current, c.minLevel, c.step)) << c.current << " step " << c.step;
    EXPECT_EQ(c.up, StepLevelUp(c.current, c.maxLevel, c.step)) << c.current << " step " << c.step;
  }
}

TEST(LevelSteps, StopAtTheEnds) {
  struct { uint32_t level, step, max, want; } up[] = {
      {3, 1, 7, 4}, {6, 1, 7, 7}, {7, 1, 7, 7}, {9, 1, 7, 7}, {3, 0, 7, 3},
      {3, 0xFFFFFFF0u, 7, 7},  // a step wider than the range does not wrap past max
      {0xFFFFFFF0u, 0x20, 0xFFFFFFFFu, 0xFFFFFFFFu},
  };
  for (const auto& c : up)
    EXPECT_EQ(c.want, StepLevelUp(c.level, c.max, c.step)) << c.level << " + " << c.step;
  struct { uint32_t level, step, min, want; } down[] = {
      {3, 1, 1, 2}, {2, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 1},
      {3, 0xFFFFFFF0u, 1, 1},  // min + step would wrap in 32 bits
      {0x10, 0x20, 0, 0},
  };
  for (const auto& c : down)
    EXPECT_EQ(c.want, StepLevelDown(c.level, c.min, c.step)) << c.level << " - " << c.step;
}
