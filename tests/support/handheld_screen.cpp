#include "handheld_screen.h"

#include <wchar.h>

#include <vector>

#include <gtest/gtest.h>

#include "simulator/screen_grab.h"
#include "simulator/screen_input.h"
#include "simulator/today_shell.h"
#include "tests/support/handheld.h"

namespace handheld_screen {

namespace {

struct Search {
  const wchar_t* windowClass;
  bool visibleOnly;
  DWORD process;  // 0: any
  HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t name[128];
  if (!GetClassNameW(window, name, 128) || wcscmp(name, search->windowClass)) return TRUE;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (search->process && owner != search->process) return TRUE;
  // IsWindowVisible answers only for the caller's own desktop.
  if (search->visibleOnly && !(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE)) return TRUE;
  search->found = window;
  return FALSE;
}

struct ChildSearch {
  HWND parent;
  const wchar_t* windowClass;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  wchar_t name[128];
  if (GetAncestor(window, GA_PARENT) != search->parent) return TRUE;  // a grandchild
  if (search->windowClass && (!GetClassNameW(window, name, 128) || wcscmp(name, search->windowClass)))
    return TRUE;
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE)) return TRUE;
  search->found = window;
  return FALSE;
}

HWND Look(const wchar_t* windowClass, bool visibleOnly, DWORD process = 0) {
  Search search = {windowClass, visibleOnly, process, nullptr};
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
  if (!desktop) return nullptr;
  EnumDesktopWindows(desktop, Match, reinterpret_cast<LPARAM>(&search));
  CloseDesktop(desktop);
  return search.found;
}

// Waits for a process or thread while handling the caller's own windows' messages.
void WaitPumping(HANDLE process) {
  while (MsgWaitForMultipleObjects(1, &process, FALSE, 60000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

// Runs a job on a thread of its own on the handheld's desktop, where the
// screen is the handheld's. The caller keeps handling its own windows'
// messages meanwhile: the job waits for the windows it reaches.
struct Job {
  virtual ~Job() = default;
  virtual bool Do() = 0;
  bool result = false;
};

DWORD WINAPI RunJob(LPVOID param) {
  auto* job = static_cast<Job*>(param);
  job->result = screen_input::JoinHandheld() && job->Do();
  return 0;
}

bool OnScreen(Job* job) {
  HANDLE thread = CreateThread(nullptr, 0, RunJob, job, 0, nullptr);
  if (!thread) return false;
  WaitPumping(thread);
  CloseHandle(thread);
  return job->result;
}

struct GrabJob : Job {
  today_screen::Image* image;
  bool Do() override { return screen_grab::Compose(&image->width, &image->height, &image->pixels); }
};

}  // namespace

HANDLE Start(const std::wstring& program, const std::wstring& args) {
  return handheld::Start(program, args, today::kDesktopName);
}

namespace {

// Input goes through the handheld's input tool, a process of its own on the
// screen: Wine loses stylus buttons sent from a second thread of a process
// that lives on another desktop, and scales positions by the screen size
// the process started with.
void Input(const std::wstring& args) {
  HANDLE tool = Start(L"C:\\windows\\hhinput.exe", args);
  if (!tool) return;
  WaitPumping(tool);
  DWORD rc = 1;
  GetExitCodeProcess(tool, &rc);
  CloseHandle(tool);
  // A lost or untaken input is the screen's fault, never the test's to hide.
  EXPECT_EQ(rc, 0u) << "hhinput " << std::string(args.begin(), args.end()) << ": not delivered";
}

}  // namespace

HWND Find(const wchar_t* windowClass) { return Look(windowClass, true); }
HWND FindOf(DWORD process, const wchar_t* windowClass) { return Look(windowClass, true, process); }

HWND FindAny(const wchar_t* windowClass) { return Look(windowClass, false); }

HWND ShownChild(HWND parent, const wchar_t* windowClass) {
  if (!parent) return nullptr;
  ChildSearch search = {parent, windowClass, nullptr};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitFor(const wchar_t* windowClass, DWORD timeoutMs) {
  for (DWORD waited = 0;; waited += 20) {
    if (HWND window = Find(windowClass)) return window;
    if (waited >= timeoutMs) return nullptr;
    Sleep(20);
  }
}

bool WaitGone(const wchar_t* windowClass, DWORD timeoutMs) {
  for (DWORD waited = 0; FindAny(windowClass); waited += 20) {
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

void Tap(int x, int y) { Input(L"tap " + std::to_wstring(x) + L" " + std::to_wstring(y)); }

void Drag(int x1, int y1, int x2, int y2, DWORD milliseconds) {
  Input(L"drag " + std::to_wstring(x1) + L" " + std::to_wstring(y1) + L" " + std::to_wstring(x2) +
        L" " + std::to_wstring(y2) + L" " + std::to_wstring(milliseconds));
}

void Key(const wchar_t* name, DWORD holdMs) {
  if (!screen_input::KeyCode(name)) return;
  Input(std::wstring(L"key ") + name + L" hold " + std::to_wstring(holdMs));
}

void Type(const std::wstring& text) { Input(L"type \"" + text + L"\""); }

bool Grab(today_screen::Image* image) {
  *image = today_screen::Image();
  GrabJob job;
  job.image = image;
  return OnScreen(&job);
}

}  // namespace handheld_screen
