// Times two programs on the handheld, started alternately, and prints the
// ratio of their median times: "NAME: R".
//   launch_bench NAME RUNS PROGRAM_A ARGS_A PROGRAM_B
//     wall time from the start until the program has ended;
//   launch_bench --window [--memory NAME_M] NAME RUNS PROGRAM_A ARGS_A PROGRAM_B
//     time from the start until the program shows a window and has
//     answered a message sent after that (a window can show before its
//     program is ready); each program is then closed and waited for,
//     outside the time; with --memory also "NAME_M: R", the ratio of the
//     processes' median peak resident memory while the window showed.
// Each run of PROGRAM_A is checked, outside the time, for the work it was
// timed for; a run that did not do it fails the line:
//   --panel  it changed the handheld's panel level
//   --rows   its window holds a list whose rows are filled
// With --desktop NAME both programs run on that desktop (the caller gives it
// the handheld's screen size), where a full-screen window has the size it
// has on the device rather than the whole X screen.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "simulator/hw_state.h"

namespace {

enum Check { kNoCheck, kPanel, kRows };

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // A tool window (a menu bar, say) is not the program's window itself.
  if (owner != s->process || !IsWindowVisible(window) ||
      (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
    return TRUE;
  s->found = window;
  return FALSE;
}

// Polls until the process shows a top-level window that answers, or ends;
// the window, or 0.
HWND WaitForWindow(const PROCESS_INFORMATION& pi, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    Search s = {pi.dwProcessId, nullptr};
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&s));
    // Answered: the program's thread took a message sent after the window
    // showed, so it is back in its message loop.
    DWORD_PTR answer = 0;
    if (s.found && SendMessageTimeoutW(s.found, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer))
      return s.found;
    if (s.found) return nullptr;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) return nullptr;
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(1);
  }
}

DWORD PanelLevel() {
  hw::State state;
  hw::Load(&state);
  return state.panel;
}

BOOL CALLBACK FindFilledList(HWND child, LPARAM param) {
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  if (wcscmp(name, L"SysListView32") || !IsWindowVisible(child)) return TRUE;
  const UINT kGetItemCount = 0x1004;  // LVM_GETITEMCOUNT
  if (SendMessageW(child, kGetItemCount, 0, 0) <= 0) return TRUE;
  *reinterpret_cast<bool*>(param) = true;
  return FALSE;
}

bool HasFilledList(HWND window) {
  bool found = false;
  EnumChildWindows(window, FindFilledList, reinterpret_cast<LPARAM>(&found));
  return found;
}

// One timed start: its seconds (-1 when it failed) and, with a window, the
// process's peak resident memory while the window showed.
struct Run {
  double seconds;
  double peakBytes;
};

double PeakBytes(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  if (!GetProcessMemoryInfo(process, &counters, sizeof(counters))) return -1;
  return static_cast<double>(counters.PeakWorkingSetSize);
}

// The desktop the programs start on; empty for the caller's own.
std::wstring g_desktop;

Run Start(const std::wstring& program, const std::wstring& args, bool untilWindow,
          Check check) {
  DWORD levelBefore = check == kPanel ? PanelLevel() : 0;
  std::wstring line = L"\"" + program + L"\" " + args;
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(0);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  std::vector<wchar_t> desktop(g_desktop.begin(), g_desktop.end());
  desktop.push_back(0);
  if (!g_desktop.empty()) si.lpDesktop = desktop.data();
  PROCESS_INFORMATION pi = {};
  LARGE_INTEGER f, a, b;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&a);
  if (!CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &si, &pi))
    return {-1, -1};
  HWND shown = nullptr;
  if (untilWindow) {
    shown = WaitForWindow(pi, 60000);
  } else {
    WaitForSingleObject(pi.hProcess, 60000);
  }
  QueryPerformanceCounter(&b);
  double peak = shown ? PeakBytes(pi.hProcess) : -1;
  bool done = true;
  if (check == kPanel) done = PanelLevel() != levelBefore;
  if (check == kRows) done = shown && HasFilledList(shown);
  if (untilWindow) {
    if (shown) PostMessageW(shown, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  if ((untilWindow && !shown) || !done) return {-1, -1};
  return {static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart), peak};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  bool untilWindow = false;
  Check check = kNoCheck;
  std::wstring memoryName;
  for (; argc > 1 && argv[1][0] == L'-' && argv[1][1] == L'-'; --argc, ++argv) {
    std::wstring option = argv[1];
    if (option == L"--window")
      untilWindow = true;
    else if (option == L"--panel")
      check = kPanel;
    else if (option == L"--rows")
      check = kRows;
    else if (option == L"--desktop" && argc > 2) {
      g_desktop = argv[2];
      --argc;
      ++argv;
    } else if (option == L"--memory" && argc > 2) {
      memoryName = argv[2];
      --argc;
      ++argv;
    } else
      argc = 0;
  }
  if (argc != 6 || (!memoryName.empty() && !untilWindow)) {
    fwprintf(stderr, L"usage: launch_bench [--window [--memory NAME]] [--panel|--rows] "
                     L"[--desktop NAME] NAME RUNS PROGRAM ARGS BASELINE\n");
    return 2;
  }
  // On the programs' desktop itself, so that their windows are found there.
  if (!g_desktop.empty()) {
    HDESK desktop = CreateDesktopW(g_desktop.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) {
      fwprintf(stderr, L"%ls: no desktop %ls\n", argv[1], g_desktop.c_str());
      return 1;
    }
  }
  int runs = std::max(1, std::min(1000, _wtoi(argv[2])));
  std::vector<double> measured, baseline, measuredPeak, baselinePeak;
  Start(argv[3], argv[4], untilWindow, check);  // warm the loader's caches for both
  Start(argv[5], L"", untilWindow, kNoCheck);
  for (int i = 0; i < runs; ++i) {
    Run m = Start(argv[3], argv[4], untilWindow, check);
    Run b = Start(argv[5], L"", untilWindow, kNoCheck);
    measured.push_back(m.seconds);
    baseline.push_back(b.seconds);
    measuredPeak.push_back(m.peakBytes);
    baselinePeak.push_back(b.peakBytes);
  }
  auto failed = [](const std::vector<double>& v) {
    return std::count_if(v.begin(), v.end(), [](double s) { return s <= 0; }) != 0;
  };
  if (failed(measured) || failed(baseline)) {
    fwprintf(stderr, L"%ls: a run did not %ls\n", argv[1],
             check == kPanel  ? L"change the panel level"
             : check == kRows ? L"show its window with the rows filled"
             : untilWindow    ? L"show a window that answers"
                              : L"start");
    return 1;
  }
  double m = Median(measured), b = Median(baseline);
  // The times themselves, for a person reading the run; the figure is the ratio.
  fwprintf(stderr, L"%ls: median %.2f ms against %.2f ms\n", argv[1], m * 1000, b * 1000);
  wprintf(L"%ls: %.2f\n", argv[1], m / b);
  if (memoryName.empty()) return 0;
  if (failed(measuredPeak) || failed(baselinePeak)) {
    fwprintf(stderr, L"%ls: no memory figures for a run\n", memoryName.c_str());
    return 1;
  }
  double mp = Median(measuredPeak), bp = Median(baselinePeak);
  fwprintf(stderr, L"%ls: median %.1f MB against %.1f MB\n", memoryName.c_str(), mp / 1048576,
           bp / 1048576);
  wprintf(L"%ls: %.2f\n", memoryName.c_str(), mp / bp);
  return 0;
}
