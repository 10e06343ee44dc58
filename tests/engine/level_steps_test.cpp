// One step toward either end of the range, as the command line takes it, at
// the ends of the range and where a naive sum or difference would wrap (the
// bar's and the keys' step and write: tests/view/level_step_test.cpp).
#include "engine/level_steps.h"

#include <gtest/gtest.h>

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
