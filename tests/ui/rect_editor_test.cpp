// The point and rectangle editor on the handheld's screen, worked with real
// taps, over the probe's four values and the guard word after them.
#include <windows.h>
#include <commctrl.h>

#include "tests/support/handheld_screen.h"
#include "tests/ui/editor_fixture.h"
#include "ui/editor_dialogs.h"

namespace {

int Edit(int line) { return IDC_RECT_EDIT0 + line; }
int Spin(int line) { return IDC_RECT_SPIN0 + line; }
int Label(int line) { return IDC_RECT_LABEL0 + line; }

class RectEditorTest : public EditorTest {
 protected:
  std::vector<std::string> End(int button) {
    TapControl(button);
    return Finish();
  }
};

// A point shows two lines and writes exactly two values: the words after
// them keep the probe's guard.
TEST_P(RectEditorTest, PointShowsTwoLinesAndWritesTwoValues) {
  ASSERT_TRUE(Open(L"point 10 20"));
  EXPECT_EQ(Text(Label(0)), L"Лево");
  EXPECT_EQ(Text(Label(1)), L"Верх");
  EXPECT_EQ(Text(Edit(0)), L"10");
  EXPECT_EQ(Text(Edit(1)), L"20");
  for (int line = 0; line < 4; ++line) {
    SCOPED_TRACE(line);
    for (int id : {Label(line), Edit(line), Spin(line)}) EXPECT_EQ(Visible(id), line < 2);
  }
  EXPECT_EQ(Text(IDCANCEL), L"Отмена");
  Shot(L"point_editor");
  ExpectReachable();
  TapArrow(Spin(0), true, 2);
  TapArrow(Spin(1), false, 1);
  EXPECT_EQ(WaitForText(Edit(1), L"19"), L"19");
  std::vector<std::string> log = End(IDOK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "result 1");
  EXPECT_EQ(log[1], "values 12 19 -1515870811 -1515870811 guard 0xA5A5A5A5");
}

TEST_P(RectEditorTest, RectangleShowsFourLinesAndReachesMinus100WithTheArrows) {
  ASSERT_TRUE(Open(L"rect -97 5 200 300"));
  const wchar_t* labels[4] = {L"Лево", L"Верх", L"Право", L"Низ"};
  const wchar_t* shown[4] = {L"-97", L"5", L"200", L"300"};
  for (int line = 0; line < 4; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Text(Label(line)), labels[line]);
    EXPECT_EQ(Text(Edit(line)), shown[line]);
    EXPECT_TRUE(Visible(Edit(line)));
    EXPECT_TRUE(Visible(Spin(line)));
    EXPECT_TRUE(GetWindowLongW(Control(Edit(line)), GWL_STYLE) & ES_NUMBER);
  }
  Shot(L"rect_editor");
  ExpectReachable();
  // Typing a minus sign into a box is refused; digits are taken.
  SendMessageTimeoutW(Control(Edit(1)), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG, 2000,
                      nullptr);
  TapControl(Edit(1));
  handheld_screen::Type(L"-7");
  EXPECT_EQ(WaitForText(Edit(1), L"7"), L"7");
  TapArrow(Spin(0), false, 5);
  EXPECT_EQ(WaitForText(Edit(0), L"-100"), L"-100");
  Shot(L"rect_editor_minus_100");
  std::vector<std::string> log = End(IDOK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "result 1");
  EXPECT_EQ(log[1], "values -100 7 200 300 guard 0xA5A5A5A5");
}

// At the top of the range the box shows 1000 as a number that reads back.
TEST_P(RectEditorTest, UpArrowStopsAt1000WrittenWithoutSeparator) {
  ASSERT_TRUE(Open(L"rect 998 0 0 0"));
  TapArrow(Spin(0), true, 3);
  EXPECT_EQ(WaitForText(Edit(0), L"1000"), L"1000");
  std::vector<std::string> log = End(IDOK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "values 1000 0 0 0 guard 0xA5A5A5A5");
}

TEST_P(RectEditorTest, CancelKeepsTheValues) {
  ASSERT_TRUE(Open(L"rect 1 2 3 4"));
  TapArrow(Spin(2), true, 2);
  EXPECT_EQ(WaitForText(Edit(2), L"5"), L"5");
  std::vector<std::string> log = End(IDCANCEL);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "result 2");
  EXPECT_EQ(log[1], "values 1 2 3 4 guard 0xA5A5A5A5");
}

// Values the arrows cannot reach show as stored and OK keeps them; an arrow
// toward the range starts at its nearer end, one away from it does nothing.
TEST_P(RectEditorTest, ValuesOutsideTheArrowsRangeShowAsStored) {
  ASSERT_TRUE(Open(L"rect 5000 -300 66000 -70000"));
  const wchar_t* shown[4] = {L"5000", L"-300", L"66000", L"-70000"};
  for (int line = 0; line < 4; ++line) EXPECT_EQ(Text(Edit(line)), shown[line]) << line;
  Shot(L"rect_editor_out_of_range");
  std::vector<std::string> log = End(IDOK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "values 5000 -300 66000 -70000 guard 0xA5A5A5A5");

  ASSERT_TRUE(Open(L"rect 5000 -300 66000 -70000"));
  TapArrow(Spin(0), true, 1);
  TapArrow(Spin(1), true, 1);
  TapArrow(Spin(2), false, 1);
  TapArrow(Spin(3), false, 1);
  EXPECT_EQ(WaitForText(Edit(2), L"999"), L"999");
  const wchar_t* moved[4] = {L"5000", L"-99", L"999", L"-70000"};
  for (int line = 0; line < 4; ++line) EXPECT_EQ(Text(Edit(line)), moved[line]) << line;
  log = End(IDOK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "values 5000 -99 999 -70000 guard 0xA5A5A5A5");
}

// Boxes that hold no number leave their values as they were.
TEST_P(RectEditorTest, EmptyBoxesLeaveTheirValues) {
  ASSERT_TRUE(Open(L"rect 1 2 3 4"));
  for (int line : {0, 3})
    SendMessageTimeoutW(Control(Edit(line)), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG,
                        2000, nullptr);
  std::vector<std::string> log = End(IDOK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "values 1 2 3 4 guard 0xA5A5A5A5");
}

// Without values the dialog opens with empty lines and either end writes
// nothing.
TEST_P(RectEditorTest, NullValuesOpenEmptyAndCrashNothing) {
  for (int button : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Open(L"rectnull"));
    for (int line = 0; line < 4; ++line) EXPECT_EQ(Text(Edit(line)), L"") << line;
    if (button == IDOK) Shot(L"rect_editor_null");
    std::vector<std::string> log = End(button);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], button == IDOK ? "result 1" : "result 2");
    EXPECT_EQ(log[1], "values -1515870811 -1515870811 -1515870811 -1515870811 guard 0xA5A5A5A5");
  }
}

// The line labels are the program's own texts: a language library leaves
// them Russian while the Cancel text follows it.
TEST_P(RectEditorTest, LabelsStayUnderALanguageLibrary) {
  ASSERT_TRUE(Open(L"lang rect 1 2 3 4"));
  EXPECT_EQ(Text(Label(0)), L"Лево");
  EXPECT_EQ(Text(Label(3)), L"Низ");
  EXPECT_EQ(Text(IDCANCEL), L"Cancel");
  std::vector<std::string> log = End(IDCANCEL);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "values 1 2 3 4 guard 0xA5A5A5A5");
}

INSTANTIATE_EDITOR_TESTS(RectEditorTest);

}  // namespace
