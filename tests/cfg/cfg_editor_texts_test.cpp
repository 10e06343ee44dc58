// The value editors Cfg opens from its rows, in the language the settings
// choose: the Cancel text and the font editor's check boxes from the
// language texts, the title from the row, OK from the template. And an
// open editor is in front, taking real taps and keys: a tap on its Cancel
// closes it, typed text lands in its face box.
#include <gtest/gtest.h>

#include "tests/cfg/cfg_fixture.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "ui/editor_dialogs.h"

namespace cfg_test {
namespace {

using cfg_driver::Cfg;

const int kViewPage = 1, kFontRow = 4, kColoursPage = 3, kBarLeftRow = 0;

struct EditorTexts {
  DWORD language;  // the "Lng" setting
  const wchar_t *fontTitle, *colourTitle, *cancel, *bold, *italic, *smoothed;
};

class CfgEditorTextsTest : public CfgTest {
 protected:
  // Taps the row, answers its editor once it shows.
  HWND OpenEditor(int page, int row) {
    EXPECT_TRUE(cfg_->TapTab(page));
    cfg_->TapRow(row);
    return cfg_->WaitForDialog();
  }
  static void CloseWithCancel(HWND editor) {
    Cfg::TapControl(editor, IDCANCEL);
    for (int i = 0; i < 100 && IsWindow(editor); ++i) Sleep(20);
    EXPECT_FALSE(IsWindow(editor)) << "Cancel did not close the editor";
  }
};

TEST_P(CfgEditorTextsTest, FontAndColourEditorsShowTheTextsOfTheChosenLanguage) {
  const EditorTexts cases[] = {
      {0, L"Шрифт", L"Левая сторона полосы", L"Отмена", L"Жирный", L"Курсивный", L"Сглаженный"},
      {1, L"Font", L"Bar, left of the thumb", L"Cancel", L"Bold", L"Italic", L"Smoothed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    handheld::ClearSettings();
    handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Lng", c.language);
    StartCfg();
    std::string name = c.language ? "cfg_english" : "cfg_russian";

    HWND font = OpenEditor(kViewPage, kFontRow);
    ASSERT_TRUE(font) << "no font editor";
    EXPECT_EQ(Cfg::Text(font), c.fontTitle);
    EXPECT_EQ(Cfg::Text(GetDlgItem(font, IDOK)), L"OK");
    EXPECT_EQ(Cfg::Text(GetDlgItem(font, IDCANCEL)), c.cancel);
    EXPECT_EQ(Cfg::Text(GetDlgItem(font, IDC_FONT_BOLD)), c.bold);
    EXPECT_EQ(Cfg::Text(GetDlgItem(font, IDC_FONT_ITALIC)), c.italic);
    EXPECT_EQ(Cfg::Text(GetDlgItem(font, IDC_FONT_SMOOTHED)), c.smoothed);
    // It takes a tap and typed keys.
    HWND face = GetDlgItem(font, IDC_FONT_FACE);
    std::wstring before = Cfg::Text(face);
    Cfg::TapControl(font, IDC_FONT_FACE);
    handheld_screen::Type(L"Q");  // at the caret the tap placed
    for (int i = 0; i < 50 && Cfg::Text(face) == before; ++i) Sleep(20);
    std::wstring typed = Cfg::Text(face);
    EXPECT_EQ(typed.size(), before.size() + 1);
    EXPECT_NE(typed.find(L'Q'), std::wstring::npos) << "the key did not reach the face box";
    Shot(std::string(name) + "_font_editor");
    CloseWithCancel(font);

    HWND colour = OpenEditor(kColoursPage, kBarLeftRow);
    ASSERT_TRUE(colour) << "no colour editor";
    EXPECT_EQ(Cfg::Text(colour), c.colourTitle);
    EXPECT_EQ(Cfg::Text(GetDlgItem(colour, IDOK)), L"OK");
    EXPECT_EQ(Cfg::Text(GetDlgItem(colour, IDCANCEL)), c.cancel);
    Shot(std::string(name) + "_colour_editor");
    CloseWithCancel(colour);
    CancelCfg();
  }
}

INSTANTIATE_TEST_SUITE_P(Small, CfgEditorTextsTest, ::testing::Values(kSmall));
INSTANTIATE_TEST_SUITE_P(Large, CfgEditorTextsTest, ::testing::Values(kLarge));

}  // namespace
}  // namespace cfg_test
