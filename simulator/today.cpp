// The simulated handheld's Today screen: the shell window that shows the
// registered Today items, one under the other below a title strip, and talks
// to them through the Today item interface.
//
//   today.exe [/refresh MS] [/nopointer]
//                             be the Today screen (refresh queries every MS
//                             milliseconds, default 500; 0: only on request);
//                             with /nopointer the display's pointer does not
//                             reach the screen, only injected input does
//   today.exe /wait [MS]      wait until the Today screen is up (exit 0) or
//                             MS milliseconds have passed (exit 1)
//   today.exe /stop           close the running Today screen
//   today.exe /options N      open the options dialog of item N (from 0)
//
// The screen's resolution and system metrics are the device's for its size
// (screen_metrics.h). Wine reads them when a process starts, so a screen that
// finds other ones writes them and starts itself again with /again, once;
// when the screen ends, the handheld rests at a QVGA's.
//
// It runs as the shell of its own Wine desktop (see today_shell.h), started
// with "explorer /desktop=Handheld,WxH C:\windows\today.exe".
#include <windows.h>
#include <shellapi.h>
#include <wchar.h>

#include "app_buttons.h"
#include "display_pointer.h"
#include "screen_metrics.h"
#include "today_screen_window.h"
#include "today_shell.h"
#include "today_windows.h"

namespace {

// Joins the handheld's desktop so that its windows can be found. Only for a
// thread without windows.
bool JoinHandheldDesktop() {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, GENERIC_ALL);
  if (!desktop) return false;
  if (SetThreadDesktop(desktop)) return true;  // stays open while in use
  CloseDesktop(desktop);
  return false;
}

bool ScreenReady() {
  HANDLE ready = OpenEventW(SYNCHRONIZE, FALSE, today::kReadyEvent);
  if (!ready) return false;
  bool set = WaitForSingleObject(ready, 0) == WAIT_OBJECT_0;
  CloseHandle(ready);
  return set;
}

// The running screen's window, or 0. Looked up only once its ready event is
// set: the desktop window exists by then, so the look-up cannot start a
// desktop of its own.
HWND FindScreen(DWORD waitMs) {
  for (DWORD waited = 0; !ScreenReady(); waited += 50) {
    if (waited >= waitMs) return nullptr;
    Sleep(50);
  }
  static bool joined = false;
  if (!joined) joined = JoinHandheldDesktop();
  return joined ? FindWindowW(today::kWindowClass, nullptr) : nullptr;
}

int Wait(DWORD ms) { return FindScreen(ms) ? 0 : 1; }

int Stop() {
  HDESK home = GetThreadDesktop(GetCurrentThreadId());
  HWND screen = FindScreen(0);
  if (!screen) return 0;
  today::CloseScreenProcess(screen);
  // The desktop ends with its last process; a new screen size needs a new one.
  SetThreadDesktop(home);
  for (int i = 0; i < 100; ++i) {
    HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS);
    if (!desktop) return 0;
    CloseDesktop(desktop);
    Sleep(50);
  }
  return 2;  // something else still runs on the handheld's screen
}

int OpenOptions(int index) {
  HWND screen = FindScreen(0);
  if (!screen) return 1;
  return PostMessageW(screen, today::kOpenOptions, static_cast<WPARAM>(index), 0) ? 0 : 1;
}

DWORD Number(const wchar_t* text, DWORD fallback) {
  if (!text) return fallback;
  wchar_t* end = nullptr;
  unsigned long v = wcstoul(text, &end, 10);
  return end && end != text && !*end ? static_cast<DWORD>(v) : fallback;
}

// The screen once more, in a process that reads the metrics just written; it
// inherits the desktop, and this one ends at once, so that the handheld has
// one Today screen process as ever.
int StartAgain() {
  const wchar_t flag[] = L" /again";
  const wchar_t* own = GetCommandLineW();
  size_t units = wcslen(own) + sizeof(flag) / sizeof(wchar_t);
  wchar_t* line = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, units * sizeof(wchar_t)));
  if (!line) return 1;
  _snwprintf(line, units, L"%ls%ls", own, flag);
  line[units - 1] = 0;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  BOOL started = CreateProcessW(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  HeapFree(GetProcessHeap(), 0, line);
  if (!started) return 1;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return 0;
}

int RunShell(HINSTANCE instance, DWORD refreshMs, bool noPointer) {
  today::AppButtons buttons(instance);
  if (!noPointer) return today::RunScreen(instance, refreshMs);
  today::PointerGuard guard;
  return guard.active() ? today::RunScreen(instance, refreshMs) : 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv) return 2;
  DWORD refreshMs = 500;
  bool noPointer = false, again = false;
  int rc = -1;
  for (int i = 1; i < argc && rc < 0; ++i) {
    const wchar_t* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!_wcsicmp(argv[i], L"/refresh") && next) {
      refreshMs = Number(next, refreshMs);
      ++i;
    } else if (!_wcsicmp(argv[i], L"/nopointer")) {
      noPointer = true;
    } else if (!_wcsicmp(argv[i], L"/again")) {
      again = true;
    } else if (!_wcsicmp(argv[i], L"/wait")) {
      rc = Wait(Number(next, 20000));
    } else if (!_wcsicmp(argv[i], L"/stop")) {
      rc = Stop();
    } else if (!_wcsicmp(argv[i], L"/options") && next) {
      rc = OpenOptions(static_cast<int>(Number(next, 0)));
    } else {
      rc = 2;
    }
  }
  LocalFree(argv);
  if (rc >= 0) return rc;
  if (today::WriteDeviceMetrics(GetSystemMetrics(SM_CXSCREEN)) && !again) return StartAgain();
  // A device has one file system: an item's rooted path, as the
  // configuration program registers it, names the handheld's drive
  // whichever folder the screen was started from.
  SetCurrentDirectoryW(L"C:\\");
  int ended = RunShell(instance, refreshMs, noPointer);
  today::WriteRestingMetrics();
  return ended;
}
