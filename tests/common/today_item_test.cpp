#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/today_item.h"
#include "post_recorder.h"
#include "tests/support/handheld.h"

namespace {

const wchar_t kItems[] = L"SOFTWARE\\Microsoft\\Today\\Items\\";
const wchar_t kItemKey[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora";
const wchar_t kLibrary[] = L"C:\\Program Files\\Orvane\\Lumora\\Lumora.dll";

class TodayItem : public ::testing::Test {
 protected:
  void SetUp() override {
    handheld::ClearSettings();
    ASSERT_TRUE(posts.active());
    posts.ValuesWritten();
  }
  void TearDown() override { handheld::ClearSettings(); }

  // How many reload notices went to the desktop window since the last look.
  int ReloadNotices() {
    int n = 0;
    for (const PostedMessage& m : posts.Taken()) {
      EXPECT_EQ(GetDesktopWindow(), m.window);
      EXPECT_EQ(static_cast<UINT>(WM_WININICHANGE), m.message);
      EXPECT_EQ(0xF2u, m.wParam);
      EXPECT_EQ(0, m.lParam);
      ++n;
    }
    return n;
  }

  PostRecorder posts;
};

std::vector<std::wstring> ValueNames(const wchar_t* path) {
  std::vector<std::wstring> names;
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
  for (DWORD i = 0; i < 64; ++i) {
    wchar_t name[64];
    DWORD chars = 64;
    if (RegEnumValueW(key, i, name, &chars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    names.push_back(name);
  }
  RegCloseKey(key);
  return names;
}

TEST_F(TodayItem, FirstRegistrationWritesSixValuesInOrderAndNotifies) {
  EXPECT_EQ(0, IsTodayItemEnabled(L"Lumora"));
  ASSERT_EQ(1, RegisterTodayItem(L"Lumora", kLibrary, 1, 2, 1));
  EXPECT_EQ(1, ReloadNotices());
  const std::vector<std::wstring> order = {L"DLL",           L"Options", L"Enabled",
                                           L"Selectability", L"Type",    L"Flags"};
  EXPECT_EQ(order, posts.ValuesWritten());
  std::vector<std::wstring> stored = ValueNames(kItemKey);
  EXPECT_EQ(6u, stored.size());  // and nothing else
  wchar_t dll[MAX_PATH];
  DWORD bytes = sizeof(dll), type = 0;
  ASSERT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_LOCAL_MACHINE, kItemKey, L"DLL", RRF_RT_ANY |
                                        RRF_NOEXPAND, &type, dll, &bytes));
  EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
  EXPECT_EQ((wcslen(kLibrary) + 1) * 2, bytes);  // with the terminator
  EXPECT_STREQ(kLibrary, dll);
  const struct { const wchar_t* name; DWORD value; } dwords[] = {
      {L"Options", 1}, {L"Enabled", 1}, {L"Selectability", 2}, {L"Type", 4}, {L"Flags", 4}};
  for (const auto& d : dwords) {
    DWORD v = 99;
    EXPECT_TRUE(handheld::GetDword(HKEY_LOCAL_MACHINE, kItemKey, d.name, &v)) << d.name;
    EXPECT_EQ(d.value, v) << d.name;
  }
  EXPECT_EQ(1, IsTodayItemEnabled(L"Lumora"));
}

TEST_F(TodayItem, NoticeOnlyWhenTheEnabledStateChanges) {
  struct Step { DWORD enabled; int notices; };
  // Registering disabled on a fresh handheld is no change (0 -> 0).
  const Step steps[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.enabled);
    // Another program's leftovers are overwritten every time.
    handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Type", 9);
    ASSERT_EQ(1, RegisterTodayItem(L"Lumora", kLibrary, 1, 2, s.enabled));
    EXPECT_EQ(s.notices, ReloadNotices());
    DWORD type = 0;
    EXPECT_TRUE(handheld::GetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Type", &type));
    EXPECT_EQ(4u, type);
  }
}

TEST_F(TodayItem, OnlyAFourByteOneReadsAsEnabled) {
  struct Stored { DWORD type; DWORD bytes; DWORD value; int enabled; };
  const Stored cases[] = {
      {REG_DWORD, 4, 1, 1},  {REG_DWORD, 4, 2, 0}, {REG_DWORD, 4, 0, 0},
      {REG_DWORD, 4, 0x101, 0}, {REG_BINARY, 2, 1, 0},  // short value: not a 1 of 4 bytes
  };
  for (const Stored& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.bytes << " bytes");
    handheld::SetRaw(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled", c.type, &c.value, c.bytes);
    EXPECT_EQ(c.enabled, IsTodayItemEnabled(L"Lumora"));
  }
  // A value too large for the buffer, and no value at all.
  const DWORD wide[2] = {1, 0};
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled", REG_BINARY, wide, sizeof(wide));
  EXPECT_EQ(0, IsTodayItemEnabled(L"Lumora"));
  RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled");
  EXPECT_EQ(0, IsTodayItemEnabled(L"Lumora"));
}

TEST_F(TodayItem, EnabledTwoWrittenElsewhereCountsAsDisabled) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled", 2);
  ASSERT_EQ(1, RegisterTodayItem(L"Lumora", kLibrary, 1, 2, 1));
  EXPECT_EQ(1, ReloadNotices());
  // The raw argument is compared: 2 against a disabled item is a change.
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled", 0);
  ASSERT_EQ(1, RegisterTodayItem(L"Lumora", kLibrary, 1, 2, 2));
  EXPECT_EQ(1, ReloadNotices());
  EXPECT_EQ(0, IsTodayItemEnabled(L"Lumora"));
}

TEST_F(TodayItem, ItemNameIsAppendedToTheItemsKey) {
  const wchar_t other[] = L"LumoraTestItem";
  std::wstring key = std::wstring(kItems) + other;
  ASSERT_EQ(1, RegisterTodayItem(other, kLibrary, 0, 0, 1));
  EXPECT_EQ(1, IsTodayItemEnabled(other));
  EXPECT_EQ(0, IsTodayItemEnabled(L"Lumora"));
  EXPECT_TRUE(handheld::ValueExists(HKEY_LOCAL_MACHINE, key.c_str(), L"Flags"));
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, key.c_str());
  ReloadNotices();
}

