/*
 * Drives the probe, a separate process, from outside: a test opens it with an editor's arguments,
 * taps and reads its controls by window handle, then collects the log once the process has ended.
 * The Today screen is state of the whole test process, while the probe's handle and dialog belong
 * to one test. Each opening must be finished before the next in the same test, since the handle is
 * overwritten. Messages to the dialog carry a time limit, so a hung probe fails a check instead of
 * blocking the run.
 */
#include "editor_fixture.h"

#include <stdio.h>

#include "platform/shell_meeting.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

const EditorScreen kEditorScreens[2] = {{L"screen=240x320", 240, 320},
                                        {L"screen=480x640", 480, 640}};

namespace {

const wchar_t kLog[] = L"C:\\handheld\\editor-probe.log";

}  // namespace

// Four digits for each UTF-16 unit with no separator, as the probe's log has them: "AB" gives
// "00410042".
std::string Hex(const std::wstring& text) {
  std::string hex;
  char unit[8];
  for (wchar_t c : text) {
    snprintf(unit, sizeof(unit), "%04X", static_cast<unsigned>(c));
    hex += unit;
  }
  return hex;
}

namespace {
// The screen size the running Today screen was started at: tests of one
// size share one start.
const EditorScreen* screenUp = nullptr;
}  // namespace

void EditorTest::SetUp() {
  if (screenUp == &screen() && today_screen::Window()) return;
  // Null until every step below has succeeded, so a failed start makes the next test start afresh.
  screenUp = nullptr;
  ASSERT_TRUE(handheld::Device(L"reset"));
  ASSERT_TRUE(handheld::Device(screen().setting));
  ASSERT_TRUE(today_screen::Start());
  screenUp = &screen();
}

void EditorTest::TearDownTestSuite() {
  // Nothing of the test may outlive it: ctest waits for every holder of
  // its output.
  today_screen::Stop();
  screenUp = nullptr;
}

void EditorTest::TearDown() {
  // Still set when the test stopped early or Finish timed out; a successful Finish leaves nothing
  // to do here.
  if (probe_) {
    if (WaitForSingleObject(probe_, 0) != WAIT_OBJECT_0) TerminateProcess(probe_, 1);
    CloseHandle(probe_);
    probe_ = nullptr;
  }
}

bool EditorTest::Open(const std::wstring& args) {
  // A log left by an earlier run would otherwise pass for this one's if the probe wrote none.
  DeleteFileW(kLog);
  probe_ = handheld_screen::Start(handheld::TestFolder() + L"editor_probe.exe",
                                  std::wstring(kLog) + L" " + args);
  if (!probe_) return false;
  dialog_ = handheld_screen::WaitFor(L"#32770");
  return dialog_ != nullptr;
}

std::vector<std::string> EditorTest::Finish() {
  // On a timeout the handle stays, so that TearDown can end the process.
  if (!probe_ || WaitForSingleObject(probe_, 10000) != WAIT_OBJECT_0) return {};
  CloseHandle(probe_);
  probe_ = nullptr;
  return handheld::ReadLines(kLog, 1000);
}

RECT EditorTest::Place(int id) const {
  RECT r = {};
  GetWindowRect(Control(id), &r);
  return r;
}

void EditorTest::TapControl(int id) {
  RECT r = Place(id);
  handheld_screen::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void EditorTest::TapArrow(int id, bool up, int times) {
  RECT r = Place(id);
  int height = r.bottom - r.top;
  // Aims a quarter in from either end: with top 100 and bottom 120, up taps y 105 and down y 114.
  int y = up ? r.top + height / 4 : r.bottom - 1 - height / 4;
  for (int i = 0; i < times; ++i) handheld_screen::Tap((r.left + r.right) / 2, y);
}

std::wstring EditorTest::Text(int id) const {
  wchar_t text[300] = L"";
  DWORD_PTR result = 0;
  // GetWindowText does not fetch the text of a control in another process; WM_GETTEXT does. A
  // timeout leaves the text empty.
  SendMessageTimeoutW(Control(id), WM_GETTEXT, 300, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      2000, &result);
  text[299] = 0;
  return text;
}

LRESULT EditorTest::Ask(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  DWORD_PTR result = 0;
  // A timeout also gives 0, the same as a control that answers 0.
  SendMessageTimeoutW(Control(id), message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result);
  return static_cast<LRESULT>(result);
}

// IsWindowVisible answers only for the caller's own desktop.
bool EditorTest::Visible(int id) const {
  return (GetWindowLongW(Control(id), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::wstring EditorTest::WaitForText(int id, const std::wstring& expected) const {
  std::wstring seen = Text(id);
  for (int i = 0; i < 50 && seen != expected; ++i) {
    Sleep(20);
    seen = Text(id);
  }
  return seen;
}

today_screen::Image EditorTest::Shot(const wchar_t* name) {
  today_screen::Image shot;
  // The probe paints on its own time: let it settle.
  DWORD_PTR ignored = 0;
  // Returns once the probe's thread handles messages again, so input taken before it is done.
  SendMessageTimeoutW(dialog_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
  Sleep(100);
  EXPECT_TRUE(handheld_screen::Grab(&shot));
  shot.Save((std::wstring(name) + (screen().width > 320 ? L"_large" : L"_small")).c_str());
  return shot;
}

void EditorTest::ExpectReachable() {
  RECT d = {};
  GetWindowRect(dialog_, &d);
  RECT bar = {};
  HWND taskBar = handheld_screen::Find(shell_meeting::kTaskBarClass);
  ASSERT_TRUE(taskBar);
  GetWindowRect(taskBar, &bar);
  EXPECT_GE(d.left, 0);
  EXPECT_GE(d.top, bar.bottom) << "under the taskbar";
  EXPECT_LE(d.right, screen().width);
  EXPECT_LE(d.bottom, screen().height);
  for (HWND child = GetWindow(dialog_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT c = {};
    GetWindowRect(child, &c);
    SCOPED_TRACE(testing::Message() << "control " << GetDlgCtrlID(child));
    EXPECT_GE(c.left, d.left);
    EXPECT_GE(c.top, d.top);
    EXPECT_LE(c.right, d.right);
    EXPECT_LE(c.bottom, d.bottom);
    // A stylus hits a control of 8 pixels (16 on the large screen).
    EXPECT_GE(c.bottom - c.top, screen().width > 320 ? 16 : 8);
  }
}
