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
//   today.exe /stop [WxH]     close the running Today screen; a screen of
//                             another size than WxH ends with every program
//                             on it, their names on stdout (exit 0: no screen
//                             runs now, 2: other programs still run on it,
//                             3: programs on a screen of another size were
//                             ended with it, 4: that screen did not end)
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
#include <stdio.h>
#include <wchar.h>

#include "app_buttons.h"
#include "display_pointer.h"
#include "screen_desktop.h"
#include "screen_input.h"
#include "screen_metrics.h"
#include "today_screen_window.h"
#include "today_shell.h"
#include "today_windows.h"

namespace {

// What /stop answers besides 0 (no screen runs now).
const int kOthersRun = 2;        // other programs still run on the screen
const int kEndedOtherSize = 3;   // programs ended with a screen of another size
const int kOtherSizeStays = 4;   // a screen of another size did not end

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
  if (!joined) joined = screen_input::JoinHandheld();
  return joined ? FindWindowW(today::kWindowClass, nullptr) : nullptr;
}

int Wait(DWORD ms) { return FindScreen(ms) ? 0 : 1; }

// Waits until the handheld's desktop has ended: it ends with its last
// program, and a new screen size needs a new one.
bool DesktopEnded() {
  for (int i = 0; i < 100; ++i) {
    HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS);
    if (!desktop) return true;
    CloseDesktop(desktop);
    Sleep(50);
  }
  return false;
}

// True when the running screen's size is not the one given ("WxH").
bool OtherSize(const wchar_t* size) {
  int width = 0, height = 0, shownWidth = 0, shownHeight = 0;
  if (!size || swscanf(size, L"%dx%d", &width, &height) != 2) return false;
  return screen_input::JoinHandheld() && today::ScreenDesktopSize(&shownWidth, &shownHeight) &&
         (shownWidth != width || shownHeight != height);
}

// Closes the running Today screen. Given the device's screen size, a screen
// of another size is ended with every program still on it, their names on
// stdout: a desktop keeps its size while anything runs on it.
int Stop(const wchar_t* size) {
  HDESK home = GetThreadDesktop(GetCurrentThreadId());
  HWND screen = FindScreen(0);
  // Measured while the Today screen still holds its desktop: a desktop left
  // by its last program ends a moment later.
  bool other = OtherSize(size);
  if (screen) today::CloseWindowProcess(screen);
  int ended = 0;
  if (other) {
    wchar_t names[512];
    ended = today::EndScreenPrograms(names, 512);
    if (ended) wprintf(L"%ls\n", names);
    fflush(stdout);
  }
  SetThreadDesktop(home);
  if (!screen && !other) return 0;
  if (DesktopEnded()) return ended ? kEndedOtherSize : 0;
  return other ? kOtherSizeStays : kOthersRun;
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
      rc = Stop(next);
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
