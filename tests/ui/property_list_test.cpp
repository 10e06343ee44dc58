// Property pages on the handheld's screen, tapped as a person taps them:
// rows, their looks, their in-place editors and what they store in the
// host's records, on both screen sizes.
#include <gtest/gtest.h>

#include <stdio.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "tests/support/today_screen.h"
#include "tests/ui/property_host.h"
#include "ui/inline_editor.h"

#include <commctrl.h>

namespace {

using namespace property_host;
using today_screen::Image;

struct Screen {
  const wchar_t* setting;
  int width, height;
  int scale() const { return width > 320 ? 2 : 1; }
};
const Screen kSmall = {L"screen=240x320", 240, 320};
const Screen kLarge = {L"screen=480x640", 480, 640};

using handheld::TestFolder;

// The host's log lines (UTF-8).
std::vector<std::wstring> ReadLines(const std::wstring& path) { return handheld::ReadWideLines(path, 1000); }

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (!window || !SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result)) return 0;
  return static_cast<LRESULT>(result);
}

std::wstring TextOf(HWND window) {
  wchar_t text[300] = L"";
  SendMessageTimeoutW(window, WM_GETTEXT, 300, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, nullptr);
  return text;
}

class PropertyListTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(handheld::Device(screen().setting));
    ASSERT_TRUE(today_screen::Start());
    log_ = TestFolder() + L"property_host.log";
  }
  void TearDown() override {
    CloseHost();
    today_screen::Stop();
  }
  const Screen& screen() const { return GetParam(); }
  int scale() const { return screen().scale(); }

  // Starts the host showing `page`; true once it is up.
  bool StartHost(int page = 0, bool fixed = false) {
    CloseHost();
    DeleteFileW(log_.c_str());
    std::wstring args = L"\"" + log_ + L"\" " + std::to_wstring(page) + (fixed ? L" fixed" : L"");
    process_ = handheld_screen::Start(TestFolder() + L"property_host.exe", args);
    if (!process_) return false;
    for (int i = 0; i < 500 && !container_; ++i) {
      for (const std::wstring& line : ReadLines(log_)) {
        unsigned long long window = 0;
        int zero = 0;
        if (swscanf(line.c_str(), L"ready %d %llu", &zero, &window) == 2)
          container_ = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(window));
      }
      if (!container_) Sleep(20);
    }
    page_ = page;
    // A first tap must not be the one that brings the host to the front.
    for (int i = 0; i < 250 && container_ && !Ask(container_, kInFront); ++i) Sleep(20);
    return container_ && Ask(container_, kInFront);
  }
  void CloseHost() {
    if (!process_) return;
    if (container_) PostMessageW(container_, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process_, 5000) != WAIT_OBJECT_0) TerminateProcess(process_, 9);
    CloseHandle(process_);
    process_ = nullptr;
    container_ = nullptr;
  }
  bool HostAlive() { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }
  // Alive and answering: a host that crashed may linger in the debugger.
  bool HostAnswers() {
    DWORD_PTR ignored = 0;
    return HostAlive() && container_ &&
           SendMessageTimeoutW(container_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
  }

  HWND List(int page = -1) {
    return reinterpret_cast<HWND>(Ask(container_, kListWindow, page < 0 ? page_ : page));
  }
  // The row's bounds as the view answers them, or as it last drew it.
  RECT RowRect(int row, int page = -1, bool drawn = false) {
    WPARAM which = PageRow(page < 0 ? page_ : page, row);
    LRESULT a = Ask(container_, drawn ? kDrawnTopLeft : kItemTopLeft, which),
            b = Ask(container_, drawn ? kDrawnBottomRight : kItemBottomRight, which);
    RECT r = {static_cast<short>(LOWORD(a)), static_cast<short>(HIWORD(a)), static_cast<short>(LOWORD(b)),
              static_cast<short>(HIWORD(b))};
    return r;
  }
  RECT ListRect() {
    RECT r = {};
    GetWindowRect(List(), &r);
    return r;
  }
  // The part of the screen that shows rows: inside the border and the
  // scroll bars.
  RECT Visible() {
    RECT window = ListRect(), client = {};
    GetClientRect(List(), &client);
    RECT r = {window.left + 1, window.top + 1, window.left + 1 + client.right, window.top + 1 + client.bottom};
    return r;
  }
  bool Shows(int row) {
    RECT r = RowRect(row), v = Visible();
    return r.top >= v.top && r.bottom <= v.bottom;
  }
  // A real tap on the row's caption (an open editor covers its value line);
  // a row out of view is first scrolled into it (only while no editor is
  // open).
  void TapRow(int row) {
    if (!Shows(row)) Ask(container_, kEnsureVisible, PageRow(page_, row));
    RECT r = RowRect(row);
    handheld_screen::Tap(r.left + 30 * scale(), r.top + 6 * scale());
    Ask(container_, WM_NULL);
  }
  HWND Editor() { return GetDlgItem(List(), kInlineControlId); }
  // Taps a path editor's "..." button; the host's file dialog once it is
  // up, or 0.
  HWND OpenFileDialog(HWND button) {
    RECT knob = {};
    GetWindowRect(button, &knob);
    handheld_screen::Tap((knob.left + knob.right) / 2, (knob.top + knob.bottom) / 2);
    for (int i = 0; i < 250; ++i, Sleep(20))
      if (HWND dialog = reinterpret_cast<HWND>(Ask(container_, kFileDialog))) return dialog;
    return nullptr;
  }
  // Typed on the handheld's keyboard, as a person types into the open
  // editor; the editor must hold the focus for it to get the keys.
  void Type(const std::wstring& text) {
    HWND editor = Editor();
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    DWORD thread = GetWindowThreadProcessId(editor, nullptr);
    EXPECT_TRUE(editor && GetGUIThreadInfo(thread, &info) && info.hwndFocus == editor) << "no focus";
    handheld_screen::Type(text);
    Ask(container_, WM_NULL);
  }
  std::map<std::pair<int, int>, std::wstring> Values() {
    std::map<std::pair<int, int>, std::wstring> values;
    DeleteFileW((log_ + L".values").c_str());
    if (!Ask(container_, kDumpValues)) return values;
    for (const std::wstring& line : ReadLines(log_ + L".values")) {
      int page = 0, row = 0, used = 0;
      if (line.rfind(L"guard", 0) == 0) {
        guards_ = line;
        continue;
      }
      if (swscanf(line.c_str(), L"%d %d %n", &page, &row, &used) >= 2)
        values[{page, row}] = line.substr(static_cast<size_t>(used));
    }
    return values;
  }
  std::wstring Value(int row, int page = -1) { return Values()[{page < 0 ? page_ : page, row}]; }
  std::wstring Guards() {
    Values();
    return guards_;
  }
  std::vector<std::wstring> Changes() {
    std::vector<std::wstring> changes;
    for (const std::wstring& line : ReadLines(log_))
      if (line.rfind(L"changed", 0) == 0) changes.push_back(line);
    return changes;
  }
  bool Shot(Image* shot, const std::wstring& name) {
    if (!handheld_screen::Grab(shot)) return false;
    shot->Save((name + (scale() == 2 ? L"_large" : L"_small")).c_str());
    return true;
  }
  // Pixels of exactly `color` inside r.
  static int Count(const Image& shot, RECT r, COLORREF color) {
    int n = 0;
    for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < shot.height; ++y)
      for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < shot.width; ++x) n += shot.At(x, y) == color;
    return n;
  }

  std::wstring log_, guards_;
  HANDLE process_ = nullptr;
  HWND container_ = nullptr;
  int page_ = 0;
};

