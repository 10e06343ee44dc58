#include "levelcmd/level_rules.h"

#include <gtest/gtest.h>

TEST(LevelRules, StepUp) {
  const wchar_t* args[] = {L"+"};
  EXPECT_EQ(7u, DecideTarget(1, args, 6, {1, 7, 1}));
}
