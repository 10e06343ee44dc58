// The item's height: from the skin bar, or from the screen.
#include <gtest/gtest.h>

#include "plugin/item_rules.h"

TEST(ItemRules, HeightComesFromTheSkinBarOrTheScreen) {
  EXPECT_EQ(30, ItemHeightFor(30, false));
  EXPECT_EQ(30, ItemHeightFor(30, true));
  EXPECT_EQ(20, ItemHeightFor(0, false));
  EXPECT_EQ(40, ItemHeightFor(0, true));
  EXPECT_EQ(44, ItemHeightFor(300, false));  // the shell's height is one byte
  EXPECT_EQ(20, ItemHeightFor(256, false));  // never an item of height 0
}
