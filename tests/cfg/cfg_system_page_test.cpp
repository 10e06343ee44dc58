// The System page on the handheld: the preset the device's OEM name picks,
// the rows a preset fills, and which edits run the preset again.
#include <gtest/gtest.h>

#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const int kModeRow = 1;

class CfgSystemPageTest : public CfgTest {
 protected:
  // Taps Apply and waits for the apply count to reach count.
  void Apply(DWORD count) {
    cfg_->TapApply();
    for (int i = 0; i < 150 && Setting(L"Apl", 0) != count; ++i) Sleep(20);
    ASSERT_EQ(Setting(L"Apl", 0), count);
  }
  void TypeIntoRow(int row, const wchar_t* text) {
    cfg_->TapRow(row);
    ASSERT_TRUE(cfg_->WaitForEditor()) << "row " << row;
    handheld_screen::Type(text);
  }
  void ChooseInRow(int row, int choice, int storeRow) {
    cfg_->TapRow(row);
    ASSERT_TRUE(cfg_->WaitForEditor()) << "row " << row;
    cfg_->ChooseInEditor(choice, storeRow);
  }
};

TEST_P(CfgSystemPageTest, TheOemNameSelectsThePresetThatTheApplyWrites) {
  const struct {
    const wchar_t* setting;
    DWORD method, batteryCode, powerCode, max;
    const wchar_t* batteryName;
  } cases[] = {
      // Mixed case; "IPAQ RX37" wins over the earlier "IPAQ".
      {L"\"oem=hp iPaq Rx3715\"", 1, 0x7, 0x8, 9, L"Brightness"},
      // Both "XDA" and "HERMES": the later record.
      {L"\"oem=Qtek XDA Hermes\"", 1, 0x220010, 0x2200108, 10, L"Brightness"},
      // A Latin X before 7500 is not the record's Cyrillic letter.
      {L"oem=X7500", 0, 0, 0, 10, L"Brightness"},
      {L"oem=\x0445" L"7500", 1, 0x220010, 0x2200108, 10, L"Brightness"},
      {L"\"oem=Toshiba e800\"", 0, 0, 0, 10, L"BacklightLuminanceLevel"},
  };
  DWORD applies = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.setting, c.setting + wcslen(c.setting)));
    ASSERT_TRUE(handheld::Device(c.setting));
    StartCfg();
    EXPECT_EQ(cfg_->RowCount(), 16);
    if (c.method == 1 && c.max == 9) Shot("cfg_system_ipaq");
    Apply(++applies);
    EXPECT_EQ(Setting(L"Dev"), c.method);
    EXPECT_EQ(Setting(L"IoB"), c.batteryCode);
    EXPECT_EQ(Setting(L"IoP"), c.powerCode);
    EXPECT_EQ(Setting(L"Max"), c.max);
    EXPECT_EQ(SettingText(L"RNB"), c.batteryName);
    CancelCfg();
  }
  // The longest value name survives the copy, the apply and the next load.
  EXPECT_EQ(SettingText(L"RNP"), L"ACBacklightLuminanceLevel");
}

// Cfg asks for the name in 128 bytes: 63 characters and the terminator. A
// name that does not fit is not answered at all, so Cfg shows no name and
// takes the fallback record, though the name holds "IPAQ RX37"; a platform
// that leaves out the terminator fits a 64th character.
TEST_P(CfgSystemPageTest, AnOemNameThatDoesNotFitTheAskedSizeGivesNoNameAndTheFallback) {
  const std::wstring kStart = L"hp iPAQ rx3715";
  const std::wstring kStartUpper = L"HP IPAQ RX3715";
  const struct {
    size_t units;
    bool terminated, shown;
  } cases[] = {
      {63, true, true},    // fits exactly
      {64, true, false},   // a unit too long
      {255, true, false},  // the longest the handheld holds
      {64, false, true},   // fills the buffer, no terminator
      {65, false, false},
  };
  DWORD applies = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " units" << (c.terminated ? "" : ", no terminator"));
    const std::wstring pad(c.units - kStart.size(), L'x');
    ASSERT_TRUE(handheld::Device(L"\"oem=" + kStart + pad + L"\" oem-terminator=" +
                                 (c.terminated ? L"on" : L"off")));
    StartCfg();
    Apply(++applies);
    EXPECT_EQ(Setting(L"Dev"), c.shown ? 1u : 0u);
    EXPECT_EQ(Setting(L"IoB"), c.shown ? 0x7u : 0u);
    EXPECT_EQ(Setting(L"Max"), c.shown ? 9u : 10u);
    cfg_->TapRow(kModeRow);
    HWND box = cfg_->WaitForEditor();
    ASSERT_TRUE(box);
    EXPECT_EQ(Cfg::ChoiceText(box, 0), c.shown ? kStartUpper + std::wstring(pad.size(), L'X') : L"");
    CancelCfg();
  }
}