TEST_P(PropertyListTest, RowsTakeTheirHeightAlsoWhenNobodyLaysThePageOut) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "page left as built" : "page fitted");
    ASSERT_TRUE(StartHost(0, fixed));
    for (int row : {0, 1, 5}) {
      RECT r = RowRect(row);
      EXPECT_EQ(r.bottom - r.top, 30 * scale()) << row;
    }
    EXPECT_EQ(RowRect(1).top, RowRect(0).bottom);
  }
}

// The column is the list's width less 16 (32 on a large screen), which a
// device's vertical scroll bar leaves room for: no list shows a horizontal
// one, with the input panel up or down.
TEST_P(PropertyListTest, NoListShowsAHorizontalScrollBarWithThePanelUpOrDown) {
  for (bool sip : {false, true}) {
    SCOPED_TRACE(sip ? "input panel up" : "input panel down");
    ASSERT_TRUE(handheld::Device(sip ? L"sip=on" : L"sip=off"));
    ASSERT_TRUE(StartHost(0));
    int lists = 0;
    for (int page = 0; page < 8; ++page) {
      HWND list = List(page);
      if (!list) continue;
      ++lists;
      LONG style = GetWindowLongW(list, GWL_STYLE);
      EXPECT_FALSE(style & WS_HSCROLL) << "page " << page;
      // The rows overflow the list, so the vertical bar is there to leave
      // room for.
      if (page == 0) {
        EXPECT_TRUE(style & WS_VSCROLL);
      }
    }
    EXPECT_GT(lists, 0);
    Image shot;
    Shot(&shot, sip ? L"property_page_panel_up" : L"property_page_panel_down");
  }
  handheld::Device(L"sip=off");
}

