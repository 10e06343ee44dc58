#include "screen_desktop.h"

#include <wchar.h>

#include "today_windows.h"

namespace today {

namespace {

// A program on the screen: its process and the window it is asked to close.
struct Program {
  DWORD pid;
  HWND window;
};

// Far more than a handheld's screen ever holds at once.
const int kMostPrograms = 64;

struct Programs {
  DWORD skip[2];  // the desktop's own process and the caller
  Program found[kMostPrograms];
  int count;
};

// One entry per process; its first shown window that no other owns (its
// main window, not a menu bar or a dialog's helper), if any, is the one
// asked to close.
BOOL CALLBACK Collect(HWND window, LPARAM param) {
  Programs* p = reinterpret_cast<Programs*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (!pid || pid == p->skip[0] || pid == p->skip[1]) return TRUE;
  bool shown = IsWindowVisible(window) && !GetWindow(window, GW_OWNER);
  for (int i = 0; i < p->count; ++i) {
    if (p->found[i].pid != pid) continue;
    if (!p->found[i].window && shown) p->found[i].window = window;
    return TRUE;
  }
  if (p->count == kMostPrograms) return FALSE;
  p->found[p->count++] = {pid, shown ? window : nullptr};
  return TRUE;
}

// Appends the process's image name (without its folder) to names.
void AddName(DWORD pid, wchar_t* names, size_t units) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return;
  wchar_t path[MAX_PATH];
  DWORD length = MAX_PATH;
  bool named = QueryFullProcessImageNameW(process, 0, path, &length) != 0;
  CloseHandle(process);
  if (!named) return;
  const wchar_t* base = wcsrchr(path, L'\\');
  base = base ? base + 1 : path;
  size_t used = wcslen(names);
  if (used + 1 >= units) return;
  _snwprintf(names + used, units - used, used ? L" %ls" : L"%ls", base);
  names[units - 1] = 0;
}

void EndProcess(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
  if (!process) return;
  TerminateProcess(process, 1);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

}  // namespace

bool ScreenDesktopSize(int* width, int* height) {
  RECT r;
  if (!GetWindowRect(GetDesktopWindow(), &r)) return false;
  *width = r.right - r.left;
  *height = r.bottom - r.top;
  return true;
}

int EndScreenPrograms(wchar_t* names, size_t units) {
  if (units) names[0] = 0;
  Programs p = {};
  GetWindowThreadProcessId(GetDesktopWindow(), &p.skip[0]);
  p.skip[1] = GetCurrentProcessId();
  EnumDesktopWindows(GetThreadDesktop(GetCurrentThreadId()), Collect, reinterpret_cast<LPARAM>(&p));
  for (int i = 0; i < p.count; ++i) {
    if (units) AddName(p.found[i].pid, names, units);
    if (p.found[i].window) CloseWindowProcess(p.found[i].window);
    else EndProcess(p.found[i].pid);
  }
  return p.count;
}

}  // namespace today