TEST_P(CfgSystemPageTest, PresetRowsAreReadOnlyInPresetModeAndEditableInManualMode) {
  Cfg& cfg = StartCfg();
  for (int row : {2, 5, 10}) {
    cfg.TapRow(row);
    Sleep(200);
    EXPECT_FALSE(cfg.Editor()) << "row " << row << " opened in preset mode";
  }
  ChooseInRow(kModeRow, 1, 0);  // "Вручную"
  for (int row : {2, 5, 10}) {
    cfg.TapRow(row);
    EXPECT_TRUE(cfg.WaitForEditor()) << "row " << row << " stayed read-only in manual mode";
  }
  Shot("cfg_system_manual");
  cfg.TapRow(5);
  ASSERT_TRUE(cfg.WaitForEditor());
  handheld_screen::Type(L"ControlPanel\\Mine");  // replaces the selected text
  Apply(1);
  EXPECT_EQ(Setting(L"Device"), 1u);
  EXPECT_EQ(SettingText(L"Cpl"), L"ControlPanel\\Mine");
  CancelCfg();
}

TEST_P(CfgSystemPageTest, BackToPresetModeRestoresThePresetButOtherEditsDoNotRunIt) {
  Cfg& cfg = StartCfg();
  TypeIntoRow(11, L"5");  // Min
  ChooseInRow(15, 1, 0);  // tap mode, stored by a tap on row 0
  cfg.TapRow(14);          // closes row 0's editor unchanged
  ASSERT_TRUE(cfg.WaitForEditor());
  handheld_screen::Type(L"7");  // powerLevel
  Apply(1);
  // Neither row 0, 11, 14 nor 15 ran the preset again.
  EXPECT_EQ(Setting(L"Min"), 5u);
  EXPECT_EQ(Setting(L"MHg"), 1u);
  EXPECT_EQ(Setting(L"Pwr"), 7u);
  // Manual, then preset mode again: the preset's Min is back, Pwr stays.
  ChooseInRow(kModeRow, 1, 0);
  Apply(2);
  EXPECT_EQ(Setting(L"Min"), 5u);
  EXPECT_EQ(Setting(L"Device"), 1u);
  ChooseInRow(kModeRow, 0, 0);
  Apply(3);
  EXPECT_EQ(Setting(L"Device"), 0u);
  EXPECT_EQ(Setting(L"Min"), 0u);
  EXPECT_EQ(Setting(L"Pwr"), 7u);
  CancelCfg();
}

TEST_P(CfgSystemPageTest, TextAndNumberRowsTakeNoMoreThanTheirWidth) {
  Cfg& cfg = StartCfg();
  ChooseInRow(kModeRow, 1, 0);
  const std::wstring longName(40, L'n');
  cfg.TapRow(6);
  ASSERT_TRUE(cfg.WaitForEditor());
  handheld_screen::Type(L"\b" + longName);
  TypeIntoRow(12, L"123456");  // Max: four digits
  cfg.TapRow(0);
  Apply(1);
  EXPECT_EQ(SettingText(L"RNB"), std::wstring(31, L'n'));
  EXPECT_EQ(Setting(L"Max"), 1234u);
  CancelCfg();
}

INSTANTIATE_TEST_SUITE_P(Small, CfgSystemPageTest, ::testing::Values(kSmall));

}  // namespace
}  // namespace cfg_test