// The key name is held in 260 units: a longer name is refused rather than
// cut short onto another item's key.
TEST_F(TodayItem, NameBeyondTheKeyBufferIsRefused) {
  const size_t room = 259 - wcslen(kItems);
  std::wstring fits(room, L'a'), tooLong(room + 1, L'a');
  std::wstring fitsKey = std::wstring(kItems) + fits;
  // The registry's own limit on a key name is 255 units, so the longest
  // name that fits our buffer may still not be creatable; judge the refusal
  // by what is left in the registry.
  std::wstring cut = std::wstring(kItems) + tooLong.substr(0, room);
  EXPECT_EQ(0, RegisterTodayItem(tooLong.c_str(), kLibrary, 1, 2, 1));
  EXPECT_FALSE(handheld::ValueExists(HKEY_LOCAL_MACHINE, cut.c_str(), L"DLL"));
  EXPECT_EQ(0, ReloadNotices());
  handheld::SetDword(HKEY_LOCAL_MACHINE, fitsKey.c_str(), L"Enabled", 1);
  EXPECT_EQ(0, IsTodayItemEnabled(tooLong.c_str()));
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, fitsKey.c_str());
}

TEST_F(TodayItem, KeyThatCannotBeCreatedWritesAndPostsNothing) {
  // Under a volatile key the registry refuses a lasting one.
  const wchar_t parent[] = L"SOFTWARE\\Microsoft\\Today\\Items\\LumoraVolatile";
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, parent, 0, nullptr,
                                           REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &key, nullptr));
  RegCloseKey(key);
  EXPECT_EQ(0, RegisterTodayItem(L"LumoraVolatile\\Item", kLibrary, 1, 2, 1));
  EXPECT_EQ(0, ReloadNotices());
  EXPECT_EQ(0, IsTodayItemEnabled(L"LumoraVolatile\\Item"));
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, parent);
}

}  // namespace