TEST_P(PropertyListTest, RowsAlternateWhiteAndGreyWithCaptionOverValue) {
  ASSERT_TRUE(StartHost(0));
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_page"));
  RECT list = ListRect(), page = {};
  GetWindowRect(GetParent(List()), &page);
  // The list fills its page, full width; the page fills the sheet's tab
  // control inside its thin frame.
  EXPECT_EQ(list.left, page.left);
  EXPECT_EQ(list.right, page.right);
  EXPECT_EQ(page.left, screen().width - page.right);
  EXPECT_LE(page.left, 4);
  for (int row = 0; row < 6; ++row) {
    RECT r = RowRect(row);
    COLORREF fill = row % 2 ? 0xF0F0F0 : 0xFFFFFF;
    // Past the texts, inside the row's own lines.
    int x = r.right - 10;
    for (int y = r.top + 2; y < r.bottom - 2; y += 3) ASSERT_EQ(shot.At(x, y), fill) << row << " y " << y;
    // Caption in the upper half, value in the lower, both in the text colour.
    RECT upper = {r.left, r.top, r.right, (r.top + r.bottom) / 2};
    RECT lower = {r.left, (r.top + r.bottom) / 2 + 1, r.right, r.bottom};
    EXPECT_GT(Count(shot, upper, 0x010101), 10) << row;
    if (row != kCaptionOnlyRow) {
      EXPECT_GT(Count(shot, lower, 0x010101), 5) << row;
    }
  }
}

TEST_P(PropertyListTest, AReadOnlyRowIsGreyAndOpensNothingUntilItsFlagIsCleared) {
  ASSERT_TRUE(StartHost(0));
  // Above the sheet's tabs the small screen shows seven rows.
  Ask(container_, kEnsureVisible, PageRow(0, kReadOnlyRow));
  RECT r = RowRect(kReadOnlyRow);
  ASSERT_TRUE(Shows(kReadOnlyRow));
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_read_only"));
  EXPECT_GT(Count(shot, r, 0x969696), 20);
  EXPECT_EQ(Count(shot, r, 0x010101), 0);
  TapRow(kReadOnlyRow);
  EXPECT_FALSE(Editor());
  EXPECT_TRUE(Changes().empty());

  Ask(container_, kSetRowFlags, PageRow(0, kReadOnlyRow), 0);
  ASSERT_TRUE(Shot(&shot, L"property_read_only_cleared"));
  EXPECT_EQ(Count(shot, r, 0x969696), 0);
  EXPECT_GT(Count(shot, r, 0x010101), 20);
  TapRow(kReadOnlyRow);
  ASSERT_TRUE(Editor());
  EXPECT_EQ(TextOf(Editor()), L"Только чтение");
}

TEST_P(PropertyListTest, TappingAnotherRowStoresTheOpenEditFirstThenOpensIt) {
  ASSERT_TRUE(StartHost(0));
  TapRow(kIntegerRow);
  HWND first = Editor();
  ASSERT_TRUE(first);
  // Over the value line of its row, the whole text selected.
  RECT box = {}, row = RowRect(kIntegerRow);
  GetWindowRect(first, &box);
  EXPECT_EQ(box.top, row.top + 11 * scale());
  EXPECT_EQ(box.bottom, row.bottom);
  EXPECT_EQ(box.left, row.left + 2);
  EXPECT_EQ(TextOf(first), L"-5");
  DWORD from = 0, to = 0;
  SendMessageTimeoutW(first, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to),
                      SMTO_NORMAL, 5000, nullptr);
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_edit_open"));
  Type(L"123");
  TapRow(kHexRow);
  EXPECT_EQ(Changes(), std::vector<std::wstring>{L"changed 0 1"});
  EXPECT_EQ(Value(kIntegerRow), L"123");
  EXPECT_FALSE(IsWindow(first));
  HWND second = Editor();
  ASSERT_TRUE(second);
  GetWindowRect(second, &box);
  EXPECT_EQ(box.top, RowRect(kHexRow).top + 11 * scale());
  EXPECT_EQ(TextOf(second), L"0x1A");
  EXPECT_EQ(Guards(), L"guards ok");
}

