// One step of the shown level toward either end of the range, written at
// once: at the ends of the range and where a naive sum or difference would
// wrap. The profile writes a registry value only, so every level is seen as
// stored.
#include "view/level_step.h"

#include <gtest/gtest.h>

#include "tests/support/handheld.h"
#include "view/level_bar.h"

namespace {

const wchar_t kBranch[] = L"Software\\Lumora Tests\\Level step";

DWORD Stored() {
  DWORD level = 0xDEADBEEF;
  handheld::GetDword(HKEY_CURRENT_USER, kBranch, L"Level", &level);
  return level;
}

TEST(StepAndWriteLevel, StaysInsideTheRangeAndWritesWhatItShows) {
  handheld::Fresh fresh;
  DeviceProfile p;
  p.method = RegistryOnly;
  p.rootKey = 0;
  wcscpy(p.keyPath, kBranch);
  wcscpy(p.batteryValueName, L"Level");
  wcscpy(p.powerValueName, L"Level");
  struct Case {
    DWORD current, minLevel, maxLevel, step, down, up;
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
    p.minLevel = c.minLevel;
    p.maxLevel = c.maxLevel;
    p.step = c.step;
    const struct {
      StepDirection direction;
      DWORD want;
    } steps[] = {{StepTowardMin, c.down}, {StepTowardMax, c.up}};
    for (const auto& s : steps) {
      CurrentLevel = c.current;
      EXPECT_EQ(s.want, StepAndWriteLevel(&p, s.direction)) << c.current << " step " << c.step;
      EXPECT_EQ(s.want, CurrentLevel) << c.current << " step " << c.step;
      EXPECT_EQ(s.want, Stored()) << c.current << " step " << c.step;
    }
  }
  handheld::DeleteTree(HKEY_CURRENT_USER, kBranch);
}

}  // namespace
