#include <gtest/gtest.h>

#include "tests/support/handheld.h"

using namespace handheld;

TEST(LevelcmdProcess, ExitCodeIsLevelBefore) {
  Fresh fresh;
  EXPECT_EQ(0, RunInstalled(L"levelcmd.exe", L"+"));
}
