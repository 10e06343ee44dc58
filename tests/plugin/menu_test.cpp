// The item's menu: where it opens, its texts (built in or from the language
// library), and the programs its commands start.
#include "plugin_fixture.h"

using namespace itemtest;

namespace {

// Listed in menu order with the separator as an empty text, so the entries that can be picked are
// at positions 0, 2 and 3.
const std::vector<std::wstring> kRussian = {L"Настройки", L"", L"Настройки подсветки",
                                            L"Настройки Today"};
const std::vector<std::wstring> kEnglish = {L"Settings", L"", L"Backlight settings",
                                            L"Today settings"};

// Waits a moment for a started control panel to record itself.
std::vector<std::wstring> ControlPanelCalls(size_t expected) {
  std::vector<std::wstring> found;
  // Looks up to 150 times, 20 ms apart, so about three seconds at most. If too few calls turn up,
  // the caller gets those found and its comparison fails.
  for (int i = 0; i < 150; ++i) {
    found.clear();
    for (const std::wstring& c : handheld::Calls())
      if (c.rfind(L"ctlpnl", 0) == 0) found.push_back(c);
    // With expected 0 the first look already ends the loop, so such a call does not wait for late
    // starters.
    if (found.size() >= expected) break;
    Sleep(20);
  }
  return found;
}

const wchar_t kElsewhere[] = L"C:\\Program Files\\Orvane\\Elsewhere\\";

}  // namespace

class ItemMenu : public PluginTest {};

TEST_F(ItemMenu, OpensWhenTheStylusLiftsOverTheIconNotOnTheBar) {
  CfgRecorder cfg(kInstall);
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  host.Query();
  {
    // The driver has to exist before the stylus lifts: Lift does not return while the menu is
    // open, so only another thread can dismiss it.
    MenuDriver menu(-1);
    host.Press(10, 8);
    EXPECT_FALSE(menu.seen) << "not while the stylus is down";
    host.Lift(10, 8);  // returns once the menu is dismissed
    menu.Join();
    ASSERT_TRUE(menu.seen);
    EXPECT_EQ(kRussian, menu.texts);
    POINT expected = {10, 8};
    ClientToScreen(host.item(), &expected);
    EXPECT_EQ(expected.x, menu.at.x);
    EXPECT_EQ(expected.y, menu.at.y);
  }
  {
    // No menu is expected, so the driver gives up after 500 ms instead of the default 3000.
    MenuDriver menu(-1, 500);
    host.Tap(100, 10);
    host.Tap(30, 10);  // on the bar, just right of its left edge
    menu.Join();
    EXPECT_FALSE(menu.seen) << "a tap on the bar opens no menu";
  }
  // The fixture stores level 4; the last tap, close to the bar's left end, brings it down to 1.
  EXPECT_EQ(1u, StoredLevel()) << "the bar took the taps instead";
  // Gives a program started by mistake time to record itself before the counts are checked for
  // zero.
  Sleep(200);
  EXPECT_EQ(0, cfg.Starts()) << "dismissing the menu starts nothing";
  EXPECT_TRUE(ControlPanelCalls(0).empty());
}

TEST_F(ItemMenu, ActionKeyOpensItAtTenTen) {
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  MenuDriver menu(-1);
  host.Send(kAction);
  menu.Join();
  ASSERT_TRUE(menu.seen);
  POINT expected = {10, 10};
  ClientToScreen(host.item(), &expected);
  EXPECT_EQ(expected.x, menu.at.x);
  EXPECT_EQ(expected.y, menu.at.y);
}

TEST_F(ItemMenu, SettingsStartsCfgFromTheLibrarysFolderWithoutArguments) {
  CfgRecorder cfg(kInstall);
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  MenuDriver menu(0);
  host.Send(kAction);
  menu.Join();
  // Preset to a value other than the expected 0, so a count that was never filled in cannot pass.
  DWORD arguments = 99;
  EXPECT_EQ(std::wstring(kInstall) + L"Cfg.exe", cfg.WaitForStart(20000, &arguments));
  EXPECT_EQ(0u, arguments);
  EXPECT_TRUE(ControlPanelCalls(0).empty());
}

