// The font editor on the handheld's screen, worked with real taps, over the
// probe's face-name buffer and style bytes, each followed by a guard word.
#include <windows.h>
#include <commctrl.h>

#include "tests/support/handheld_screen.h"
#include "tests/ui/editor_fixture.h"
#include "ui/editor_dialogs.h"

namespace {

class FontEditorTest : public EditorTest {
 protected:
  bool Checked(int id) const { return Ask(id, BM_GETCHECK) == BST_CHECKED; }
  std::vector<std::string> Ok() {
    TapControl(IDOK);
    return Finish();
  }
};

const char kGuards[] = "guards 0xA5A5A5A5 0xA5A5A5A5";

TEST_P(FontEditorTest, OpensOnA14PixelBoldFontShowingOnlyBoldTicked) {
  ASSERT_TRUE(Open(L"font 14 1 0 0 Tahoma"));
  EXPECT_EQ(Text(IDC_FONT_FACE), L"Tahoma");
  EXPECT_EQ(Text(IDC_FONT_SIZE), L"14");
  EXPECT_TRUE(Checked(IDC_FONT_BOLD));
  EXPECT_FALSE(Checked(IDC_FONT_ITALIC));
  EXPECT_FALSE(Checked(IDC_FONT_SMOOTHED));
  EXPECT_EQ(Text(IDC_FONT_BOLD), L"Жирный");
  EXPECT_EQ(Text(IDC_FONT_ITALIC), L"Курсивный");
  EXPECT_EQ(Text(IDC_FONT_SMOOTHED), L"Сглаженный");
  EXPECT_EQ(Text(IDCANCEL), L"Отмена");
  Shot(L"font_editor");
  ExpectReachable();
  std::vector<std::string> log = Ok();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "result 1");
  EXPECT_EQ(log[1], "face " + Hex(L"Tahoma"));
  EXPECT_EQ(log[2], "style 14 1 0 0");
  EXPECT_EQ(log[3], kGuards);
}

// The arrows stop at 50 going up and at 7 going down.
TEST_P(FontEditorTest, SizeArrowsStopAt7And50) {
  const struct {
    const wchar_t* args;
    bool up;
    const wchar_t* shown;
    const char* stored;
  } cases[] = {
      {L"font 48 0 0 0 Tahoma", true, L"50", "style 50 0 0 0"},
      {L"font 9 0 0 0 Tahoma", false, L"7", "style 7 0 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_TRUE(Open(c.args));
    TapArrow(IDC_FONT_SIZE_SPIN, c.up, 4);
    EXPECT_EQ(WaitForText(IDC_FONT_SIZE, c.shown), c.shown);
    // The arrow keys in the size box stop there too.
    TapControl(IDC_FONT_SIZE);
    handheld_screen::Key(c.up ? L"up" : L"down");
    EXPECT_EQ(Text(IDC_FONT_SIZE), c.shown);
    std::vector<std::string> log = Ok();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], c.stored);
    EXPECT_EQ(log[3], kGuards);
  }
}

// OK stores the boxes' state: ticks toggled by taps, the size by the arrows
// and a long face name as its first 31 units, nothing past the buffer.
TEST_P(FontEditorTest, OkStoresTheTicksSizeAndAt31UnitsOfTheFaceName) {
  ASSERT_TRUE(Open(L"font 14 1 0 0 Tahoma"));
  const std::wstring longName = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40
  ASSERT_EQ(longName.size(), 40u);
  // Typed into the emptied box.
  SendMessageTimeoutW(Control(IDC_FONT_FACE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""),
                      SMTO_ABORTIFHUNG, 2000, nullptr);
  TapControl(IDC_FONT_FACE);
  handheld_screen::Type(longName);
  EXPECT_EQ(WaitForText(IDC_FONT_FACE, longName), longName);
  TapControl(IDC_FONT_BOLD);
  TapControl(IDC_FONT_ITALIC);
  TapControl(IDC_FONT_SMOOTHED);
  TapArrow(IDC_FONT_SIZE_SPIN, true, 2);
  EXPECT_EQ(WaitForText(IDC_FONT_SIZE, L"16"), L"16");
  EXPECT_FALSE(Checked(IDC_FONT_BOLD));
  EXPECT_TRUE(Checked(IDC_FONT_ITALIC));
  EXPECT_TRUE(Checked(IDC_FONT_SMOOTHED));
  Shot(L"font_editor_changed");
  std::vector<std::string> log = Ok();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "result 1");
  EXPECT_EQ(log[1], "face " + Hex(longName.substr(0, 31)));
  EXPECT_EQ(log[2], "style 16 0 1 1");
  EXPECT_EQ(log[3], kGuards);
}

