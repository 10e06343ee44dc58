#include "engine/device_profile.h"

#include <gtest/gtest.h>

#include "tests/support/handheld.h"

using namespace handheld;

TEST(DeviceProfile, FreshProfileFromEmptyKeyKeepsDefaults) {
  Fresh fresh;
  SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Unrelated", 9);
  DeviceProfile p;
  EXPECT_EQ(1, p.Load());
  EXPECT_EQ(3u, p.method);
  EXPECT_EQ(1u, p.rootKey);
  EXPECT_STREQ(L"", p.keyPath);
  EXPECT_EQ(1u, p.minLevel);
  EXPECT_EQ(7u, p.maxLevel);
  EXPECT_EQ(1025u, p.powerLevel);
  EXPECT_EQ(0x40B00014u, p.registerAddress);
}