TEST_P(PropertyListTest, AHexRowShows0x1AAndTakesItsDigitsWithOrWithoutPrefix) {
  ASSERT_TRUE(StartHost(0));
  EXPECT_EQ(Value(kHexRow), L"26");
  for (const wchar_t* typed : {L"ff", L"0xff"}) {
    TapRow(kHexRow);
    ASSERT_TRUE(Editor()) << typed;
    EXPECT_EQ(TextOf(Editor()), Value(kHexRow) == L"26" ? L"0x1A" : L"0xFF");
    Type(typed);
    TapRow(kCaptionOnlyRow);  // stores, opens nothing
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Value(kHexRow), L"255") << typed;
  }
  EXPECT_EQ(Changes(), (std::vector<std::wstring>{L"changed 0 3", L"changed 0 3"}));
}

TEST_P(PropertyListTest, AnUnsignedRowOfWidthThreeTakesThreeDigitsAndNoOtherSigns) {
  ASSERT_TRUE(StartHost(0));
  TapRow(kUnsignedRow);
  ASSERT_TRUE(Editor());
  Type(L"1234");
  EXPECT_EQ(TextOf(Editor()), L"123");
  TapRow(kCaptionOnlyRow);
  EXPECT_EQ(Value(kUnsignedRow), L"123");
  TapRow(kUnsignedRow);
  Type(L"-9a9.9");  // only the digits get in
  EXPECT_EQ(TextOf(Editor()), L"999");
  TapRow(kCaptionOnlyRow);
  EXPECT_EQ(Value(kUnsignedRow), L"999");  // although the caption says 0-255
}

TEST_P(PropertyListTest, ChoiceRowsStoreTheChosenValueOrText) {
  ASSERT_TRUE(StartHost(0));
  TapRow(kChoiceRow);
  HWND box = Editor();
  ASSERT_TRUE(box);
  EXPECT_EQ(Ask(box, CB_GETCOUNT), 3);
  EXPECT_EQ(Ask(box, CB_GETCURSEL), 1);  // 20
  RECT r = {};
  GetWindowRect(box, &r);
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_choice_open"));
  handheld_screen::Key(L"down");
  EXPECT_EQ(Ask(box, CB_GETCURSEL), 2);
  TapRow(kChoiceTextRow);
  EXPECT_EQ(Value(kChoiceRow), L"30");
  box = Editor();
  ASSERT_TRUE(box);
  EXPECT_EQ(Ask(box, CB_GETCURSEL), 1);  // "Beta"
  handheld_screen::Key(L"down");
  TapRow(kCaptionOnlyRow);
  EXPECT_EQ(Value(kChoiceTextRow), L"Gamma");
  EXPECT_EQ(Changes(), (std::vector<std::wstring>{L"changed 0 5", L"changed 0 6"}));
}

TEST_P(PropertyListTest, AValueMatchingNoChoiceShowsNothingAndStaysWhenNothingIsChosen) {
  ASSERT_TRUE(StartHost(0));
  Ask(container_, kEnsureVisible, PageRow(0, kUnmatchedChoiceRow));
  RECT r = RowRect(kUnmatchedChoiceRow);
  ASSERT_TRUE(Shows(kUnmatchedChoiceRow));
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_unmatched_choice"));
  // Caption, but no value line.
  RECT lower = {r.left, (r.top + r.bottom) / 2 + 2, r.right, r.bottom};
  EXPECT_EQ(Count(shot, lower, 0x010101), 0);
  TapRow(kUnmatchedChoiceRow);
  ASSERT_TRUE(Editor());
  EXPECT_EQ(Ask(Editor(), CB_GETCURSEL), CB_ERR);
  TapRow(kCaptionOnlyRow);
  EXPECT_EQ(Value(kUnmatchedChoiceRow), L"99");
  EXPECT_EQ(Changes(), std::vector<std::wstring>{L"changed 0 10"});
}

// A text choice whose string is none of the choices selects nothing; closing
// it without a choice, its list dropped or not, keeps the string.
TEST_P(PropertyListTest, ATextChoiceClosedWithoutAChoiceKeepsItsString) {
  ASSERT_TRUE(StartHost(2));
  for (bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "list dropped and closed" : "list never dropped");
    TapRow(kUnmatchedTextRow);
    HWND box = Editor();
    ASSERT_TRUE(box);
    EXPECT_EQ(Ask(box, CB_GETCURSEL), CB_ERR);
    if (dropped) {
      // A tap on the box drops its list, a second one closes it.
      RECT r = {};
      GetWindowRect(box, &r);
      int x = (r.left + r.right) / 2, y = r.top + 6 * scale();
      handheld_screen::Tap(x, y);
      Ask(container_, WM_NULL);
      EXPECT_TRUE(Ask(box, CB_GETDROPPEDSTATE));
      handheld_screen::Tap(x, y);
      Ask(container_, WM_NULL);
      EXPECT_FALSE(Ask(box, CB_GETDROPPEDSTATE));
      EXPECT_EQ(Ask(box, CB_GETCURSEL), CB_ERR);
    }
    TapRow(kNoRow);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(Value(kUnmatchedTextRow), kUnmatchedText);
  }
  EXPECT_EQ(Changes(), (std::vector<std::wstring>{L"changed 2 2", L"changed 2 0", L"changed 2 2"}));
  EXPECT_EQ(Guards(), L"guards ok");
}

