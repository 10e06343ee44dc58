// Times the installed Lumora item the way the Today screen drives it, on a
// 480x640 handheld desktop of its own, and prints:
//   today-repaint-vs-bitblt: R   a full repaint of the item (watermark from
//                                the shell, skin drawn, copy to the window)
//                                against a plain copy of the same area
//   refresh-query-us: N          one refresh query that changes nothing
// Repaints and copies are timed alternately in batches; the figures are
// medians. Run without arguments; it starts itself inside the desktop.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulator/today_item_record.h"
#include "simulator/today_layout.h"
#include "simulator/today_windows.h"

namespace {

const wchar_t kPlugin[] = L"C:\\Program Files\\Orvane\\Lumora\\Lumora.dll";
const wchar_t kDesktop[] = L"LumoraBench,480x640";
const int kSamples = 31, kPaintsPerSample = 10, kQueriesPerSample = 50;

HDC g_background;  // the shell's whole-screen background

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

  HDC window = GetDC(item);
  HDC source = CreateCompatibleDC(window);
  HBITMAP copy = CreateCompatibleBitmap(window, width, itemHeight);
  HGDIOBJ old = SelectObject(source, copy);
  BitBlt(source, 0, 0, width, itemHeight, g_background, 0, 60, SRCCOPY);
  std::vector<double> repaints, copies, queries;
  int changed = 0;
  for (int s = 0; s < kSamples; ++s) {
    double a = Now();
    for (int i = 0; i < kPaintsPerSample; ++i)
      RedrawWindow(item, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    GdiFlush();
    double b = Now();
    for (int i = 0; i < kPaintsPerSample; ++i)
      BitBlt(window, 0, 0, width, itemHeight, source, 0, 0, SRCCOPY);
    GdiFlush();
    double c = Now();
    for (int i = 0; i < kQueriesPerSample; ++i)
      changed += static_cast<int>(
          SendMessageW(item, WM_USER + 243, reinterpret_cast<WPARAM>(&record), 0) != 0);
    double d = Now();
    repaints.push_back(b - a);
    copies.push_back(c - b);
    queries.push_back((d - c) / kQueriesPerSample);
    Pump();
  }
  SelectObject(source, old);
  DeleteObject(copy);
  DeleteDC(source);
  ReleaseDC(item, window);
  DestroyWindow(item);
  DestroyWindow(shell);
  FreeLibrary(dll);
  CloseHandle(ready);
  FILE* f = _wfopen(resultFile, L"w");
  if (!f) return 6;
  fprintf(f, "today-repaint-vs-bitblt: %.1f\n", Median(repaints) / Median(copies));
  fprintf(f, "refresh-query-us: %.0f\n", Median(queries) * 1e6);
  fprintf(stderr, "today: repaint %.0f us, copy %.0f us, %dx%d item; %d queries changed something\n",
          Median(repaints) / kPaintsPerSample * 1e6, Median(copies) / kPaintsPerSample * 1e6,
          width, itemHeight, changed);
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
    if (!strstr(text, "refresh-query-us")) continue;
    fputs(text, stdout);
    DeleteFileW(result.c_str());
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
