// A program on the handheld's screen that shows one window of one colour and
// writes what reaches it to a log, one line each:
//   down X Y / move X Y BUTTONS / up X Y   stylus, at client coordinates
//   key VK / keyup VK                      keys to its window
//   hook-down VK TICK / hook-up VK TICK    its low-level keyboard hook
//
//   screen_probe LOG X Y WIDTH HEIGHT 0xBBGGRR [busy]
//
// A busy probe leaves itself work after each stylus or key message: a few
// posted messages of 20 ms each, which its thread takes before any input
// that waits behind them.
//
// The window's class is "HandheldProbe"; it ends on WM_CLOSE.
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

namespace {

FILE* g_log = nullptr;
COLORREF g_colour = 0;
bool g_busy = false;
const UINT kWork = WM_APP + 1;
const int kWorkItems = 5;
const DWORD kWorkMs = 20;

void LeaveWork(HWND window) {
  for (int i = 0; g_busy && i < kWorkItems; ++i) PostMessageW(window, kWork, 0, 0);
}

void Log(const char* what, long a, long b = -1, long c = -1) {
  if (!g_log) return;
  if (c >= 0) fprintf(g_log, "%s %ld %ld %ld\n", what, a, b, c);
  else if (b >= 0) fprintf(g_log, "%s %ld %ld\n", what, a, b);
  else fprintf(g_log, "%s %ld\n", what, a);
  fflush(g_log);
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  long x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_LBUTTONDOWN: Log("down", x, y); LeaveWork(window); return 0;
    case WM_MOUSEMOVE:
      Log("move", x, y, static_cast<long>(wParam & MK_LBUTTON));
      LeaveWork(window);
      return 0;
    case WM_LBUTTONUP: Log("up", x, y); LeaveWork(window); return 0;
    case WM_KEYDOWN: Log("key", static_cast<long>(wParam)); LeaveWork(window); return 0;
    case WM_KEYUP: Log("keyup", static_cast<long>(wParam)); LeaveWork(window); return 0;
    case kWork: Sleep(kWorkMs); return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      HBRUSH brush = CreateSolidBrush(g_colour);
      FillRect(dc, &ps.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    bool up = wParam == WM_KEYUP || wParam == WM_SYSKEYUP;
    Log(up ? "hook-up" : "hook-down", static_cast<long>(key->vkCode),
        static_cast<long>(GetTickCount() & 0x7FFFFFFF));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  if (__argc != 7 && !(__argc == 8 && !wcscmp(__wargv[7], L"busy"))) return 2;
  g_busy = __argc == 8;
  g_log = _wfopen(__wargv[1], L"w");
  int v[4];
  for (int i = 0; i < 4; ++i) v[i] = _wtoi(__wargv[2 + i]);
  g_colour = static_cast<COLORREF>(wcstoul(__wargv[6], nullptr, 16));
  WNDCLASSW wc = {};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.lpszClassName = L"HandheldProbe";
  if (!RegisterClassW(&wc)) return 1;
  HWND window = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"Probe", WS_POPUP, v[0], v[1],
                                v[2], v[3], nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyHook, instance, 0);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  UpdateWindow(window);
  Log("ready", hook ? 1 : 0);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (hook) UnhookWindowsHookEx(hook);
  if (g_log) fclose(g_log);
  return 0;
}