TEST_P(PropertyListTest, ScrollingStoresAndClosesTheOpenEdit) {
  ASSERT_TRUE(StartHost(0));
  TapRow(kTextRow);
  ASSERT_TRUE(Editor());
  Type(L"Новое");
  int before = RowRect(0).top;
  // The down arrow of the list's scroll bar, right of the rows' bottom.
  RECT v = Visible(), list = ListRect();
  handheld_screen::Tap((v.right + list.right) / 2, v.bottom - 6);
  Ask(container_, WM_NULL);
  EXPECT_FALSE(Editor());
  EXPECT_EQ(Value(kTextRow), L"Новое");
  EXPECT_EQ(Changes(), std::vector<std::wstring>{L"changed 0 0"});
  EXPECT_LT(RowRect(0).top, before);
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_scrolled"));
}

TEST_P(PropertyListTest, BadInputChangesNothingOutsideTheRowAndCrashesNothing) {
  ASSERT_TRUE(StartHost(0));
  // Text without a number keeps the number; an empty text is stored empty.
  TapRow(kIntegerRow);
  Type(L"abc");
  TapRow(kTextRow);
  EXPECT_EQ(Value(kIntegerRow), L"-5");
  Type(L"\b");
  EXPECT_EQ(TextOf(Editor()), L"");
  TapRow(kCaptionOnlyRow);
  EXPECT_EQ(Value(kTextRow), L"");
  // A text longer than its buffer: what fits with the terminator.
  TapRow(kTextRow);
  Type(L"abcdefghijkl");
  EXPECT_EQ(TextOf(Editor()), L"abcdefg");
  TapRow(kCaptionOnlyRow);
  EXPECT_EQ(Value(kTextRow), L"abcdefg");
  // A real number: tapping its own caption stores it and opens it again.
  TapRow(kRealRow);
  ASSERT_TRUE(Editor());
  EXPECT_EQ(TextOf(Editor()), L"1.5");
  Type(L"x");
  TapRow(kRealRow);
  EXPECT_EQ(Value(kRealRow), L"1.5");
  EXPECT_EQ(TextOf(Editor()), L"1.5");
  // Rows of no kind, or of kinds outside 1 to 12, open nothing (the first
  // tap, in view, also stores the open edit).
  for (int row : {kCaptionOnlyRow, kKindThirteenRow, kKindZeroRow}) {
    TapRow(row);
    EXPECT_FALSE(Editor()) << row;
  }
  EXPECT_EQ(Changes().size(), 5u);
  // A caption the texts lack: an empty caption over a working row.
  TapRow(kMissingCaptionRow);
  ASSERT_TRUE(Editor());
  Type(L"8");
  TapRow(kMissingCaptionRow);
  EXPECT_EQ(Value(kMissingCaptionRow), L"8");
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_bad_input"));
  EXPECT_TRUE(HostAlive());
  EXPECT_EQ(Guards(), L"guards ok");
}

