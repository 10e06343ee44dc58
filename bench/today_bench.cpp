// Times the installed Lumora item the way the Today screen drives it, on a
// 480x640 handheld desktop of its own, and prints:
//   today-repaint-vs-paint-cycle: R  a repaint of the item (the watermark
//                                    asked of the shell, the picture, the
//                                    copy to the window) against a window
//                                    of the same size whose paint is
//                                    BeginPaint, one copy of a kept bitmap
//                                    and EndPaint
//   refresh-query-vs-level-read: R   one refresh query that changes nothing
//                                    against the level read it makes (the
//                                    engine's, on the same profile)
// Each pair is timed alternately in batches; the figures are ratios of
// medians, printed with both medians. The item's picture after the timed
// repaints must be the one it draws after a settings reload, which draws
// it anew, and not the bare watermark. Run without arguments; it starts
// itself inside the desktop.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device_profile.h"
#include "simulator/today_item_record.h"
#include "simulator/today_layout.h"
#include "simulator/today_windows.h"

namespace {

const wchar_t kPlugin[] = L"C:\\Program Files\\Orvane\\Lumora\\Lumora.dll";
const wchar_t kDesktop[] = L"LumoraBench,480x640";
const int kSamples = 31, kPaintsPerSample = 10, kQueriesPerSample = 50;

HDC g_background;  // the shell's whole-screen background
HDC g_kept;        // the paint-cycle window's kept bitmap

double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Pump() {
  MSG m;
  for (int i = 0; i < 1000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

// The shell's side of the item: the watermark copied from its background
// (as the handheld's Today screen does) and the highlight colour.
LRESULT CALLBACK ShellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER + 100) return static_cast<LRESULT>(today::kHighlightColour);
  if (message == WM_USER + 101) {
    const auto* info = reinterpret_cast<const today::DrawWatermarkInfo*>(lParam);
    POINT origin = {0, 0};
    MapWindowPoints(info->hwnd, window, &origin, 1);
    const RECT& r = info->rc;
    BitBlt(info->hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, g_background,
           r.left + origin.x, r.top + origin.y, SRCCOPY);
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The yardstick: a window that only pays the paint cycle and one copy.
LRESULT CALLBACK PaintCycleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window, &ps);
    RECT r;
    GetClientRect(window, &r);
    BitBlt(screen, 0, 0, r.right, r.bottom, g_kept, 0, 0, SRCCOPY);
    EndPaint(window, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

// The window's pixels as the screen shows them.
std::vector<DWORD> Pixels(HWND window, int width, int height) {
  std::vector<DWORD> out;
  void* bits = nullptr;
  HBITMAP dib = today::CreateTopDownDib(width, height, &bits);
  if (!dib) return out;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const DWORD* p = static_cast<const DWORD*>(bits);
  out.assign(p, p + static_cast<size_t>(width) * height);
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  DeleteObject(dib);
  return out;
}

void Repaint(HWND window, int times) {
  for (int i = 0; i < times; ++i) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  GdiFlush();
}

bool PaintBackground(int width, int height) {
  void* bits = nullptr;
  HBITMAP dib = today::CreateTopDownDib(width, height, &bits);
  if (!dib) return false;
  g_background = CreateCompatibleDC(nullptr);
  SelectObject(g_background, dib);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned long c = today::WatermarkAt(x, y, height);
      pixels[y * width + x] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  return true;
}

int Measure(const wchar_t* resultFile) {
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  if (!PaintBackground(width, height)) return 3;
  // A shell that is up: its ready event exists and is set.
  HANDLE ready = CreateEventW(nullptr, TRUE, TRUE, L"SYSTEM/ShellAPIReady");
  SetEvent(ready);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ShellProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"LumoraBenchShell";
  RegisterClassW(&wc);
  HWND shell = CreateWindowExW(0, wc.lpszClassName, L"Today", WS_POPUP | WS_VISIBLE, 0, 0, width,
                               height, nullptr, nullptr, wc.hInstance, nullptr);
  HMODULE dll = LoadLibraryW(kPlugin);
  auto create = dll ? reinterpret_cast<HWND(WINAPI*)(void*, HWND)>(reinterpret_cast<void*>(
                          GetProcAddress(dll, MAKEINTRESOURCEA(240))))
                    : nullptr;
  static today::ItemRecord record = {};
  HWND item = create && shell ? create(&record, shell) : nullptr;
  if (!item) return 4;
  // The first queries size the item and take the level; later ones change
  // nothing.
  for (int i = 0; i < 3; ++i) SendMessageW(item, WM_USER + 243, reinterpret_cast<WPARAM>(&record), 0);
  int itemHeight = static_cast<int>(record.cyp);
  if (itemHeight <= 0 || itemHeight > height) return 5;
  SetWindowPos(item, nullptr, 0, 60, width, itemHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();

  // The paint-cycle window, beside the item, keeps a copy of the item's
  // picture.
  WNDCLASSW pc = {};
  pc.lpfnWndProc = PaintCycleProc;
  pc.hInstance = wc.hInstance;
  pc.lpszClassName = L"LumoraBenchPaintCycle";
  RegisterClassW(&pc);
  HWND cycle = CreateWindowExW(0, pc.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0,
                               60 + itemHeight + 10, width, itemHeight, shell, nullptr,
                               wc.hInstance, nullptr);
  if (!cycle) return 7;
  Repaint(item, 1);
  std::vector<DWORD> before = Pixels(item, width, itemHeight);
  HDC window = GetDC(item);
  g_kept = CreateCompatibleDC(window);
  HBITMAP keptBitmap = CreateCompatibleBitmap(window, width, itemHeight);
  HGDIOBJ oldKept = SelectObject(g_kept, keptBitmap);
  BitBlt(g_kept, 0, 0, width, itemHeight, window, 0, 0, SRCCOPY);
  ReleaseDC(item, window);
  Pump();

  // The level read the query makes, on the profile the item loaded.
  DeviceProfile profile;
  profile.Load();
  DWORD level = 0;
  std::vector<double> repaints, cycles, queries, reads;
  int changed = 0;
  for (int s = 0; s < kSamples; ++s) {
    double a = Now();
    Repaint(item, kPaintsPerSample);
    double b = Now();
    Repaint(cycle, kPaintsPerSample);
    double c = Now();
    for (int i = 0; i < kQueriesPerSample; ++i)
      changed += static_cast<int>(
          SendMessageW(item, WM_USER + 243, reinterpret_cast<WPARAM>(&record), 0) != 0);
    double d = Now();
    for (int i = 0; i < kQueriesPerSample; ++i) profile.GetLevel(&level);
    double e = Now();
    repaints.push_back(b - a);
    cycles.push_back(c - b);
    queries.push_back(d - c);
    reads.push_back(e - d);
    Pump();
  }
  // The work timed was done: the picture the item shows is the one it
  // draws anew after a settings reload, and more than the watermark.
  std::vector<DWORD> timed = Pixels(item, width, itemHeight);
  HANDLE changedEvent = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  if (changedEvent) SetEvent(changedEvent);
  SendMessageW(item, WM_USER + 243, reinterpret_cast<WPARAM>(&record), 0);
  if (changedEvent) CloseHandle(changedEvent);
  Repaint(item, 1);
  std::vector<DWORD> redrawn = Pixels(item, width, itemHeight);
  int drawn = 0;
  for (int y = 0; y < itemHeight && !timed.empty(); ++y)
    for (int x = 0; x < width; ++x) {
      unsigned long c = today::WatermarkAt(x, y + 60, height);
      DWORD bare = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
      drawn += (timed[static_cast<size_t>(y) * width + x] & 0xFFFFFF) != bare;
    }
  SelectObject(g_kept, oldKept);
  DeleteObject(keptBitmap);
  DeleteDC(g_kept);
  DestroyWindow(cycle);
  DestroyWindow(item);
  DestroyWindow(shell);
  FreeLibrary(dll);
  CloseHandle(ready);
  FILE* f = _wfopen(resultFile, L"w");
  if (!f) return 6;
  if (timed.empty() || timed != redrawn || timed != before || drawn == 0) {
    fprintf(f, "today_bench: the item did not draw its picture (%d pixels drawn, %s)\n", drawn,
            timed == redrawn ? "the same after a reload" : "another after a reload");
    fclose(f);
    return 8;
  }
  double r = Median(repaints) / kPaintsPerSample, p = Median(cycles) / kPaintsPerSample;
  double q = Median(queries) / kQueriesPerSample, l = Median(reads) / kQueriesPerSample;
  fprintf(f, "today-repaint-vs-paint-cycle: %.2f\n", r / p);
  fprintf(f, "refresh-query-vs-level-read: %.2f\n", q / l);
  fprintf(f, "done\n");
  fprintf(stderr, "today-repaint-vs-paint-cycle: median %.0f us against %.0f us (%dx%d item)\n",
          r * 1e6, p * 1e6, width, itemHeight);
  fprintf(stderr, "refresh-query-vs-level-read: median %.1f us against %.1f us; %d queries changed "
          "something\n", q * 1e6, l * 1e6, changed);
  fclose(f);
  return 0;
}

// Starts this program inside the handheld desktop and prints its figures.
int Outside(const wchar_t* self) {
  wchar_t temp[MAX_PATH], windows[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  GetWindowsDirectoryW(windows, MAX_PATH);
  std::wstring result = std::wstring(temp) + L"lumora_today_bench.txt";
  DeleteFileW(result.c_str());
  std::wstring program = std::wstring(windows) + L"\\explorer.exe";
  std::wstring line = L"explorer.exe /desktop=" + std::wstring(kDesktop) + L" \"" + self +
                      L"\" /inside \"" + result + L"\"";
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &si, &pi))
    return 2;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // Explorer may come back before the program ends; the file says when.
  for (int waited = 0; waited < 120000; waited += 100) {
    Sleep(100);
    FILE* f = _wfopen(result.c_str(), L"r");
    if (!f) continue;
    char text[256];
    size_t n = fread(text, 1, sizeof(text) - 1, f);
    fclose(f);
    text[n] = 0;
    bool failed = !strncmp(text, "today_bench:", 12) && strchr(text, '\n');
    if (!failed && !strstr(text, "done\n")) continue;
    DeleteFileW(result.c_str());
    if (!strstr(text, "done\n")) {
      fputs(text, stderr);
      return 1;
    }
    *strstr(text, "done\n") = 0;
    fputs(text, stdout);
    return 0;
  }
  fprintf(stderr, "today_bench: no figures from the desktop\n");
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && !wcscmp(argv[1], L"/inside")) return Measure(argv[2]);
  return Outside(argv[0]);
}