TEST_F(ItemMenu, ControlPanelPagesGetExactlyTheirCommandLines) {
  CfgRecorder cfg(kInstall);
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  // Position 1 is the separator. Each driver picks one entry, so each round needs a new one.
  for (int entry : {2, 3}) {
    MenuDriver menu(entry);
    host.Send(kAction);
    menu.Join();
  }
  std::vector<std::wstring> expected = {L"ctlpnl cplmain.cpl,6,2", L"ctlpnl cplmain.cpl,13,1"};
  EXPECT_EQ(expected, ControlPanelCalls(2));
  EXPECT_EQ(0, cfg.Starts());
}

TEST_F(ItemMenu, TextsComeFromTheLanguageLibraryWhenChosen) {
  struct Case {
    DWORD lng;
    const std::vector<std::wstring>* texts;
  } const cases[] = {{1, &kEnglish}, {0, &kRussian}};
  for (const Case& c : cases) {
    // Stored before the item is built, so this covers the choice made at start; the next test
    // covers a change while the item lives.
    SetSetting(L"Lng", c.lng);
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    MenuDriver menu(-1);
    host.Send(kAction);
    menu.Join();
    EXPECT_EQ(*c.texts, menu.texts) << c.lng;
  }
}

TEST_F(ItemMenu, ChoiceOfLanguageFollowsAnApply) {
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  // The item already exists here, so the new language can reach it only through the event and the
  // query below.
  SetSetting(L"Lng", 1);
  // If the library already holds an event of this name, this opens that same event. It is
  // manual-reset, so it stays signalled after SetEvent until someone resets it, and closing this
  // handle does not lose the signal while another is open.
  HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  SetEvent(e);
  CloseHandle(e);
  host.Query();
  MenuDriver menu(-1);
  host.Send(kAction);
  menu.Join();
  EXPECT_EQ(kEnglish, menu.texts);
}

class InstalledElsewhere : public PluginTest {
 protected:
  InstalledElsewhere() {
    CreateDirectoryW(kElsewhere, nullptr);
    CopyTo(kInstalledPlugin, std::wstring(kElsewhere) + L"Lumora.dll");
  }
  // Runs after the test body's own objects are gone, so the host no longer uses the copied
  // library. The file goes first because RemoveDirectoryW removes only an empty folder.
  ~InstalledElsewhere() override {
    DeleteFileW((std::wstring(kElsewhere) + L"Lumora.dll").c_str());
    RemoveDirectoryW(kElsewhere);
  }
};

TEST_F(InstalledElsewhere, StartsCfgFromItsOwnFolderAndKeepsItsTextsWithoutLibrary) {
  SetSetting(L"Lng", 1);  // no language library lies there
  CfgRecorder cfg(kElsewhere);
  {
    // The host ends with this block, before the start is waited for, so the launch has to outlive
    // the item.
    ItemHost host(std::wstring(kElsewhere) + L"Lumora.dll");
    ASSERT_TRUE(host.Ready());
    MenuDriver menu(0);
    host.Send(kAction);
    menu.Join();
    EXPECT_EQ(kRussian, menu.texts);
  }
  EXPECT_EQ(std::wstring(kElsewhere) + L"Cfg.exe", cfg.WaitForStart());
  Sleep(200);
  EXPECT_EQ(1, cfg.Starts()) << "and nothing else";
}

TEST_F(InstalledElsewhere, OptionsDialogEndsAtOnceAndStartsCfg) {
  CfgRecorder cfg(kElsewhere);
  ItemHost host(std::wstring(kElsewhere) + L"Lumora.dll");
  ASSERT_TRUE(host.Ready());
  // The test gives the dialog no input, so it must end by itself for this call to return.
  EXPECT_EQ(IDCANCEL, host.RunOptions());
  EXPECT_EQ(std::wstring(kElsewhere) + L"Cfg.exe", cfg.WaitForStart());
  EXPECT_EQ(1, cfg.Starts());
}
