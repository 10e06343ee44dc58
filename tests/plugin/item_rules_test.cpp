// The item's navigation steps and height, including the ends of the range
// where a naive sum or difference would wrap.
#include <gtest/gtest.h>

#include "plugin/item_rules.h"

TEST(ItemRules, StepsStayInsideTheRange) {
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

TEST(ItemRules, HeightComesFromTheSkinBarOrTheScreen) {
  EXPECT_EQ(30, ItemHeightFor(30, false));
  EXPECT_EQ(30, ItemHeightFor(30, true));
  EXPECT_EQ(20, ItemHeightFor(0, false));
  EXPECT_EQ(40, ItemHeightFor(0, true));
  EXPECT_EQ(44, ItemHeightFor(300, false));  // the shell's height is one byte
  EXPECT_EQ(20, ItemHeightFor(256, false));  // never an item of height 0
}
