// The installed plug-in on the handheld's own Today screen: registered as
// Cfg registers it, loaded by the shell, driven through the shell.
#include "plugin_fixture.h"

#include <psapi.h>

#include <functional>

#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"

using namespace itemtest;

namespace {
const wchar_t kItemKey[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora";

void Register() {
  handheld::SetText(HKEY_LOCAL_MACHINE, kItemKey, L"DLL", kInstalledPlugin);
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Options", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Enabled", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Selectability", 2);
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Type", 4);
  handheld::SetDword(HKEY_LOCAL_MACHINE, kItemKey, L"Flags", 4);
}
}  // namespace

class OnTheTodayScreen : public PluginTest {
 protected:
  void SetUp() override {
    today_screen::Stop();
    Register();
  }
  void TearDown() override { today_screen::Stop(); }
};

TEST_F(OnTheTodayScreen, ShowsTheLevelAndTakesTapsKeysAndTheOptions) {
  SetStoredLevel(7);
  CfgRecorder cfg(kInstall);
  ASSERT_TRUE(today_screen::Start());
  HWND item = today_screen::Item(0);
  ASSERT_NE(nullptr, item);
  today_screen::Image shot;
  ASSERT_TRUE(today_screen::Grab(item, &shot));
  shot.Save(L"today_lumora_max");
  ASSERT_EQ(240, shot.width);
  ASSERT_EQ(20, shot.height);
  // Thumb frame above the bar at the maximum's place, 25 + 202 rounded up.
  for (int x = 0; x < shot.width; ++x)
    EXPECT_EQ(x >= 225 && x <= 230, shot.At(x, 2) == kThumbFrame) << x;
  EXPECT_EQ(kBarLeft, shot.At(45, 10));
  // A tap at the bar's left end, through the shell.
  today_screen::Tap(item, 26, 10);
  EXPECT_EQ(1u, StoredLevel());
  EXPECT_EQ(1u, handheld::WaitForPanel(1));
  EXPECT_EQ(0u, today_screen::Refresh() & 1) << "the item already shows its level";
  // Selected with the shell's navigation, the right key steps.
  today_screen::Key(VK_DOWN);
  ASSERT_EQ(0, today_screen::Selection());
  today_screen::Key(VK_RIGHT);
  EXPECT_EQ(2u, StoredLevel());
  ASSERT_TRUE(today_screen::Grab(item, &shot));
  shot.Save(L"today_lumora_selected");
  EXPECT_EQ(today_screen::Highlight(), shot.At(238, 10));
  // The options dialog is the configuration program.
  EXPECT_TRUE(today_screen::OpenOptions(0));
  EXPECT_EQ(std::wstring(kInstall) + L"Cfg.exe", cfg.WaitForStart());
}

TEST_F(OnTheTodayScreen, AnApplyReachesTheItemAtTheNextQuery) {
  ASSERT_TRUE(WriteSkinBitmap(kInstall, L"tall30", L"left.bmp", 200, 30, 0xFF808080));
  ASSERT_TRUE(today_screen::Start());
  today_screen::Refresh();
  EXPECT_EQ(0u, today_screen::Refresh() & 1);
  SetSettingText(L"Skn", L"tall30");
  HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  SetEvent(e);
  CloseHandle(e);
  EXPECT_EQ(1u, today_screen::Refresh() & 1);
  today_screen::Image shot;
  ASSERT_TRUE(today_screen::Grab(today_screen::Item(0), &shot));
  EXPECT_EQ(30, shot.height) << "the shell sized the item from its new height";
  EXPECT_EQ(0u, today_screen::Refresh() & 1);
  today_screen::Stop();
  RemoveSkin(kInstall, L"tall30");
}

namespace {

// The memory the Today screen has committed, in bytes; 0 when it cannot be
// read.
SIZE_T ScreenMemory() {
  DWORD id = 0;
  GetWindowThreadProcessId(today_screen::Window(), &id);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
  if (!process) return 0;
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  BOOL ok = K32GetProcessMemoryInfo(process, &counters, sizeof(counters));
  CloseHandle(process);
  return ok ? counters.PagefileUsage : 0;
}

}  // namespace

// Skins the item cannot use, reached by an apply while the screen runs:
// four bitmaps announcing 16384 x 16384 at 32 bits in sparse files of 1 GiB,
// and a 100-byte "left.bmp" claiming 1000 x 1000. The screen stays small and
// quick, and the item shows the bar without skin, which takes taps.
TEST_F(OnTheTodayScreen, ASkinItCannotUseLeavesTheBarWithoutSkinAndTheScreenQuick) {
  const std::wstring folder = std::wstring(kInstall) + L"unusable";
  const wchar_t* files[] = {L"icon.bmp", L"left.bmp", L"right.bmp", L"sldr.bmp"};
  struct {
    const char* name;
    std::function<bool()> make;
  } cases[] = {
      {"announcing 16384 x 16384",
       [&] {
         for (const wchar_t* f : files)
           if (!handheld::WriteAnnouncingBitmap(folder + L"\\" + f, 16384, 16384, 32, 54 + (1u << 30)))
             return false;
         return true;
       }},
      {"left.bmp of 100 bytes claiming 1000 x 1000",
       [&] {
         for (const wchar_t* f : files)
           if (!WriteSkinBitmap(kInstall, L"unusable", f, 20, 20, 0xFF808080)) return false;
         std::vector<uint8_t> b = handheld::SolidBitmap(1000, 1000, 0xFF000000);
         b.resize(100);
         b[2] = 100, b[3] = b[4] = b[5] = 0;
         return handheld::WriteBytes(folder + L"\\left.bmp", b);
       }},
  };
  // The 1 GiB files never outlive the test, however it ends: a copy of the
  // handheld that does not keep them sparse would take their whole size.
  struct Remover {
    ~Remover() { RemoveSkin(kInstall, L"unusable"); }
  } remover;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveSkin(kInstall, L"unusable");
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(c.make());
    SetSettingText(L"Skn", L"");
    SetStoredLevel(7);
    ASSERT_TRUE(today_screen::Start());
    today_screen::Refresh();
    SIZE_T before = ScreenMemory();
    ASSERT_NE(0u, before);
    SetSettingText(L"Skn", L"unusable");
    HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
    SetEvent(e);
    CloseHandle(e);
    DWORD start = GetTickCount();
    today_screen::Refresh();
    ASSERT_TRUE(today_screen::Repaint(20));
    // A bar's worth: well under one such image (1 GiB), and quick.
    EXPECT_LT(ScreenMemory(), before + (64u << 20));
    EXPECT_LT(GetTickCount() - start, 10000u);
    HWND item = today_screen::Item(0);
    today_screen::Image shot;
    ASSERT_TRUE(today_screen::Grab(item, &shot));
    shot.Save(L"today_lumora_unusable_skin");
    ASSERT_EQ(20, shot.height) << "the bar without skin";
    for (int x = 0; x < shot.width; ++x)
      EXPECT_EQ(x >= 225 && x <= 230, shot.At(x, 2) == kThumbFrame) << x;
    EXPECT_EQ(kBarLeft, shot.At(45, 10));
    today_screen::Tap(item, 26, 10);
    EXPECT_EQ(1u, StoredLevel());
    today_screen::Stop();
  }
}