TEST_P(FontEditorTest, CancelKeepsFaceAndStyle) {
  ASSERT_TRUE(Open(L"font 14 1 0 0 Tahoma"));
  SendMessageTimeoutW(Control(IDC_FONT_FACE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Courier"),
                      SMTO_ABORTIFHUNG, 2000, nullptr);
  TapControl(IDC_FONT_ITALIC);
  TapArrow(IDC_FONT_SIZE_SPIN, false, 2);
  TapControl(IDCANCEL);
  std::vector<std::string> log = Finish();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "result 2");
  EXPECT_EQ(log[1], "face " + Hex(L"Tahoma"));
  EXPECT_EQ(log[2], "style 14 1 0 0");
  EXPECT_EQ(log[3], kGuards);
}

// A face name that fills its 32 units with no terminator: the box shows its
// first 31 units and nothing that follows the buffer, OK writes those 31
// and a terminator, Cancel leaves the buffer as it was; neither touches the
// guard words.
TEST_P(FontEditorTest, AFaceNameWithoutTerminatorIsReadAndWrittenOnlyWithinItsBuffer) {
  const std::wstring full = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
  ASSERT_EQ(full.size(), 32u);
  const struct {
    int button;
    const char* result;
    std::wstring stored;
  } cases[] = {{IDOK, "result 1", full.substr(0, 31)}, {IDCANCEL, "result 2", full}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    ASSERT_TRUE(Open(L"font 14 1 0 0 " + full));
    EXPECT_EQ(Text(IDC_FONT_FACE), full.substr(0, 31));
    TapControl(c.button);
    std::vector<std::string> log = Finish();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], c.result);
    EXPECT_EQ(log[1], "face " + Hex(c.stored));
    EXPECT_EQ(log[2], "style 14 1 0 0");
    EXPECT_EQ(log[3], kGuards);
  }
}

// A stored size outside 7 to 50 shows as the nearer end of the range, and
// OK stores what the box shows.
TEST_P(FontEditorTest, SizeOutsideTheArrowsRangeShowsTheNearerEnd) {
  const struct {
    const wchar_t* args;
    const wchar_t* shown;
    const char* stored;
  } cases[] = {
      {L"font 0 0 0 0 Tahoma", L"7", "style 7 0 0 0"},
      {L"font 200 0 0 0 Tahoma", L"50", "style 50 0 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_TRUE(Open(c.args));
    EXPECT_EQ(Text(IDC_FONT_SIZE), c.shown);
    std::vector<std::string> log = Ok();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], c.stored);
  }
}

// A typed size is what the up-down makes of it: one within 7 to 50 is
// taken, one beyond leaves the arrows' last position.
TEST_P(FontEditorTest, TypedSizeIsTakenAsTheArrowsGiveIt) {
  const struct {
    const wchar_t* typed;
    const char* stored;
  } cases[] = {{L"30", "style 30 0 0 0"}, {L"60", "style 14 0 0 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(Open(L"font 14 0 0 0 Tahoma"));
    SendMessageTimeoutW(Control(IDC_FONT_SIZE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    TapControl(IDC_FONT_SIZE);
    handheld_screen::Type(c.typed);
    EXPECT_EQ(WaitForText(IDC_FONT_SIZE, c.typed), c.typed);
    std::vector<std::string> log = Ok();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], c.stored);
  }
}

// Under a language library the Cancel and check-box texts are its own; a
// text it lacks leaves the template's, so no control is left unlabelled.
TEST_P(FontEditorTest, TextsComeFromTheLanguageLibraryOrStayTheTemplates) {
  ASSERT_TRUE(Open(L"lang font 14 1 0 0 Tahoma"));
  EXPECT_EQ(Text(IDCANCEL), L"Cancel");
  EXPECT_EQ(Text(IDC_FONT_ITALIC), L"Italic");
  EXPECT_EQ(Text(IDC_FONT_BOLD), L"Жирный");
  EXPECT_EQ(Text(IDC_FONT_SMOOTHED), L"Сглаженный");
  Shot(L"font_editor_language_library");
  TapControl(IDCANCEL);
  std::vector<std::string> log = Finish();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "result 2");
}

INSTANTIATE_EDITOR_TESTS(FontEditorTest);

}  // namespace
