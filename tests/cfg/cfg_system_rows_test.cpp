// System page rows through the real program: the edits that must leave the
// preset alone in preset mode, and the access method each choice of the
// method row stores in manual mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/shell_meeting.h"

#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const int kTodayRow = 0, kModeRow = 1, kMethodRow = 2, kMinRow = 11, kStoreRow = 14;

class CfgSystemRowsTest : public CfgTest {
 protected:
  void Apply(DWORD count) {
    cfg_->TapApply();
    for (int i = 0; i < 150 && Setting(L"Apl", 0) != count; ++i) Sleep(20);
    ASSERT_EQ(Setting(L"Apl", 0), count);
  }
};

// In preset mode a Min typed by hand stays through edits of the rows that
// are no part of the preset: a preset run again would put the preset's
// Min (and Max and step) back. Rows 11, 14 and 15 are covered with the
// return to preset mode in the System page test.
TEST_P(CfgSystemRowsTest, EditingTheTodaySwitchMaxOrStepKeepsAHandTypedMinInPresetMode) {
  const struct {
    int row;
    int choice;            // a drop-down row's new choice, or -1
    const wchar_t* typed;  // an edit row's new text
    const wchar_t* setting;
    DWORD value;
  } cases[] = {
      {kTodayRow, 1, nullptr, nullptr, 1},  // "Да": the Today item enabled
      {12, -1, L"250", L"Max", 250},
      {13, -1, L"3", L"Stp", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    handheld::ClearSettings();
    Cfg& cfg = StartCfg();
    cfg.TapRow(kMinRow);
    ASSERT_TRUE(cfg.WaitForEditor());
    handheld_screen::Type(L"5");
    cfg.TapRow(c.row);  // stores Min and opens the row
    ASSERT_TRUE(cfg.WaitForEditor());
    if (c.choice >= 0) {
      cfg.ChooseInEditor(c.choice, kStoreRow);
    } else {
      handheld_screen::Type(c.typed);
      cfg.TapRow(kStoreRow);
    }
    Apply(1);
    EXPECT_EQ(Setting(L"Device"), 0u) << "left preset mode";
    EXPECT_EQ(Setting(L"Min"), 5u) << "the preset ran again";
    if (c.setting) {
      EXPECT_EQ(Setting(c.setting), c.value);
    } else {
      EXPECT_EQ(TodayValue(L"Enabled"), c.value);
    }
    CancelCfg();
  }
}

// In manual mode each method is stored as its own number, the last one
// (PXA) as 100, and the next start shows the stored method again.
TEST_P(CfgSystemRowsTest, EachMethodChoiceStoresItsAccessMethodAndReadsBack) {
  const struct {
    const wchar_t* text;
    DWORD method;
  } methods[] = {{L"WM2003", 0}, {L"WM5/WM6", 1}, {L"IPAQ hx2190", 2}, {L"Asus P5x", 3},
                 {L"Asus P7x", 4}, {L"Mitac", 5},   {L"PXA", 100}};
  const int count = sizeof(methods) / sizeof(methods[0]);
  Cfg& cfg = StartCfg();
  cfg.TapRow(kModeRow);
  ASSERT_TRUE(cfg.WaitForEditor());
  cfg.ChooseInEditor(1, kTodayRow);  // "Вручную"
  // From the last choice down, so every step changes the stored method
  // (a new handheld's preset is no PXA one).
  DWORD applies = 0;
  for (int i = count - 1; i >= 0; --i) {
    SCOPED_TRACE(testing::Message() << i);
    cfg.TapRow(kMethodRow);
    HWND box = cfg.WaitForEditor();
    ASSERT_TRUE(box);
    EXPECT_EQ(Cfg::ChoiceText(box, i), methods[i].text);
    cfg.ChooseInEditor(i, kTodayRow);
    Apply(++applies);
    EXPECT_EQ(Setting(L"Device"), 1u);
    EXPECT_EQ(Setting(L"Dev"), methods[i].method);
  }
  CancelCfg();
  // PXA's 100, stored by a program or an earlier Cfg, picks its choice.
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Dev", 100);
  StartCfg();
  cfg_->TapRow(kMethodRow);
  HWND box = cfg_->WaitForEditor();
  ASSERT_TRUE(box);
  DWORD_PTR shown = 0;
  SendMessageTimeoutW(box, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &shown);
  EXPECT_EQ(static_cast<int>(shown), count - 1);
  cfg_->TapRow(kTodayRow);
  CancelCfg();
}

INSTANTIATE_TEST_SUITE_P(Small, CfgSystemRowsTest, ::testing::Values(kSmall));

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// The part of the list a person sees: its client area on the screen, cut
// at the top of the input panel.
RECT SeenOfList(HWND list, HWND panel) {
  RECT r = {};
  GetClientRect(list, &r);
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
  if (panel) r.bottom = std::min(r.bottom, ScreenRect(panel).top);
  return r;
}

// The box's value line lies between the top and the bottom of what is seen
// (across, it reaches under the list's scroll bar as it always has).
::testing::AssertionResult InSight(HWND box, const RECT& seen) {
  RECT r = ScreenRect(box);
  if (r.top >= seen.top && r.bottom <= seen.bottom) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the box at " << r.top << "-" << r.bottom
                                       << ", the list seen at " << seen.top << "-" << seen.bottom;
}

// The box put back on its row happens just after the list shrank.
::testing::AssertionResult WaitInSight(HWND box, HWND list, HWND panel) {
  // 20 s: a machine busy with other suites lays the page out late.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 20000 && !InSight(box, SeenOfList(list, panel));)
    Sleep(20);
  return InSight(box, SeenOfList(list, panel));
}

class CfgOpenRowTest : public CfgSystemRowsTest {
 protected:
  void TearDown() override {
    handheld::Device(L"sip=off");
    CfgSystemRowsTest::TearDown();
  }
};

// An edit box open on a row near the end of the list, then the input panel
// put up: the list shrinks above the panel and scrolls the row into sight,
// the box still open on it, and what the person types lands there. The
// panel down again leaves it in sight too.
TEST_P(CfgOpenRowTest, TheRowBeingEditedStaysInSightWhenThePanelComesUp) {
  const struct {
    int row;
    const wchar_t* typed;
    const wchar_t* setting;
    DWORD value;
    const char* shot;
  } cases[] = {{13, L"2", L"Stp", 2, "cfg_step_row_panel_up"},
               {kStoreRow, L"9", L"Pwr", 9, "cfg_power_level_row_panel_up"}};
  DWORD applies = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Cfg& cfg = StartCfg();
    cfg.TapRow(c.row);
    HWND box = cfg.WaitForEditor();
    ASSERT_TRUE(box);
    ASSERT_TRUE(handheld::Device(L"sip=on"));
    HWND panel = handheld_screen::WaitFor(shell_meeting::kSipClass);
    ASSERT_TRUE(panel) << "the input panel did not come up";
    HWND list = cfg.List();
    for (int i = 0; i < 250 && ScreenRect(list).bottom > ScreenRect(panel).top; ++i) Sleep(20);
    ASSERT_LE(ScreenRect(list).bottom, ScreenRect(panel).top) << "the list did not shrink";
    EXPECT_EQ(box, cfg.Editor()) << "the edit box closed";
    EXPECT_TRUE(WaitInSight(box, list, panel)) << "with the panel up";
    Shot(c.shot);
    handheld_screen::Type(c.typed);
    EXPECT_EQ(Cfg::Text(box), c.typed);
    ASSERT_TRUE(handheld::Device(L"sip=off"));
    for (int i = 0; i < 250 && IsWindowVisible(panel); ++i) Sleep(20);
    EXPECT_EQ(box, cfg.Editor()) << "the edit box closed with the panel going down";
    EXPECT_TRUE(WaitInSight(box, list, nullptr)) << "with the panel down again";
    Apply(++applies);
    EXPECT_EQ(Setting(c.setting), c.value);
    CancelCfg();
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, CfgOpenRowTest, ::testing::Values(kSmall, kLarge));

}  // namespace
}  // namespace cfg_test
