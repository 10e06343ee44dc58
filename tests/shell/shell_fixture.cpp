/*
 * Runs the shell and small probe programs on the handheld's desktop and looks at them from a test
 * thread that stays on another one. Windows are found by walking that desktop, then read or tapped
 * through their handles with messages. SetUp applies the screen's device setting before the shell
 * starts, and StartProbe adds each new process to probes_, whose last entry is the one ProbeExit
 * and ProbeIdle ask about. TearDown ends the probes before it stops the shell. The polling waits
 * look first and count only their 20 ms sleeps, so slow calls stretch a timeout.
 */
#include "tests/shell/shell_fixture.h"

#include <stdio.h>

#include "simulator/taskbar.h"
#include "simulator/today_shell.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"

namespace shelltest {

std::wstring ProbePath() { return handheld::TestFolder() + L"shell_probe.exe"; }
std::wstring BarsPath() { return handheld::TestFolder() + L"shell_bars.dll"; }
std::wstring ReportPath() { return handheld::TestFolder() + L"probe_report.txt"; }

namespace {

// Handed to Match by address; the borrowed strings need to last only as long as Find's
// enumeration. A null title accepts any window of the class, while an empty one accepts only a
// window without a title.
struct Search {
  const wchar_t* windowClass;
  const wchar_t* title;
  HWND found;
};

// TRUE moves on to the next window and FALSE ends the walk, so the first match is kept.
BOOL CALLBACK Match(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  wchar_t name[64];
  // The style, not IsWindowVisible: the caller's thread is on another desktop.
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE)) return TRUE;
  // A failed GetClassNameW leaves the buffer unset, so its result is tested before the compare.
  if (!GetClassNameW(window, name, 64) || wcscmp(name, s->windowClass)) return TRUE;
  if (s->title && Title(window) != s->title) return TRUE;
  s->found = window;
  return FALSE;
}

}  // namespace

HWND Find(const wchar_t* windowClass, const wchar_t* title) {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
  if (!desktop) return nullptr;
  Search s = {windowClass, title, nullptr};
  // The result is not checked, since a walk stopped by Match returns FALSE too; found alone tells.
  EnumDesktopWindows(desktop, Match, reinterpret_cast<LPARAM>(&s));
  CloseDesktop(desktop);
  return s.found;
}

// A timeout of 0 still looks once; 40 looks at 0, 20 and 40 ms.
HWND WaitFor(const wchar_t* windowClass, const wchar_t* title, DWORD timeoutMs) {
  for (DWORD waited = 0;; waited += 20) {
    if (HWND found = Find(windowClass, title)) return found;
    if (waited >= timeoutMs) return nullptr;
    Sleep(20);
  }
}

// Waits for the window to be destroyed; a hidden one still counts as there.
bool WaitGone(HWND window, DWORD timeoutMs) {
  for (DWORD waited = 0; IsWindow(window); waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

RECT ScreenRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// Text is cut at 127 characters, so a longer title never equals the full string a caller expects.
std::wstring Title(HWND window) {
  wchar_t text[128] = L"";
  GetWindowTextW(window, text, 128);
  return text;
}

// Returns 0 for a null window and for no reply within 5 seconds, just as for a real answer of 0.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!window || !SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result))
    return 0;
  return static_cast<LRESULT>(result);
}

HWND TaskBar() { return handheld_screen::FindAny(shell_meeting::kTaskBarClass); }

LRESULT TaskBarState() { return Ask(TaskBar(), taskbar::kQueryState); }

// Only bits in mask are compared, so a want with a bit outside it can never be met.
bool WaitForTaskBar(LRESULT mask, LRESULT want, DWORD timeoutMs) {
  for (DWORD waited = 0; (TaskBarState() & mask) != want; waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

bool WaitForTitle(const std::wstring& title, DWORD timeoutMs) {
  for (DWORD waited = 0; Title(TaskBar()) != title; waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

bool GrabTaskBar(today_screen::Image* shot, const wchar_t* name) {
  HWND bar = TaskBar();
  bool ok = bar && today_screen::GrabFrom(bar, nullptr, shot);
  if (ok) shot->Save(name);
  return ok;
}

namespace {

// The shell's bars and the probe's windows have no frame: their client
// area starts at their corner. (ScreenToClient from this desktop does not
// know the handheld's.)
POINT ClientPoint(HWND window, int x, int y) {
  RECT r = ScreenRect(window);
  POINT p = {x - r.left, y - r.top};
  return p;
}

}  // namespace

// Takes screen coordinates: y 310 on a window whose top is 300 is posted as 10.
void Press(HWND window, int x, int y) {
  POINT p = ClientPoint(window, x, y);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
}

void Lift(HWND window, int x, int y) {
  POINT p = ClientPoint(window, x, y);
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  Ask(window, WM_NULL);  // handled before the caller looks
}

void Tap(HWND window, int x, int y) {
  Press(window, x, y);
  Lift(window, x, y);
}

void ShellTest::SetUp() {
  ASSERT_TRUE(handheld::Device(screen().setting));
  // Otherwise ReadReport could return the lines of an earlier test.
  DeleteFileW(ReportPath().c_str());
  ASSERT_TRUE(today_screen::Start());
  ASSERT_TRUE(TaskBar());
}

void ShellTest::TearDown() {
  for (HANDLE probe : probes_) {
    if (WaitForSingleObject(probe, 0) == WAIT_TIMEOUT) TerminateProcess(probe, 9);
    // TerminateProcess only begins the end, so the process is given up to 5 seconds to go.
    WaitForSingleObject(probe, 5000);
    CloseHandle(probe);
  }
  probes_.clear();
  // Nothing of the test may outlive it: ctest waits for every holder of
  // its output.
  today_screen::Stop();
}

void ShellTest::StartProbe(const std::wstring& args) {
  std::wstring line = L"\"" + ProbePath() + L"\" " + args;
  // CreateProcessW may write into its command line, so it gets a writable copy with its own
  // terminator.
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(0);
  wchar_t desktop[32];
  wcscpy(desktop, today::kDesktopName);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  si.lpDesktop = desktop;
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  CloseHandle(pi.hThread);
  // The process handle stays open until TearDown, so the exit code can still be read after the
  // probe has ended.
  probes_.push_back(pi.hProcess);
}

// Gives -1 when there is no probe, it is still running at the timeout, or its code cannot be read.
long ShellTest::ProbeExit(DWORD timeoutMs) {
  if (probes_.empty() || WaitForSingleObject(probes_.back(), timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  return GetExitCodeProcess(probes_.back(), &code) ? static_cast<long>(code) : -1;
}

bool ShellTest::ProbeIdle(DWORD timeoutMs) {
  return !probes_.empty() && WaitForInputIdle(probes_.back(), timeoutMs) == 0;
}

std::vector<std::wstring> ShellTest::ReadReport(DWORD timeoutMs) {
  // A report is never empty once whole; until the file can be read it is
  // not there yet (a loaded handheld starts the probe late).
  for (DWORD waited = 0;; waited += 20) {
    std::vector<std::wstring> lines = handheld::ReadWideLines(ReportPath(), 100);
    if (!lines.empty() || waited >= timeoutMs) return lines;
    Sleep(20);
  }
}

std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
  return info.param.width > 320 ? "Large" : "Small";
}

}  // namespace shelltest
