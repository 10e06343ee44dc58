// The shared dispatch: what reaches a dialog object, what each message
// answers, and how modal dialogs end.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/ui/test_dialog_classes.h"

using namespace uitest;

namespace {

const UINT kUndocumented129 = 0x0129;

// A bound modeless dialog of IDD_BUTTONS, destroyed with the fixture.
template <class Dialog>
struct Modeless {
  explicit Modeless(int initAnswer = 1) {
    dialog.initAnswer = initAnswer;
    window = dialog.CreateModeless(IDD_BUTTONS, nullptr);
  }
  ~Modeless() {
    if (IsWindow(window)) DestroyWindow(window);
  }
  Dialog dialog;
  HWND window;
};

TEST(DialogDispatch, DefaultAnswersOfAClassThatOverridesOnlyOnInitDialog) {
  Modeless<PlainDialog> d;
  ASSERT_TRUE(d.window);
  NMHDR header = {d.window, 7, 0};
  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    INT_PTR answer;
  } cases[] = {
      {WM_SETFONT, 0, TRUE, 0},
      {WM_NCCALCSIZE, 0, 0, 0},
      {kUndocumented129, 0, 0, 0},
      {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header), 0},
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 80), 0},
      {WM_DESTROY, 0, 0, 1},
      {WM_PAINT, 0, 0, 1},
      {WM_COMMAND, IDC_OTHER, 0, 0},
      {WM_COMMAND, MAKEWPARAM(IDC_OTHER, BN_CLICKED), 0, 0},
      {WM_COMMAND, MAKEWPARAM(0, 1), 0, 0},
      {WM_USER + 5, 1, 2, 0},
      {WM_TIMER, 1, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.answer, DialogProc(d.window, c.message, c.wParam, c.lParam))
        << "message 0x" << std::hex << c.message;
  EXPECT_EQ(1, d.dialog.inits);
}

