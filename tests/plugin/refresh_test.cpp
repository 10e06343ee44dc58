// The shell's refresh queries: what the item answers, the height it asks
// for, the reload on the settings-changed event, the wait for a starting
// shell, and the level the power source calls for.
#include "plugin_fixture.h"

using namespace itemtest;
using handheld::Device;
using handheld::WaitForPanel;

namespace {

bool SettingsEventSet() {
  HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  bool set = WaitForSingleObject(e, 0) == WAIT_OBJECT_0;
  CloseHandle(e);
  return set;
}

}  // namespace

class RefreshQuery : public PluginTest {};

TEST_F(RefreshQuery, FirstQueryRepaintsUnlessTheLevelIsAtTheMinimum) {
  struct Case {
    DWORD level;
    LRESULT first;
  } const cases[] = {{4, 1}, {7, 1}, {1, 0}};
  for (const Case& c : cases) {
    SetStoredLevel(c.level);
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    host.SetRecordHeight(20);  // the shell already holds the right height
    EXPECT_EQ(c.first, host.Query()) << c.level;
    EXPECT_EQ(0, host.Query()) << "nothing changed since";
    EXPECT_EQ(c.level, StoredLevel()) << "a query only reads the level";
  }
}

TEST_F(RefreshQuery, SizesTheShellsRecordAndTouchesNothingElseInIt) {
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(20u, host.RecordHeight());
  EXPECT_TRUE(host.RecordUntouchedBesideHeight());
  EXPECT_EQ(0, host.Query());
  host.SetRecordHeight(33);  // the shell lost the height: asked again
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(20u, host.RecordHeight());
  EXPECT_EQ(1, host.QueryWithoutRecord()) << "without a record the item always repaints";
  EXPECT_EQ(1, host.QueryWithoutRecord());
}

TEST_F(RefreshQuery, WaitsWhileTheShellIsStartingAndGoesOnWithoutItsEvent) {
  // No ready event at all (the handheld's default): a shell without one is
  // taken as ready, so the queries above answered. Here the shell is still
  // starting: its event exists and is not signalled.
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"SYSTEM/ShellAPIReady");
  ASSERT_NE(nullptr, ready);
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  SignalSettingsChanged();
  EXPECT_EQ(0, host.Query());
  EXPECT_EQ(0u, host.RecordHeight()) << "nothing done while the shell starts";
  EXPECT_TRUE(SettingsEventSet()) << "the change waits for the shell";
  SetEvent(ready);
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(20u, host.RecordHeight());
  EXPECT_FALSE(SettingsEventSet());
  CloseHandle(ready);
}

TEST_F(RefreshQuery, SettingsChangedReloadsOnceAndResetsTheEvent) {
  // A skin whose bar is 30 pixels high: after the apply the item asks for 30.
  ASSERT_TRUE(WriteSkinBitmap(kInstall, L"tall30", L"left.bmp", 200, 30, 0xFF808080));
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(0, host.Query());
  SetSettingText(L"Skn", L"tall30");
  SetSetting(L"Stp", 2);
  EXPECT_EQ(0, host.Query()) << "nothing reloads before the event";
  SignalSettingsChanged();
  EXPECT_EQ(1, host.Query());
  EXPECT_FALSE(SettingsEventSet()) << "the reader resets the event";
  EXPECT_EQ(30u, host.RecordHeight());
  EXPECT_EQ(0, host.Query()) << "the level and the height did not change";
  EXPECT_EQ(1, host.Key(VK_RIGHT));
  EXPECT_EQ(6u, StoredLevel()) << "the reloaded step";
  RemoveSkin(kInstall, L"tall30");
}

TEST_F(RefreshQuery, ItemHeightFollowsTheSkinBarOrTheScreen) {
  ASSERT_TRUE(WriteSkinBitmap(kInstall, L"tall30", L"left.bmp", 200, 30, 0xFF808080));
  struct Case {
    const wchar_t* skin;
    DWORD height;
  } const cases[] = {{L"tall30", 30}, {L"", 20}, {L"small", 20}, {L"no such skin", 20}};
  for (const Case& c : cases) {
    SetSettingText(L"Skn", c.skin);
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    host.Query();
    EXPECT_EQ(c.height, host.RecordHeight()) << c.skin;
  }
  RemoveSkin(kInstall, L"tall30");
}

TEST_F(RefreshQuery, ExternalPowerLevelIsAppliedAtEveryQuery) {
  SetSetting(L"Pwr", 5);
  SetSetting(L"Max", 7);
  ASSERT_TRUE(Device(L"power=external"));
  SetStoredLevel(2, kPowerValue);
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(5u, StoredLevel(kPowerValue));
  EXPECT_EQ(5u, WaitForPanel(5));
  EXPECT_EQ(0, host.Query());
  // A level chosen on the item holds only until the next query.
  EXPECT_EQ(1, host.Key(VK_RIGHT));
  EXPECT_EQ(6u, StoredLevel(kPowerValue));
  host.Query();
  EXPECT_EQ(5u, StoredLevel(kPowerValue));
  EXPECT_EQ(5u, WaitForPanel(5));
}

TEST_F(RefreshQuery, OnBatteryTheRememberedLevelIsAppliedAndAChosenOneStays) {
  SetSetting(L"Pwr", 5);
  SetSetting(L"Prv", 3);
  SetStoredLevel(6);
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(3u, StoredLevel());
  EXPECT_EQ(3u, WaitForPanel(3));
  EXPECT_EQ(1, host.Key(VK_RIGHT));  // remembered as "Prv" by the engine
  EXPECT_EQ(4u, Setting(L"Prv"));
  EXPECT_EQ(0, host.Query());
  EXPECT_EQ(4u, StoredLevel());
  // The power source changes: the external level, then back to the battery's.
  ASSERT_TRUE(Device(L"power=external"));
  SetStoredLevel(1, kPowerValue);
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(5u, StoredLevel(kPowerValue));
  ASSERT_TRUE(Device(L"power=battery"));
  EXPECT_EQ(1, host.Query());
  EXPECT_EQ(4u, StoredLevel());
}

TEST_F(RefreshQuery, PowerLevelAboveTheMaximumNeverChangesTheLevel) {
  // "Pwr" left at its default 1025 against "Max" 7, and set to 8.
  for (DWORD pwr : {0u, 8u}) {
    if (pwr) SetSetting(L"Pwr", pwr);
    ASSERT_TRUE(Device(L"power=external"));
    SetStoredLevel(2, kPowerValue);
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    EXPECT_EQ(1, host.Query());
    EXPECT_EQ(0, host.Query());
    EXPECT_EQ(2u, StoredLevel(kPowerValue)) << pwr;
    ASSERT_TRUE(Device(L"power=battery"));
    SetStoredLevel(6);
    EXPECT_EQ(1, host.Query());
    EXPECT_EQ(6u, StoredLevel()) << pwr;
  }
}
