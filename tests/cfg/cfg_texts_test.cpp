// Cfg.exe's texts: tabs, rows, choices and menu bar from the program or from
// its language library, and settings a person or program left broken.
#include <gtest/gtest.h>

#include <vector>

#include "tests/cfg/cfg_fixture.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

// Rows of the View page.
const int kLanguageRow = 0, kSkinRow = 1, kUnitsRow = 3, kThumbRow = 6;

struct Texts {
  const wchar_t* tabs[cfg_driver::kPages];
  const wchar_t *apply, *cancel;
  const wchar_t* firstRows[4];  // row 0 of each list page
  const wchar_t* tapSlider;     // choice 1 of the System page's row 15
  const wchar_t* none;          // choice 0 of the View page's units and thumb rows
  const wchar_t* library;       // choice 1 of the View page's language row
  const wchar_t* thanks;
};
const Texts kRussian = {{L"Система", L"Вид", L"Попап", L"Цвета", L"О проге"},
                        L"Применить",
                        L"Отмена",
                        {L"Включить плагин на тудей", L"Language", L"Показывать ОК", L"Левая сторона полосы"},
                        L"Как ползунок",
                        L"Нет",
                        L"MUI",
                        L"Спасибо авторам шкурки!"};
const Texts kEnglish = {{L"System", L"View", L"Popup", L"Colours", L"About"},
                        L"Apply",
                        L"Cancel",
                        {L"Show the item on Today", L"Language", L"Show the OK button", L"Bar, left of the thumb"},
                        L"As a slider",
                        L"None",
                        L"English",
                        L"Thanks to the skin's makers!"};

class CfgTextsTest : public CfgTest {
 protected:
  void ExpectTexts(const Texts& t) {
    Cfg& cfg = *cfg_;
    ASSERT_EQ(cfg.TabCount(), cfg_driver::kPages);
    for (int i = 0; i < cfg_driver::kPages; ++i) EXPECT_EQ(cfg.TabText(i), t.tabs[i]) << "tab " << i;
    ASSERT_EQ(cfg.MenuButtonCount(), 2);
    EXPECT_EQ(cfg.MenuButtonText(0), t.apply);
    EXPECT_EQ(cfg.MenuButtonText(1), t.cancel);
    ASSERT_TRUE(cfg.TapTab(0));
    cfg.TapRow(15);
    HWND box = cfg.WaitForEditor();
    ASSERT_TRUE(box);
    EXPECT_EQ(Cfg::ChoiceText(box, 1), t.tapSlider);
    cfg.TapRow(0);
    ASSERT_TRUE(cfg.TapTab(1));
    const struct {
      int row, choice;
      const wchar_t* text;
    } choices[] = {{kLanguageRow, 1, t.library}, {kUnitsRow, 0, t.none}, {kThumbRow, 0, t.none}};
    for (const auto& c : choices) {
      cfg.TapRow(c.row);
      box = cfg.WaitForEditor();
      ASSERT_TRUE(box) << "row " << c.row;
      EXPECT_EQ(Cfg::ChoiceText(box, c.choice), c.text) << "row " << c.row;
    }
    cfg.TapRow(kSkinRow);
    for (int page = 0; page < 4; ++page) {
      ASSERT_TRUE(cfg.TapTab(page));
      EXPECT_EQ(cfg.RowCaption(0), t.firstRows[page]) << "page " << page;
    }
    ASSERT_TRUE(cfg.TapTab(4));
    HWND about = cfg.ShownPage();
    // The version and the maker line are the program's own in any language.
    EXPECT_EQ(Cfg::Text(GetDlgItem(about, 51016)), L"Lumora 1.4.3");
    EXPECT_EQ(Cfg::Text(GetDlgItem(about, 51017)), L"(c) 2024-2025 Lumora project");
    EXPECT_EQ(Cfg::Text(GetDlgItem(about, 51018)), t.thanks);
  }
};

TEST_P(CfgTextsTest, TabsRowsChoicesAndMenuBarShowTheProgramsTexts) {
  StartCfg();
  ExpectTexts(kRussian);
  Shot("cfg_russian_about");
  CancelCfg();
}

TEST_P(CfgTextsTest, WithTheLanguageLibraryChosenTheNextStartIsEnglish) {
  Cfg& cfg = StartCfg();
  ASSERT_TRUE(cfg.TapTab(1));
  cfg.TapRow(kLanguageRow);
  HWND box = cfg.WaitForEditor();
  ASSERT_TRUE(box);
  EXPECT_EQ(Cfg::ChoiceText(box, 1), L"MUI");
  cfg.ChooseInEditor(1, 2);
  cfg.TapApply();
  for (int i = 0; i < 150 && Setting(L"Lng", 9) != 1; ++i) Sleep(20);
  EXPECT_EQ(Setting(L"Lng"), 1u);
  // The running program keeps its texts.
  EXPECT_EQ(cfg.TabText(1), L"Вид");
  CancelCfg();
  StartCfg();
  ExpectTexts(kEnglish);
  ASSERT_TRUE(cfg_->TapTab(1));
  Shot("cfg_english_view");
  CancelCfg();
}

