// Times two programs on the handheld, started alternately, and prints the
// ratio of their median times: "NAME: R".
//   launch_bench NAME RUNS PROGRAM_A ARGS_A PROGRAM_B
//     wall time from the start until the program has ended;
//   launch_bench --window NAME RUNS PROGRAM_A ARGS_A PROGRAM_B
//     time from the start until the program shows a window; each program
//     is then closed and waited for, outside the time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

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

// Polls until the process shows a top-level window or ends; the window, or 0.
HWND WaitForWindow(const PROCESS_INFORMATION& pi, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    Search s = {pi.dwProcessId, nullptr};
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&s));
    if (s.found) return s.found;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) return nullptr;
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(1);
  }
}

double Seconds(const std::wstring& program, const std::wstring& args, bool untilWindow) {
  std::wstring line = L"\"" + program + L"\" " + args;
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(0);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  LARGE_INTEGER f, a, b;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&a);
  if (!CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &si, &pi))
    return -1;
  HWND shown = nullptr;
  if (untilWindow) {
    shown = WaitForWindow(pi, 60000);
  } else {
    WaitForSingleObject(pi.hProcess, 60000);
  }
  QueryPerformanceCounter(&b);
  if (untilWindow) {
    if (shown) PostMessageW(shown, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  if (untilWindow && !shown) return -1;
  return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  bool untilWindow = argc > 1 && std::wstring(argv[1]) == L"--window";
  if (untilWindow) {
    --argc;
    ++argv;
  }
  if (argc != 6) {
    fwprintf(stderr, L"usage: launch_bench [--window] NAME RUNS PROGRAM ARGS BASELINE\n");
    return 2;
  }
  int runs = std::max(1, std::min(1000, _wtoi(argv[2])));
  std::vector<double> measured, baseline;
  Seconds(argv[3], argv[4], untilWindow);  // warm the loader's caches for both
  Seconds(argv[5], L"", untilWindow);
  for (int i = 0; i < runs; ++i) {
    measured.push_back(Seconds(argv[3], argv[4], untilWindow));
    baseline.push_back(Seconds(argv[5], L"", untilWindow));
  }
  if (std::count_if(measured.begin(), measured.end(), [](double s) { return s <= 0; }) ||
      std::count_if(baseline.begin(), baseline.end(), [](double s) { return s <= 0; })) {
    fwprintf(stderr, L"%ls: a run did not %ls\n", argv[1], untilWindow ? L"show a window" : L"start");
    return 1;
  }
  double m = Median(measured), b = Median(baseline);
  // The times themselves, for a person reading the run; the figure is the ratio.
  fwprintf(stderr, L"%ls: median %.2f ms against %.2f ms\n", argv[1], m * 1000, b * 1000);
  wprintf(L"%ls: %.2f\n", argv[1], m / b);
  return 0;
}