TEST_P(PropertyListTest, AFileRowsButtonOpensTheFileDialogAndTheChosenPathIsStoredLater) {
  ASSERT_TRUE(StartHost(0));
  TapRow(kPathRow);
  HWND editor = Editor();
  ASSERT_TRUE(editor);
  HWND button = FindWindowExW(editor, nullptr, L"Button", nullptr);
  ASSERT_TRUE(button);
  EXPECT_EQ(TextOf(button), L"...");
  // At the right end of the box, as high as the box.
  RECT box = {}, knob = {};
  GetWindowRect(editor, &box);
  GetWindowRect(button, &knob);
  int h = box.bottom - box.top;
  EXPECT_EQ(knob.right - knob.left, h);
  EXPECT_EQ(knob.bottom - knob.top, h - 2);
  // (Inside the box's border, which the platform may draw one pixel wider.)
  EXPECT_NEAR(knob.left - (box.left + 1), box.right - box.left - h - 1, 1);
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_path_open"));
  for (bool choose : {true, false}) {
    SCOPED_TRACE(choose ? "chosen" : "cancelled");
    HWND dialog = OpenFileDialog(button);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(IsWindow(editor));  // the button's focus closed nothing
    if (choose) {
      ASSERT_TRUE(Shot(&shot, L"property_file_dialog"));
      const int kFileNameBox = 0x47C;
      SendMessageTimeoutW(GetDlgItem(dialog, kFileNameBox), WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>(L"C:\\windows\\hhinput.exe"), SMTO_NORMAL, 5000, nullptr);
    }
    PostMessageW(dialog, WM_COMMAND, choose ? IDOK : IDCANCEL, 0);
    for (int i = 0; i < 250 && Ask(container_, kFileDialog); ++i) Sleep(20);
    Ask(container_, WM_NULL);
    ASSERT_TRUE(IsWindow(editor));
    EXPECT_EQ(GetFocus(), nullptr);  // (another program's focus is not ours to see)
    std::wstring text = TextOf(editor);
    EXPECT_TRUE(text == L"C:\\windows\\hhinput.exe" || text == L"C:\\Windows\\hhinput.exe") << text.c_str();
    // Nothing stored until the box loses the focus.
    EXPECT_EQ(Value(kPathRow), choose ? L"\\Windows\\a.txt" : text);
    if (!choose) continue;
    TapRow(kCaptionOnlyRow);
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(Value(kPathRow), text);
    TapRow(kPathRow);
    editor = Editor();
    ASSERT_TRUE(editor);
    button = FindWindowExW(editor, nullptr, L"Button", nullptr);
    ASSERT_TRUE(button);
  }
  EXPECT_EQ(Guards(), L"guards ok");
}

