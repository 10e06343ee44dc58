// Times two programs on the handheld, started alternately, and prints the
// ratio of their median wall times: "NAME: R".
//   launch_bench NAME RUNS PROGRAM_A ARGS_A PROGRAM_B
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Seconds(const std::wstring& program, const std::wstring& args) {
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
  WaitForSingleObject(pi.hProcess, 60000);
  QueryPerformanceCounter(&b);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 6) {
    fwprintf(stderr, L"usage: launch_bench NAME RUNS PROGRAM ARGS BASELINE\n");
    return 2;
  }
  int runs = std::max(1, std::min(1000, _wtoi(argv[2])));
  std::vector<double> measured, baseline;
  Seconds(argv[3], argv[4]);  // warm the loader's caches for both
  Seconds(argv[5], L"");
  for (int i = 0; i < runs; ++i) {
    measured.push_back(Seconds(argv[3], argv[4]));
    baseline.push_back(Seconds(argv[5], L""));
  }
  double m = Median(measured), b = Median(baseline);
  if (m <= 0 || b <= 0) return 1;
  // The times themselves, for a person reading the run; the figure is the ratio.
  fwprintf(stderr, L"%ls: median %.2f ms against %.2f ms\n", argv[1], m * 1000, b * 1000);
  wprintf(L"%ls: %.2f\n", argv[1], m / b);
  return 0;
}
