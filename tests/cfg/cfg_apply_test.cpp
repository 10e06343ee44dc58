// Cfg.exe's one instance, the page it opens on, cancel, apply and OK, as a
// person drives it on the handheld and as the other programs see it after.
#include <gtest/gtest.h>

#include <string>

#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

class CfgApplyTest : public CfgTest {};

TEST_P(CfgApplyTest, ASecondStartBringsTheFirstToTheFrontAndEndsWithZero) {
  Cfg& cfg = StartCfg();
  ShowWindow(cfg.sheet(), SW_HIDE);
  ASSERT_FALSE(GetWindowLongW(cfg.sheet(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(cfg_driver::RunSecond(), 0);
  EXPECT_TRUE(GetWindowLongW(cfg.sheet(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_TRUE(cfg.Running());
  // The second wrote nothing and signalled nothing.
  EXPECT_EQ(SettingsDump(), L"<no key>");
  EXPECT_FALSE(EventSet());
  Shot("cfg_second_start");
  CancelCfg();
}

BOOL CALLBACK CountSheet(HWND window, LPARAM count) {
  wchar_t name[64];
  if (GetClassNameW(window, name, 64) && !wcscmp(name, cfg_driver::kSheetClass))
    ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Sheets on the handheld's screen, shown or not.
int Sheets() {
  HDESK desktop = OpenDesktopW(L"Handheld", 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
  if (!desktop) return -1;
  int count = 0;
  EnumDesktopWindows(desktop, CountSheet, reinterpret_cast<LPARAM>(&count));
  CloseDesktop(desktop);
  return count;
}

// Two starts at the same moment, many times: one sheet each time; the
// other start ends with 0 and writes nothing, and the one sheet ends by
// Cancel with 0.
TEST_P(CfgApplyTest, TwoStartsAtOnceShowOneSheetEveryTime) {
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    HANDLE starts[2] = {handheld_screen::Start(cfg_driver::Program(), L""),
                        handheld_screen::Start(cfg_driver::Program(), L"")};
    // Whatever the round finds, it leaves no Cfg behind.
    struct Ender {
      HANDLE* starts;
      ~Ender() {
        for (int i = 0; i < 2; ++i) {
          if (!starts[i]) continue;
          if (WaitForSingleObject(starts[i], 0) == WAIT_TIMEOUT) TerminateProcess(starts[i], 9);
          CloseHandle(starts[i]);
        }
      }
    } ender = {starts};
    ASSERT_TRUE(starts[0] && starts[1]);
    // One of the two ends; the other shows the sheet and keeps running.
    DWORD ended = WaitForMultipleObjects(2, starts, FALSE, 20000);
    ASSERT_LT(ended, WAIT_OBJECT_0 + 2u) << "neither start ended";
    HANDLE second = starts[ended - WAIT_OBJECT_0], first = starts[1 - (ended - WAIT_OBJECT_0)];
    DWORD code = 99;
    GetExitCodeProcess(second, &code);
    EXPECT_EQ(0u, code);
    HWND sheet = handheld_screen::WaitFor(cfg_driver::kSheetClass, 15000);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(1, Sheets());
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(first, 0));
    EXPECT_EQ(SettingsDump(), L"<no key>");
    PostMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(first, 10000));
    GetExitCodeProcess(first, &code);
    EXPECT_EQ(0u, code);
    ASSERT_FALSE(HasFatalFailure());
  }
}

TEST_P(CfgApplyTest, TheSheetOpensOnTheStoredPageAndAPageOutsideTheFiveOpensTheFirst) {
  // The rows each page holds: System, View, Popup, Colours, About (none).
  const int rows[cfg_driver::kPages] = {16, 7, 6, 6, -1};
  const struct {
    DWORD stored;
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 0}, {0xFFFFFFFF, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Page", c.stored);
    Cfg& cfg = StartCfg();
    EXPECT_EQ(cfg.SelectedTab(), c.shown);
    EXPECT_EQ(cfg.RowCount(), rows[c.shown]);
    if (c.stored == 7) Shot("cfg_stored_page_7");
    cfg.TapApply();
    // The page shown is what the apply stores.
    for (int i = 0; i < 100 && Setting(L"Apl", 0) == 0; ++i) Sleep(20);
    EXPECT_EQ(Setting(L"Page"), static_cast<DWORD>(c.shown));
    CancelCfg();
    handheld::ClearSettings();
  }
}

TEST_P(CfgApplyTest, CancelStoresNothingNotEvenThePage) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Page", 2);
  std::wstring before = SettingsDump();
  Cfg& cfg = StartCfg();
  ASSERT_TRUE(cfg.TapTab(1));
  cfg.TapRow(2);  // skin opacity
  ASSERT_TRUE(cfg.WaitForEditor());
  handheld_screen::Type(L"77");
  cfg.TapRow(0);
  CancelCfg();
  EXPECT_EQ(SettingsDump(), before);
  EXPECT_EQ(TodayText(L"DLL"), L"<missing>");
  EXPECT_FALSE(EventSet());
}

TEST_P(CfgApplyTest, ApplyWritesProfileAndViewRegistersTheItemAndSetsTheEventTheSameEachTime) {
  Cfg& cfg = StartCfg();
  Shot("cfg_before_apply");
  cfg.TapApply();
  for (int i = 0; i < 100 && !EventSet(); ++i) Sleep(20);
  ASSERT_TRUE(EventSet());
  // The default handheld matches no model: the fallback record.
  EXPECT_EQ(Setting(L"Dev"), 0u);
  EXPECT_EQ(Setting(L"Min"), 0u);
  EXPECT_EQ(Setting(L"Max"), 10u);
  EXPECT_EQ(Setting(L"Stp"), 1u);
  EXPECT_EQ(SettingText(L"RNB"), L"Brightness");
  EXPECT_EQ(SettingText(L"RNP"), L"ACBrightness");
  EXPECT_EQ(SettingText(L"Cpl"), L"ControlPanel\\BackLight");
  EXPECT_EQ(Setting(L"Key"), 0u);
  // View settings with their defaults, the page shown, the mode.
  EXPECT_EQ(SettingText(L"Skn"), L"small");
  EXPECT_EQ(Setting(L"Page"), 0u);
  EXPECT_EQ(Setting(L"Device"), 0u);
  EXPECT_EQ(Setting(L"Pop_Hide"), 5u);
  EXPECT_EQ(Setting(L"Apl"), 1u);
  // The Today item, disabled as it was.
  EXPECT_EQ(TodayText(L"DLL"), L"\\Program Files\\Orvane\\Lumora\\Lumora.dll");
  EXPECT_EQ(TodayValue(L"Options"), 1u);
  EXPECT_EQ(TodayValue(L"Selectability"), 2u);
  EXPECT_EQ(TodayValue(L"Enabled"), 0u);

  // The second apply writes the same; only the apply count moves on, and
  // the event stays set.
  std::wstring first = SettingsDump();
  cfg.TapApply();
  for (int i = 0; i < 100 && Setting(L"Apl") != 2u; ++i) Sleep(20);
  EXPECT_EQ(Setting(L"Apl"), 2u);
  std::wstring second = SettingsDump();
  size_t at = first.find(L"Apl=4:1\n");
  ASSERT_NE(at, std::wstring::npos);
  first.replace(at, 8, L"Apl=4:2\n");
  EXPECT_EQ(second, first);
  EXPECT_TRUE(EventSet());

  // OK on the taskbar: one more apply, and the end.
  ASSERT_TRUE(cfg.TapOk());
  EXPECT_EQ(cfg.WaitForExit(), 0);
  EXPECT_EQ(Setting(L"Apl"), 3u);
}

TEST_P(CfgApplyTest, TheTodayRowRegistersTheItemEnabledAndTheScreenReloadsOnlyOnAChange) {
  Cfg& cfg = StartCfg();
  EXPECT_EQ(cfg.RowCaption(0), L"Включить плагин на тудей");
  cfg.TapRow(0);
  HWND box = cfg.WaitForEditor();
  ASSERT_TRUE(box);
  EXPECT_EQ(Cfg::ChoiceText(box, 0), L"Нет");
  EXPECT_EQ(Cfg::ChoiceText(box, 1), L"Да");
  cfg.ChooseInEditor(1, 15);
  int reloads = today_screen::Reloads();
  cfg.TapApply();
  EXPECT_TRUE(today_screen::WaitForReloads(reloads + 1));
  EXPECT_EQ(TodayValue(L"Enabled"), 1u);
  cfg.TapApply();
  for (int i = 0; i < 100 && Setting(L"Apl") != 2u; ++i) Sleep(20);
  EXPECT_EQ(Setting(L"Apl"), 2u);
  Sleep(300);
  EXPECT_EQ(today_screen::Reloads(), reloads + 1);
  CancelCfg();
  // A new start shows the item enabled.
  Cfg& again = StartCfg();
  again.TapRow(0);
  box = again.WaitForEditor();
  ASSERT_TRUE(box);
  DWORD_PTR selected = 0;
  SendMessageTimeoutW(box, CB_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &selected);
  EXPECT_EQ(selected, 1u);
  CancelCfg();
}

TEST_P(CfgApplyTest, AnOpenEditIsStoredByATapOnTheMenuBar) {
  Cfg& cfg = StartCfg();
  cfg.TapRow(13);  // step, editable in preset mode
  ASSERT_TRUE(cfg.WaitForEditor());
  handheld_screen::Type(L"3");
  Shot("cfg_open_edit");
  cfg.TapApply();
  for (int i = 0; i < 100 && !EventSet(); ++i) Sleep(20);
  EXPECT_EQ(Setting(L"Stp"), 3u);
  EXPECT_FALSE(cfg.Editor());
  CancelCfg();
}

INSTANTIATE_TEST_SUITE_P(Small, CfgApplyTest, ::testing::Values(kSmall));

}  // namespace
}  // namespace cfg_test