// The file dialog has no owner, so the list stays usable under it. A tap on
// the list while it is up stores and closes the file row's editor, although
// its "..." button, not its box, saw the focus go; the dialog's answer then
// goes nowhere: the row keeps the value its box held at the tap, and no
// editor opened meanwhile takes the file.
TEST_P(PropertyListTest, TappingTheListUnderTheFileDialogClosesTheFileEditorForGood) {
  ASSERT_TRUE(StartHost(0));
  const std::wstring path = L"\\Windows\\a.txt";
  const struct {
    int row;
    const wchar_t* opened;  // what the tapped row's new editor shows, or null
  } cases[] = {{kReadOnlyRow, nullptr}, {kRealRow, L"1.5"}, {kPathRow, L"\\Windows\\a.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    TapRow(kPathRow);
    HWND editor = Editor();
    ASSERT_TRUE(editor);
    HWND button = FindWindowExW(editor, nullptr, L"Button", nullptr);
    ASSERT_TRUE(button);
    HWND dialog = OpenFileDialog(button);
    ASSERT_TRUE(dialog);
    // Moved aside, as a person drags it off the rows.
    SetWindowPos(dialog, nullptr, 0, screen().height - 20 * scale(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Ask(container_, WM_NULL);
    ASSERT_TRUE(Shows(c.row));
    TapRow(c.row);
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(Value(kPathRow), path);
    HWND opened = Editor();
    EXPECT_EQ(opened != nullptr, c.opened != nullptr);
    ASSERT_TRUE(Ask(container_, kFileDialog));
    const int kFileNameBox = 0x47C;
    SendMessageTimeoutW(GetDlgItem(dialog, kFileNameBox), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(L"C:\\windows\\hhinput.exe"), SMTO_NORMAL, 5000, nullptr);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 250 && Ask(container_, kFileDialog); ++i) Sleep(20);
    Ask(container_, WM_NULL);
    ASSERT_TRUE(HostAnswers());
    EXPECT_FALSE(Ask(container_, kFileDialog));
    EXPECT_EQ(Editor(), opened);
    if (c.opened) {
      EXPECT_EQ(TextOf(opened), c.opened);
    }
    // The next tap stores what the editor shows.
    TapRow(kReadOnlyRow);
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Value(kPathRow), path);
  }
  EXPECT_EQ(Value(kRealRow), L"1.5");
  EXPECT_EQ(Changes(), (std::vector<std::wstring>{L"changed 0 9", L"changed 0 9", L"changed 0 8",
                                                  L"changed 0 9", L"changed 0 9"}));
  EXPECT_EQ(Guards(), L"guards ok");
}

TEST_P(PropertyListTest, ColourRowsShowTheirSwatchAndTheFontRowItsSizeAndStyle) {
  ASSERT_TRUE(StartHost(1));
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_modal_rows"));
  const int s = scale();
  const struct {
    int row;
    COLORREF color, text;
  } swatches[] = {{kRedRow, 0x0000FF, 0x010101}, {kGreenRow, 0x00FF00, 0x010101},
                  {kReadOnlyColorRow, 0xFF0000, 0x969696}};
  for (const auto& c : swatches) {
    SCOPED_TRACE(c.row);
    RECT r = RowRect(c.row, 1, true);
    COLORREF fill = c.row % 2 ? 0xF0F0F0 : 0xFFFFFF;
    // Outlined from right - 35 to right - 5, from the caption's top + 4
    // down to bottom - 3: the same pixels on both screens.
    int left = r.right - 35, right = r.right - 5, top = r.top - 2 + s + 4, bottom = r.bottom - 3;
    int middle = (top + bottom) / 2;
    EXPECT_EQ(shot.At(left + 1, top + 1), c.color);
    EXPECT_EQ(shot.At(right - 2, bottom - 2), c.color);
    EXPECT_EQ(shot.At((left + right) / 2, middle), c.color);
    EXPECT_EQ(shot.At(left, middle), 0x000000u);
    EXPECT_EQ(shot.At(right - 1, middle), 0x000000u);
    EXPECT_EQ(shot.At(left - 1, middle), fill);
    EXPECT_EQ(shot.At(right, middle), fill);
    EXPECT_EQ(shot.At((left + right) / 2, top - 1), fill);
    EXPECT_EQ(shot.At((left + right) / 2, bottom), fill);
    RECT values = {r.left, (r.top + r.bottom) / 2 + 1, left - 1, r.bottom};
    EXPECT_GT(Count(shot, values, c.text), 5);
  }
  // Size 9, bold, not italic, smoothed: "9", the bold and the smoothed
  // letters in the text colour, the italic one in grey.
  RECT r = RowRect(kFontRow, 1, true);
  int lower = (r.top + r.bottom) / 2;
  RECT smoothed = {r.right - 25 * s, lower, r.right - 5 * s, r.bottom};
  RECT italic = {r.right - 45 * s, lower, r.right - 25 * s, r.bottom};
  RECT bold = {r.right - 65 * s, lower, r.right - 45 * s, r.bottom};
  RECT size = {r.right - 95 * s, lower, r.right - 70 * s, r.bottom};
  EXPECT_GT(Count(shot, smoothed, 0x010101), 3);
  EXPECT_EQ(Count(shot, smoothed, 0x808080), 0);
  EXPECT_GT(Count(shot, italic, 0x808080), 3);
  EXPECT_EQ(Count(shot, italic, 0x010101), 0);
  EXPECT_GT(Count(shot, bold, 0x010101), 3);
  EXPECT_EQ(Count(shot, bold, 0x808080), 0);
  EXPECT_GT(Count(shot, size, 0x010101), 3);
  // The face name at the bottom left.
  RECT face = {r.left, lower, r.left + 60 * s, r.bottom};
  EXPECT_GT(Count(shot, face, 0x010101), 10);
}

TEST_P(PropertyListTest, ClosingThePageWithAnEditOpenStoresItAndEndsCleanly) {
  ASSERT_TRUE(StartHost(0));
  TapRow(kIntegerRow);
  ASSERT_TRUE(Editor());
  Type(L"31");
  HANDLE process = process_;
  PostMessageW(container_, WM_COMMAND, IDCANCEL, 0);
  ASSERT_EQ(WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  EXPECT_EQ(code, static_cast<DWORD>(IDCANCEL));
  EXPECT_EQ(Changes(), std::vector<std::wstring>{L"changed 0 1"});
}

TEST_P(PropertyListTest, ModalRowsOpenTheirEditorAndOnlyOkWritesTheirValue) {
  ASSERT_TRUE(StartHost(1));
  auto open = [this](int row) {
    // The tap returns once the modal editor runs.
    RECT r = RowRect(row);
    handheld_screen::Tap(r.left + 30 * scale(), r.top + 6 * scale());
    HWND dialog = nullptr;
    for (int i = 0; i < 250 && !dialog; ++i) {
      dialog = reinterpret_cast<HWND>(Ask(container_, kModalDialog));
      if (!dialog) Sleep(20);
    }
    return dialog;
  };
  auto finish = [this](HWND dialog, int command) {
    PostMessageW(dialog, WM_COMMAND, command, 0);
    for (int i = 0; i < 250 && IsWindow(dialog); ++i) Sleep(20);
    Ask(container_, WM_NULL);
  };
  // Colour: titled with the caption, cancel keeps the row, OK takes the
  // colour at once.
  HWND dialog = open(kRedRow);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(TextOf(dialog), L"Красный");
  EXPECT_EQ(TextOf(GetDlgItem(dialog, 51008)), L"255,0,0");
  HWND green = GetDlgItem(dialog, 51004);
  Ask(green, TBM_SETPOS, TRUE, 128);
  Ask(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 128), reinterpret_cast<LPARAM>(green));
  finish(dialog, IDCANCEL);
  EXPECT_EQ(Value(kRedRow), L"0x0000FF");
  dialog = open(kRedRow);
  ASSERT_TRUE(dialog);
  green = GetDlgItem(dialog, 51004);
  Ask(green, TBM_SETPOS, TRUE, 128);
  Ask(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 128), reinterpret_cast<LPARAM>(green));
  EXPECT_EQ(TextOf(GetDlgItem(dialog, 51008)), L"255,128,0");
  finish(dialog, IDOK);
  EXPECT_EQ(Value(kRedRow), L"0x0080FF");
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_colour_taken"));
  RECT r = RowRect(kRedRow, 1, true);
  EXPECT_EQ(shot.At(r.right - 20, (r.top + r.bottom) / 2), 0x0080FFu);
  // Point: two lines only, OK writes exactly its two values.
  dialog = open(kPointRow);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(TextOf(dialog), L"Точка");
  EXPECT_FALSE(GetWindowLongW(GetDlgItem(dialog, 51003), GWL_STYLE) & WS_VISIBLE);
  SendMessageTimeoutW(GetDlgItem(dialog, 51001), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"7"), SMTO_NORMAL,
                      5000, nullptr);
  finish(dialog, IDOK);
  EXPECT_EQ(Value(kPointRow), L"7,20");
  // Rectangle and font: OK with what they show changes nothing.
  dialog = open(kRectRow);
  ASSERT_TRUE(dialog);
  finish(dialog, IDOK);
  EXPECT_EQ(Value(kRectRow), L"-100,0,1000,50");
  dialog = open(kFontRow);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(TextOf(GetDlgItem(dialog, 51005)), L"Tahoma");
  finish(dialog, IDOK);
  EXPECT_EQ(Value(kFontRow), L"Tahoma 9,1,0,1");
  // A read-only colour opens nothing.
  RECT ro = RowRect(kReadOnlyColorRow);
  handheld_screen::Tap(ro.left + 30 * scale(), ro.top + 6 * scale());
  Ask(container_, WM_NULL);
  EXPECT_FALSE(Ask(container_, kModalDialog));
  EXPECT_TRUE(Changes().empty());  // the modal kinds send no row change
  EXPECT_EQ(Guards(), L"guards ok");
}

