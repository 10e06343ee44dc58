// The colour editor on the handheld's screen, worked with real taps, drags
// and keys, over the probe's colour record and its guard word.
#include <windows.h>
#include <commctrl.h>

#include "tests/support/handheld_screen.h"
#include "tests/ui/editor_fixture.h"
#include "ui/editor_dialogs.h"

namespace {

const int kSliders[3] = {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE};

class ColorEditorTest : public EditorTest {
 protected:
  int Position(int slider) const { return static_cast<int>(Ask(slider, TBM_GETPOS)); }

  // Drags the slider's thumb near `target`, then steps it there with the
  // arrow keys; the text box must follow every move at once.
  void MoveSlider(int slider, int target) {
    RECT r = Place(slider);
    int from = Position(slider);
    // The thumb's centre travels over the slider less about half a thumb
    // at each end.
    int inset = (r.bottom - r.top) / 2;
    int span = r.right - r.left - 2 * inset;
    int y = (r.top + r.bottom) / 2;
    handheld_screen::Drag(r.left + inset + from * span / 255, y, r.left + inset + target * span / 255, y);
    for (int i = 0; i < 40 && Position(slider) != target; ++i) {
      handheld_screen::Key(Position(slider) < target ? L"right" : L"left");
      ExpectTextFollows();
    }
    ASSERT_EQ(Position(slider), target);
  }

  std::wstring Expected() const {
    wchar_t text[20];
    _snwprintf(text, 20, L"%d,%d,%d", Position(IDC_COLOR_RED), Position(IDC_COLOR_GREEN),
               Position(IDC_COLOR_BLUE));
    return text;
  }
  void ExpectTextFollows() { EXPECT_EQ(WaitForText(IDC_COLOR_TEXT, Expected()), Expected()); }

  // The middle of a static as the screen shows it.
  COLORREF Shown(const today_screen::Image& shot, int id) const {
    RECT r = Place(id);
    return shot.At((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
};

TEST_P(ColorEditorTest, OpensOnRedShowingItsNumbersAndPreviewAndFitsTheScreen) {
  ASSERT_TRUE(Open(L"color 0x0000FF"));
  EXPECT_EQ(Position(IDC_COLOR_RED), 255);
  EXPECT_EQ(Position(IDC_COLOR_GREEN), 0);
  EXPECT_EQ(Position(IDC_COLOR_BLUE), 0);
  EXPECT_EQ(Text(IDC_COLOR_TEXT), L"255,0,0");
  EXPECT_EQ(Text(IDCANCEL), L"Отмена");
  wchar_t title[64] = L"";
  GetWindowTextW(dialog_, title, 64);
  EXPECT_STREQ(title, L"Пробный редактор");
  today_screen::Image shot = Shot(L"color_editor");
  EXPECT_EQ(Shown(shot, IDC_COLOR_PREVIEW), 0x0000FFu);
  EXPECT_EQ(Shown(shot, IDC_COLOR_RED_MARK), 0x0000FFu);
  EXPECT_EQ(Shown(shot, IDC_COLOR_GREEN_MARK), 0x00FF00u);
  EXPECT_EQ(Shown(shot, IDC_COLOR_BLUE_MARK), 0xFF0000u);
  ExpectReachable();
  TapControl(IDCANCEL);
  EXPECT_EQ(Finish()[0], "result 2");
}

TEST_P(ColorEditorTest, GreenMovedTo128ShowsAtOnceAndOkStoresIt) {
  ASSERT_TRUE(Open(L"color 0x0000FF"));
  MoveSlider(IDC_COLOR_GREEN, 128);
  EXPECT_EQ(Text(IDC_COLOR_TEXT), L"255,128,0");
  today_screen::Image shot = Shot(L"color_editor_green_128");
  EXPECT_EQ(Shown(shot, IDC_COLOR_PREVIEW), 0x0080FFu);
  TapControl(IDOK);
  std::vector<std::string> log = Finish();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "result 1");
  EXPECT_EQ(log[1], "color 0x000080FF guard 0xA5A5A5A5");
  EXPECT_EQ(log[2], "text " + Hex(L"255,128,0"));
  EXPECT_EQ(log[3], "textguard 0x5A5A");
}

// Cancel, the close box and Escape end the dialog without touching the
// record, whatever the sliders show.
TEST_P(ColorEditorTest, EveryEndButOkKeepsTheColour) {
  for (int end = 0; end < 3; ++end) {
    SCOPED_TRACE(end);
    ASSERT_TRUE(Open(L"color 0x0000FF"));
    MoveSlider(IDC_COLOR_BLUE, 40);
    EXPECT_EQ(Text(IDC_COLOR_TEXT), L"255,0,40");
    if (end == 0) TapControl(IDCANCEL);
    if (end == 1) {
      RECT d = {};
      GetWindowRect(dialog_, &d);
      int caption = GetSystemMetrics(SM_CYCAPTION);
      handheld_screen::Tap(d.right - caption / 2 - 3, d.top + 3 + caption / 2);
    }
    if (end == 2) PostMessageW(dialog_, WM_CLOSE, 0, 0);
    std::vector<std::string> log = Finish();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "result 2");
    EXPECT_EQ(log[1], "color 0x000000FF guard 0xA5A5A5A5");
  }
}

// A stored colour with its fourth byte set comes back as a plain colour.
TEST_P(ColorEditorTest, OkAlwaysStoresTheFourthByteZero) {
  ASSERT_TRUE(Open(L"color 0x7F102030"));
  EXPECT_EQ(Text(IDC_COLOR_TEXT), L"48,32,16");
  TapControl(IDOK);
  std::vector<std::string> log = Finish();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1], "color 0x00102030 guard 0xA5A5A5A5");
}

INSTANTIATE_EDITOR_TESTS(ColorEditorTest);

}  // namespace
