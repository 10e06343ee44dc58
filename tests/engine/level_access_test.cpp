#include <gtest/gtest.h>

#include "engine/device_profile.h"
#include "tests/support/handheld.h"

using namespace handheld;

TEST(LevelAccess, BacklightDriverWriteSendsSetRecord) {
  Fresh fresh;
  DeviceProfile p;
  p.method = BacklightDriver;
  EXPECT_EQ(1, p.SetLevel(3));
  std::vector<std::wstring> calls = Calls();
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ(L"DeviceIoControl BKL1: code=0x3000014 in=12,7 insize=8 outsize=0", calls[1]);
}