// The action key on the selected item, pressed quickly or held, opens the
// item's menu at (10, 10) of the item, as a tap on the icon does.
TEST_F(OnTheTodayScreen, TheActionKeyOpensTheSelectedItemsMenu) {
  ASSERT_TRUE(today_screen::Start());
  HWND item = today_screen::Item(0);
  ASSERT_NE(nullptr, item);
  handheld_screen::Key(L"down");
  ASSERT_EQ(0, today_screen::Selection());
  POINT corner = {10, 10};
  ClientToScreen(item, &corner);
  const DWORD holds[] = {0, 3000};
  for (DWORD hold : holds) {
    SCOPED_TRACE(hold);
    handheld_screen::Key(L"enter", hold);
    HWND menu = handheld_screen::WaitFor(L"#32768", 5000);
    ASSERT_NE(nullptr, menu) << "no menu after the action key";
    RECT r;
    GetWindowRect(menu, &r);
    EXPECT_EQ(corner.x, r.left);
    EXPECT_EQ(corner.y, r.top);
    today_screen::Image shot;
    ASSERT_TRUE(handheld_screen::Grab(&shot));
    shot.Save(hold ? L"today_action_key_held_menu" : L"today_action_key_menu");
    // Dismissed by a tap beside it: nothing starts, the item stays selected.
    handheld_screen::Tap(120, 280);
    EXPECT_TRUE(handheld_screen::WaitGone(L"#32768", 5000));
    EXPECT_EQ(0, today_screen::Selection());
  }
}
