// The handheld's shell under test: the Today screen with its taskbar on
// either screen size, and the probe program started on that screen.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/today_screen.h"

namespace shelltest {

struct Screen {
  const wchar_t* setting;
  int width, height, bar;
};
const Screen kSmall = {L"screen=240x320", 240, 320, 26};
const Screen kLarge = {L"screen=480x640", 480, 640, 52};

std::wstring ProbePath();
std::wstring BarsPath();  // the resource module with the test's menu bars
std::wstring ReportPath();

// A visible top-level window of the handheld's screen with that class (and
// title, when given), or 0; WaitFor polls for one.
HWND Find(const wchar_t* windowClass, const wchar_t* title = nullptr);
HWND WaitFor(const wchar_t* windowClass, const wchar_t* title = nullptr, DWORD timeoutMs = 10000);
bool WaitGone(HWND window, DWORD timeoutMs = 5000);
RECT ScreenRect(HWND window);
std::wstring Title(HWND window);
// An answer of a window of another process, 0 when it gives none.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

HWND TaskBar();
LRESULT TaskBarState();  // taskbar::kShown ... bits
// Polls until (TaskBarState() & mask) == want.
bool WaitForTaskBar(LRESULT mask, LRESULT want, DWORD timeoutMs = 20000);
// Waits until the taskbar shows that title (of the window in front).
bool WaitForTitle(const std::wstring& title, DWORD timeoutMs = 20000);
// The taskbar's picture, saved under `name`.
bool GrabTaskBar(today_screen::Image* shot, const wchar_t* name);

// A tap of the stylus on the screen at (x, y) in screen pixels, delivered
// to the window there.
void Tap(HWND window, int x, int y);
void Press(HWND window, int x, int y);
void Lift(HWND window, int x, int y);

class ShellTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the probe on the screen (not waited for).
  void StartProbe(const std::wstring& args);
  // Waits for the last started probe to end; its exit code, or -1.
  long ProbeExit(DWORD timeoutMs = 20000);
  // Waits until the last started probe has done starting: it waits for
  // input with none pending. Its window is in front before that, while its
  // start still brings it in front once more.
  bool ProbeIdle(DWORD timeoutMs = 20000);
  std::vector<std::wstring> ReadReport(DWORD timeoutMs = 20000);
  const Screen& screen() const { return GetParam(); }

 private:
  std::vector<HANDLE> probes_;
};

std::string ScreenName(const ::testing::TestParamInfo<Screen>& info);

}  // namespace shelltest
