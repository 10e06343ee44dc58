#include "levelcmd/level_rules.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

namespace {

struct Case {
  std::vector<const wchar_t*> args;
  LevelRange range;
  uint32_t current;
  uint32_t target;
};

const LevelRange k17 = {1, 7, 1};

void Check(const Case& c, GrowFunction grow = nullptr) {
  testing::Message m;
  for (const wchar_t* a : c.args) m << "[" << a << "] ";
  m << "min " << c.range.minLevel << " max " << c.range.maxLevel << " step " << c.range.step
    << " at " << c.current;
  SCOPED_TRACE(m);
  EXPECT_EQ(c.target, DecideTarget(static_cast<int>(c.args.size()), c.args.data(), c.current,
                                   c.range, grow));
}

int g_grows;  // calls of the failing grow function
int g_failAt;
void* FailingGrow(void* block, size_t bytes) {
  return g_grows++ >= g_failAt ? nullptr : realloc(block, bytes);
}

}  // namespace

TEST(LevelRules, OneArgument) {
  const Case cases[] = {
      {{}, k17, 4, 4},
      {{L"+"}, k17, 6, 7},
      {{L"+"}, k17, 7, 7},
      {{L"+"}, k17, 2, 3},
      {{L"+"}, k17, 9, 7},  // above the range: back to the top
      {{L"-"}, k17, 2, 1},
      {{L"-"}, k17, 3, 2},
      {{L"-"}, k17, 1, 1},
      {{L"-"}, k17, 0, 1},  // below the range: up to the bottom
      {{L"m"}, k17, 3, 7},
      {{L"m"}, k17, 4, 1},
      {{L"m"}, k17, 1, 7},
      {{L"m"}, k17, 7, 1},
      {{L"m"}, {6, 255, 1}, 124, 255},  // half the width, not the midpoint
      {{L"m"}, {6, 255, 1}, 125, 6},
      {{L"+"}, {1, 10, 3}, 6, 9},
      {{L"+"}, {1, 10, 3}, 7, 10},
      {{L"-"}, {1, 10, 3}, 5, 2},
      {{L"-"}, {1, 10, 3}, 4, 1},
      // A step wider than the range ends at the range's end, never past it.
      {{L"+"}, {1, 7, 10}, 3, 7},
      {{L"+"}, {0, 0xFFFFFFFF, 2}, 0xFFFFFFFE, 0xFFFFFFFF},
      {{L"-"}, {0xFFFFFFF0, 0xFFFFFFFF, 0x20}, 0xFFFFFFFE, 0xFFFFFFF0},
      {{L"-"}, {0, 7, 1}, 0, 0},
      // Plain substring search, "-" before "+" before "m".
      {{L"-3"}, k17, 5, 4},
      {{L"+-"}, k17, 5, 4},
      {{L"-+"}, k17, 5, 4},
      {{L"5+"}, k17, 5, 6},
      {{L"max"}, k17, 3, 7},
      {{L"max"}, k17, 4, 1},
      {{L"Max"}, k17, 4, 4},  // an upper-case M is no toggle and no number
      {{L"12"}, k17, 3, 12},  // not clamped
      {{L"0"}, k17, 3, 0},
      {{L"abc"}, k17, 3, 3},
      {{L""}, k17, 3, 3},
      {{L"  5x"}, k17, 2, 5},
      {{L"\t\n 6"}, k17, 2, 6},
      {{L"1 7"}, k17, 4, 1},  // one argument holding a space: its number
      {{L"x5"}, k17, 2, 2},
      {{L"4294967295"}, k17, 2, 4294967295u},
      {{L"99999999999"}, k17, 2, 4294967295u},  // saturates, does not wrap
  };
  for (const Case& c : cases) Check(c);
}

TEST(LevelRules, ListCycles) {
  const Case cases[] = {
      {{L"1", L"7"}, k17, 1, 7},
      {{L"1", L"7"}, k17, 7, 1},
      {{L"1", L"7"}, k17, 3, 7},
      {{L"1", L"7"}, k17, 0, 1},
      {{L"1", L"4", L"7"}, k17, 1, 4},
      {{L"1", L"4", L"7"}, k17, 4, 7},
      {{L"1", L"4", L"7"}, k17, 7, 1},
      {{L"1", L"4", L"7"}, k17, 9, 1},
      {{L"7", L"4", L"1"}, k17, 7, 4},
      {{L"7", L"4", L"1"}, k17, 4, 1},
      {{L"7", L"4", L"1"}, k17, 1, 7},
      {{L"7", L"4", L"1"}, k17, 9, 7},
      {{L"7", L"4", L"1"}, k17, 0, 7},
      {{L"5", L"5", L"3"}, k17, 5, 3},
      {{L"5", L"5", L"3"}, k17, 3, 5},
      // Only the first two decide the direction.
      {{L"1", L"5", L"3", L"6"}, k17, 4, 5},
      {{L"1", L"5", L"3", L"6"}, k17, 5, 6},
      {{L"1", L"5", L"3", L"6"}, k17, 6, 1},
      // Leading signed numbers, compared unsigned; none gives 0.
      {{L"1", L"-3"}, k17, 2, 0xFFFFFFFD},
      {{L"abc", L"5"}, k17, 0, 5},
      {{L" 2x", L"+6"}, k17, 2, 6},
      {{L"99999999999", L"-99999999999"}, k17, 5, 0x7FFFFFFF},
      {{L"99999999999", L"-99999999999"}, k17, 0x7FFFFFFF, 0x80000000},
      // Strings containing the single-argument markers are only numbers here.
      {{L"m", L"+3"}, k17, 0, 3},
  };
  for (const Case& c : cases) Check(c);
}

// Without memory for the list the level found at start is written again.
TEST(LevelRules, ListWithoutMemoryKeepsCurrent) {
  for (int failAt : {0, 1, 2}) {
    g_grows = 0;
    g_failAt = failAt;
    Check({{L"1", L"4", L"7"}, k17, 4, 4}, FailingGrow);
    EXPECT_EQ(failAt + 1, g_grows);
  }
  g_grows = 0;
  g_failAt = 3;
  Check({{L"1", L"4", L"7"}, k17, 4, 7}, FailingGrow);
}