// A library that lacks texts or the menu bar (one with a few texts and a bar
// whose texts it lacks in part, another program's library copied over
// Cfg's) gives way to the program's own for what it lacks: every caption
// shows, the menu bar is there and its buttons apply and end the program.
TEST_P(CfgTextsTest, ALanguageLibraryLackingTextsOrTheMenuBarGivesWayToTheProgramsOwn) {
  std::wstring library = cfg_driver::LanguageLibrary(), kept = library + L".kept";
  ASSERT_TRUE(MoveFileExW(library.c_str(), kept.c_str(), MOVEFILE_REPLACE_EXISTING));
  // The real library goes back however the test ends.
  struct Restore {
    std::wstring from, to;
    ~Restore() { MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING); }
  } restore = {kept, library};
  const struct {
    const char* name;
    std::wstring source;
    const wchar_t* firstTab;
  } libraries[] = {
      // Has tab 0 and the apply text, and the bar without the cancel text.
      {"cfg_library_partial", handheld::TestFolder() + L"cfg_partial.mui", L"Partial"},
      {"cfg_library_popups", std::wstring(handheld::kInstallFolder) + L"popup.exe.mui", L"Система"},
  };
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Lng", 1);
  for (const auto& l : libraries) {
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(CopyFileW(l.source.c_str(), library.c_str(), FALSE));
    Cfg& cfg = StartCfg();
    EXPECT_EQ(cfg.TabText(0), l.firstTab);
    for (int i = 1; i < cfg_driver::kPages; ++i) EXPECT_EQ(cfg.TabText(i), kRussian.tabs[i]) << "tab " << i;
    ASSERT_EQ(cfg.MenuButtonCount(), 2);
    EXPECT_EQ(cfg.MenuButtonText(0), kRussian.apply);
    EXPECT_EQ(cfg.MenuButtonText(1), kRussian.cancel);
    EXPECT_EQ(cfg.RowCount(), 16);
    EXPECT_EQ(cfg.RowCaption(0), kRussian.firstRows[0]);
    Shot(l.name);
    DWORD applies = Setting(L"Apl", 0);
    cfg.TapApply();
    for (int i = 0; i < 150 && Setting(L"Apl", 0) == applies; ++i) Sleep(20);
    EXPECT_EQ(Setting(L"Apl", 0), applies + 1);
    EXPECT_EQ(Setting(L"Lng"), 1u);
    CancelCfg();
  }
}

// Values of the wrong type or size, too long or out of range: Cfg opens
// with its defaults and writes the same key as over no key at all.
TEST_P(CfgTextsTest, BrokenStoredSettingsOpenWithDefaultsAndTheApplyWritesOnlyItsFields) {
  StartCfg();
  cfg_->TapApply();
  for (int i = 0; i < 150 && Setting(L"Apl", 0) != 1; ++i) Sleep(20);
  CancelCfg();
  std::wstring clean = SettingsDump();
  handheld::ClearSettings();

  const wchar_t* S = handheld::kSettings;
  const BYTE two[2] = {1, 2};
  const BYTE eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  handheld::SetText(HKEY_LOCAL_MACHINE, S, L"Min", L"abc");
  handheld::SetRaw(HKEY_LOCAL_MACHINE, S, L"Page", REG_BINARY, two, 2);
  handheld::SetRaw(HKEY_LOCAL_MACHINE, S, L"Max", REG_BINARY, eight, 8);
  handheld::SetDword(HKEY_LOCAL_MACHINE, S, L"Skn", 5);
  handheld::SetText(HKEY_LOCAL_MACHINE, S, L"FnN", std::wstring(200, L'F'));
  handheld::SetText(HKEY_LOCAL_MACHINE, S, L"Cpl", std::wstring(300, L'C'));
  handheld::SetText(HKEY_LOCAL_MACHINE, S, L"Lng", L"1");
  handheld::SetRaw(HKEY_LOCAL_MACHINE, S, L"RNB", REG_DWORD, eight, 4);
  handheld::SetDword(HKEY_LOCAL_MACHINE, S, L"Device", 0);
  Cfg& cfg = StartCfg();
  EXPECT_EQ(cfg.RowCount(), 16);
  EXPECT_EQ(cfg.TabText(0), L"Система");
  Shot("cfg_broken_settings");
  cfg.TapApply();
  for (int i = 0; i < 150 && Setting(L"Apl", 0) != 1; ++i) Sleep(20);
  CancelCfg();
  EXPECT_EQ(SettingsDump(), clean);
}

INSTANTIATE_TEST_SUITE_P(Small, CfgTextsTest, ::testing::Values(kSmall));

}  // namespace
}  // namespace cfg_test
