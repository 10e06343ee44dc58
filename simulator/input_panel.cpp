#include "input_panel.h"

#include "hw_state.h"
#include "input_panel_keys.h"
#include "platform/shell.h"
#include "platform/shell_bars.h"
#include "screen_input.h"
#include "window_object.h"
#include "window_order.h"

namespace input_panel {

namespace {

const UINT_PTR kRaiseTimer = 1;
const UINT kRaiseMs = 100;
const UINT kNoticeWaitMs = 1000;  // per window: a hung program holds nobody up

class Panel {
 public:
  HWND Create(HINSTANCE instance);
  void Set(bool up, bool store);
  bool Up() const { return up_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Raise();
  void Notify();
  void OnPaint();
  void OnStylusDown(LPARAM lParam);
  void OnStylusUp(LPARAM lParam);

  HWND window_ = nullptr;
  int width_ = 0, height_ = 0;
  bool up_ = false;
  int pressed_ = -1;
  LRESULT notices_ = 0;
  HFONT font_ = nullptr;
};

Panel g_panel;

bool StateSaysUp() {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  return s.sip != 0;
}

void StoreUp(bool up) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  s.sip = up ? 1 : 0;
  hw::Save(s);
}

LRESULT CALLBACK Panel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return window_object::Dispatch(window, message, wParam, lParam, &Panel::window_,
                                 &Panel::HandleMessage);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // keys go to the window that has the focus
    case kFollowState:
      Set(StateSaysUp(), false);
      return 0;
    case kNoticeCount:
      return notices_;
    case WM_TIMER:
      if (wParam == kRaiseTimer) Raise();
      return 0;
    case WM_LBUTTONDOWN:
      OnStylusDown(lParam);
      return 0;
    case WM_LBUTTONUP:
      OnStylusUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != window_ && pressed_ >= 0) {
        pressed_ = -1;
        InvalidateRect(window_, nullptr, FALSE);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kRaiseTimer);
      RemovePropW(window_, shell_meeting::kSipShownProperty);
      if (font_) DeleteObject(font_);
      font_ = nullptr;
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// Up or down; the top-level windows hear of every change, after the panel
// shows its new state, so what they ask then is the new answer.
void Panel::Set(bool up, bool store) {
  if (store) StoreUp(up);
  if (up == up_) return;
  up_ = up;
  if (up) {
    SetPropW(window_, shell_meeting::kSipShownProperty, reinterpret_cast<HANDLE>(1));
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else {
    RemovePropW(window_, shell_meeting::kSipShownProperty);
    ShowWindow(window_, SW_HIDE);
  }
  Notify();
}

// The notices go out from a thread of their own, one broadcast per change
// in order: a program slow to answer must not hold up the shell's input.
struct Notifier {
  HANDLE wake = nullptr;
  HDESK desktop = nullptr;  // the shell's: a new thread may start on another
  volatile LONG pending = 0;
};
Notifier g_notifier;

DWORD WINAPI NotifyWindows(LPVOID) {
  // A broadcast reaches the windows of the sending thread's desktop. Wine
  // starts a thread of a shell launched onto an existing desktop on the
  // process's first one, so this thread joins the shell's own.
  if (g_notifier.desktop) SetThreadDesktop(g_notifier.desktop);
  for (;;) {
    WaitForSingleObject(g_notifier.wake, INFINITE);
    for (LONG n = InterlockedExchange(&g_notifier.pending, 0); n > 0; --n) {
      DWORD_PTR ignored;
      SendMessageTimeoutW(HWND_BROADCAST, WM_WININICHANGE, SPI_SETSIPINFO, 0,
                          SMTO_NORMAL | SMTO_ABORTIFHUNG, kNoticeWaitMs, &ignored);
    }
  }
}

void Panel::Notify() {
  ++notices_;
  if (!g_notifier.wake) {
    g_notifier.wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    g_notifier.desktop = GetThreadDesktop(GetCurrentThreadId());
    HANDLE thread = g_notifier.wake ? CreateThread(nullptr, 0, NotifyWindows, nullptr, 0, nullptr) : nullptr;
    if (thread) CloseHandle(thread);
  }
  InterlockedIncrement(&g_notifier.pending);
  SetEvent(g_notifier.wake);
}

// Like the taskbar: back on top of a program's window that lies over it,
// topmost ones included. Moved up, never hidden on the way: a panel that is
// up is never seen down, nor lets a tap through to the window under it.
void Panel::Raise() {
  if (!up_ || window_order::AboveOthers(window_)) return;
  SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Panel::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  HDC memory = dc ? CreateCompatibleDC(dc) : nullptr;
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, width_, height_) : nullptr;
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    Paint(memory, width_, height_, pressed_, font_);
    BitBlt(dc, 0, 0, width_, height_, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(window_, &ps);
}

void Panel::OnStylusDown(LPARAM lParam) {
  pressed_ = KeyIndexAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), width_,
                        height_);
  if (pressed_ < 0) return;
  SetCapture(window_);
  InvalidateRect(window_, nullptr, FALSE);
}

// A key types on the lift of the stylus over the key it went down on.
void Panel::OnStylusUp(LPARAM lParam) {
  int pressed = pressed_;
  pressed_ = -1;
  if (GetCapture() == window_) ReleaseCapture();
  if (pressed < 0) return;
  InvalidateRect(window_, nullptr, FALSE);
  int at = KeyIndexAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), width_,
                      height_);
  Key key;
  if (at != pressed || !KeyAt(at, width_, height_, &key)) return;
  wchar_t text[2] = {key.kind == kEnterKey ? L'\n' : key.kind == kBackKey ? L'\b' : key.ch, 0};
  screen_input::Type(text, false);
}

HWND Panel::Create(HINSTANCE instance) {
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  shell_bars::Box area = shell_bars::SipArea(screenWidth, screenHeight);
  width_ = area.right - area.left;
  height_ = area.bottom - area.top;
  font_ = CreateFontW(-(height_ / 4 * 60 / 100), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                      L"Tahoma");
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = shell_meeting::kSipClass;
  if (!RegisterClassW(&wc)) return nullptr;
  // Owned by no window, as the taskbar: the display lifts an owner with its
  // owned windows, and the panel restacks itself on every foreground change.
  if (!CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, shell_meeting::kSipClass, L"", WS_POPUP,
                       area.left, area.top, width_, height_, nullptr, nullptr, instance, this))
    return nullptr;
  SetTimer(window_, kRaiseTimer, kRaiseMs, nullptr);
  Set(StateSaysUp(), false);
  return window_;
}

}  // namespace

HWND Create(HINSTANCE instance) { return g_panel.Create(instance); }

void Toggle() { g_panel.Set(!g_panel.Up(), true); }

}  // namespace input_panel
