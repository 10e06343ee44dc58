// The registration as the handheld's Today screen sees it: the notice that
// RegisterTodayItem posts to the desktop window makes the screen reload, so
// the item appears or goes at once.
#include <gtest/gtest.h>

#include <string>

#include "common/today_item.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/today_screen.h"

namespace {

const wchar_t kItems[] = L"SOFTWARE\\Microsoft\\Today\\Items";

// The Today test item of the simulator's tests: a loadable item library.
std::wstring ItemLibrary() {
  std::wstring folder = handheld::TestFolder();
  folder.pop_back();  // the test folders stand side by side
  return folder.substr(0, folder.rfind(L'\\') + 1) + L"simulator\\today_test_item.dll";
}

TEST(TodayReload, ItemAppearsAndGoesWhenTheEnabledStateChanges) {
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, kItems);
  const std::wstring library = ItemLibrary();
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(library.c_str()));
  ASSERT_TRUE(today_screen::Start());
  ASSERT_EQ(0, today_screen::ItemCount());
  // A program on the handheld: its posts go to the screen's desktop.
  ASSERT_TRUE(today_screen::Join());

  ASSERT_EQ(1, RegisterTodayItem(L"R1", library.c_str(), 1, 2, 1));
  ASSERT_TRUE(today_screen::WaitForReloads(1));
  EXPECT_EQ(1, today_screen::ItemCount());

  // Unchanged: rewritten, no notice. The disabling after it is the next
  // notice the screen takes, so a stray one would show in the count.
  ASSERT_EQ(1, RegisterTodayItem(L"R1", library.c_str(), 1, 2, 1));
  ASSERT_EQ(1, RegisterTodayItem(L"R1", library.c_str(), 1, 2, 0));
  ASSERT_TRUE(today_screen::WaitForReloads(2));
  Sleep(300);
  EXPECT_EQ(2, today_screen::Reloads());
  EXPECT_EQ(0, today_screen::ItemCount());

  today_screen::Leave();
  today_screen::Stop();
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, kItems);
}

}  // namespace