TEST(DialogDispatch, FontFrameAndQuery129NeverReachTheObject) {
  Modeless<RecordingDialog> d;
  ASSERT_TRUE(d.window);
  d.dialog.seen.clear();
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(0, DialogProc(d.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE));
  EXPECT_EQ(0, DialogProc(d.window, WM_NCCALCSIZE, 0, 0));
  EXPECT_EQ(0, DialogProc(d.window, kUndocumented129, 0, 0));
  // The same messages as the platform sends them.
  SendMessageW(d.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SetWindowPos(d.window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(d.window, kUndocumented129, 0, 0);
  EXPECT_FALSE(d.dialog.Saw(WM_SETFONT));
  EXPECT_FALSE(d.dialog.Saw(WM_NCCALCSIZE));
  EXPECT_FALSE(d.dialog.Saw(kUndocumented129));
  // The object is bound all along: a message of its own does reach it.
  SendMessageW(d.window, WM_COMMAND, IDC_OTHER, 0);
  EXPECT_TRUE(d.dialog.Saw(WM_COMMAND));
}

TEST(DialogDispatch, NotifyHandsOverTheHeaderLParamPointsTo) {
  Modeless<RecordingDialog> d;
  ASSERT_TRUE(d.window);
  NMHDR header = {d.window, 42, static_cast<UINT>(-2)};
  EXPECT_EQ(0, SendMessageW(d.window, WM_NOTIFY, 42, reinterpret_cast<LPARAM>(&header)));
  EXPECT_EQ(&header, d.dialog.notified);
}

TEST(DialogDispatch, PaintAnswersOneAndPaintsThroughOnPaintThatDrawsNothing) {
  // Shown without ever taking the focus: the X display then leaves it
  // unmanaged, and it goes without a wait for a window manager.
  Modeless<RecordingDialog> d(0);
  ASSERT_TRUE(d.window);
  ShowWindow(d.window, SW_SHOWNA);
  UpdateWindow(d.window);
  int before = d.dialog.paints;
  InvalidateRect(d.window, nullptr, TRUE);
  UpdateWindow(d.window);
  EXPECT_EQ(before + 1, d.dialog.paints);
  EXPECT_TRUE(d.dialog.paintDc);
  // BeginPaint and EndPaint validated the window: no paint is left over.
  EXPECT_FALSE(GetUpdateRect(d.window, nullptr, FALSE));
  int paintMessages = 0;
  for (const Seen& s : d.dialog.seen)
    if (s.message == WM_PAINT) {
      ++paintMessages;
      EXPECT_EQ(1, s.result);
    }
  EXPECT_EQ(d.dialog.paints, paintMessages);
}

// Each row: a closing command posted after the commands that close
// nothing. Low word 1 ends with IDOK, 2 with IDCANCEL, whatever the
// notification code in the high word.
TEST(DialogDispatch, CommandLowWordOneOrTwoEndsTheModalDialogWhateverTheHighWord) {
  const WPARAM others[] = {IDC_OTHER, MAKEWPARAM(IDC_OTHER, BN_CLICKED), 0,
                           MAKEWPARAM(0, 1), MAKEWPARAM(0xFFFF, 0), MAKEWPARAM(3, 2)};
  const struct {
    WPARAM closing;
    INT_PTR result;
  } cases[] = {
      {IDOK, IDOK},
      {MAKEWPARAM(IDOK, BN_CLICKED), IDOK},
      {MAKEWPARAM(IDOK, 1), IDOK},
      {MAKEWPARAM(IDOK, 0xFFFF), IDOK},
      {IDCANCEL, IDCANCEL},
      {MAKEWPARAM(IDCANCEL, EN_CHANGE), IDCANCEL},
      {MAKEWPARAM(IDCANCEL, 0xFFFF), IDCANCEL},
  };
  for (const auto& c : cases) {
    RecordingDialog dialog;
    dialog.onInit = [&](HWND window) {
      for (WPARAM w : others) PostMessageW(window, WM_COMMAND, w, 0);
      PostMessageW(window, WM_COMMAND, c.closing, 0);
    };
    Watchdog watchdog(&dialog.hwnd);
    EXPECT_EQ(c.result, dialog.RunModal(IDD_BUTTONS, nullptr)) << std::hex << c.closing;
    std::vector<Seen> commands;
    for (const Seen& s : dialog.seen)
      if (s.message == WM_COMMAND) commands.push_back(s);
    ASSERT_EQ(std::size(others) + 1, commands.size()) << std::hex << c.closing;
    for (size_t i = 0; i < std::size(others); ++i)
      EXPECT_EQ(0, commands[i].result) << std::hex << commands[i].wParam;
    EXPECT_EQ(1, commands.back().result);
  }
}

// A class with nothing but OnInitDialog: its OK and Cancel buttons end the
// dialog, and RunModal answers what they ended it with.
TEST(DialogDispatch, ButtonsOfAClassThatOverridesOnlyOnInitDialogEndItsModalRun) {
  const struct {
    int button;
    INT_PTR result;
  } cases[] = {{IDOK, 1}, {IDCANCEL, 2}};
  for (const auto& c : cases) {
    PlainDialog dialog;
    dialog.onInit = [&](HWND window) {
      // The third button first: it must leave the dialog open.
      PostMessageW(GetDlgItem(window, IDC_OTHER), BM_CLICK, 0, 0);
      PostMessageW(GetDlgItem(window, c.button), BM_CLICK, 0, 0);
    };
    Watchdog watchdog(&dialog.hwnd);
    EXPECT_EQ(c.result, dialog.RunModal(IDD_BUTTONS, nullptr)) << c.button;
    EXPECT_EQ(1, dialog.inits);
    // The object keeps its window after the window has gone.
    EXPECT_TRUE(dialog.hwnd);
    EXPECT_FALSE(IsWindow(dialog.hwnd));
  }
}

TEST(DialogDispatch, MissingTemplateFailsTheCreationAndReachesNoObject) {
  RecordingDialog dialog;
  INT_PTR result = dialog.RunModal(IDD_MISSING, nullptr);
  EXPECT_TRUE(result == 0 || result == -1) << result;
  EXPECT_FALSE(dialog.CreateModeless(IDD_MISSING, nullptr));
  EXPECT_EQ(0, dialog.inits);
  EXPECT_TRUE(dialog.seen.empty());
  EXPECT_FALSE(dialog.hwnd);
}

TEST(DialogDispatch, DestroyReachesTheObjectAndAnswersOne) {
  RecordingDialog dialog;
  HWND window = dialog.CreateModeless(IDD_BUTTONS, nullptr);
  ASSERT_TRUE(window);
  DestroyWindow(window);
  ASSERT_TRUE(dialog.Saw(WM_DESTROY));
  for (const Seen& s : dialog.seen)
    if (s.message == WM_DESTROY) {
      EXPECT_EQ(1, s.result);
    }
  EXPECT_EQ(window, dialog.hwnd);
}

}  // namespace