// A colour row without a value and a font row without its style bytes are
// drawn, but a tap on them opens no editor that would read or write what
// is not there.
TEST_P(PropertyListTest, AColourWithoutValueAndAFontWithoutStyleBytesOpenNothing) {
  ASSERT_TRUE(StartHost(2));
  for (int row : {kColorWithoutValueRow, kFontWithoutStyleRow}) {
    SCOPED_TRACE(row);
    TapRow(row);
    HWND dialog = reinterpret_cast<HWND>(Ask(container_, kModalDialog));
    EXPECT_FALSE(dialog);
    if (dialog) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(HostAnswers());
  }
  Image shot;
  ASSERT_TRUE(Shot(&shot, L"property_rows_without_values"));
  // The face name still shows at the bottom left.
  RECT r = RowRect(kFontWithoutStyleRow, 2, true);
  RECT face = {r.left, (r.top + r.bottom) / 2, r.left + 60 * scale(), r.bottom};
  EXPECT_GT(Count(shot, face, 0x010101), 10);
  EXPECT_EQ(Value(kFontWithoutStyleRow), L"Tahoma");
  EXPECT_TRUE(Changes().empty());
  EXPECT_EQ(Guards(), L"guards ok");
}

// One suite per screen size, so that all of one size run together.
INSTANTIATE_TEST_SUITE_P(Small, PropertyListTest, ::testing::Values(kSmall),
                         [](const ::testing::TestParamInfo<Screen>&) { return std::string("Small"); });
INSTANTIATE_TEST_SUITE_P(Large, PropertyListTest, ::testing::Values(kLarge),
                         [](const ::testing::TestParamInfo<Screen>&) { return std::string("Large"); });

}  // namespace
