#include "taskbar.h"

#include <string.h>

#include "input_panel.h"
#include "platform/shell.h"
#include "menu_bars.h"
#include "window_order.h"
#include "taskbar_window.h"
#include "today_layout.h"
#include "today_screen_window.h"
#include "today_shell.h"
#include "window_object.h"

namespace taskbar {

namespace {

const UINT_PTR kFollowTimer = 1;
const UINT kFollowMs = 100;
const int kUndecidedRounds = 10;  // rounds of kFollowMs

class TaskBar {
 public:
  HWND Create(HINSTANCE instance, HWND today);
  static void OnTodayRepainted();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void CALLBACK OnForeground(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  bool NoneInFront(HWND foreground) const;
  HWND Followed();
  void Follow();
  bool NoteOrder(HWND followed);
  HWND FrontAfterClose(HWND chosen);
  void KeepTodayInPlace(HWND followed);
  void Show(bool shown);
  LRESULT State() const;
  void OnPaint();
  void OnStylusDown(LPARAM lParam);
  void OnStylusUp(LPARAM lParam);
  void BringToday();
  LRESULT OnCopyData(const COPYDATASTRUCT* data);
  void OnDestroy();

  static TaskBar* instance_;
  HWND window_ = nullptr;
  HWND today_ = nullptr;
  HWINEVENTHOOK foregroundHook_ = nullptr;
  HWND followed_ = nullptr;
  bool followedOwned_ = false;
  int undecidedRounds_ = 0;
  UINT notice_ = 0;
  int width_ = 0, height_ = 0;
  bool shown_ = false;
  Part pressed_ = kNoPart;
  View view_ = {};
  window_order::Stack order_;
};

TaskBar* TaskBar::instance_ = nullptr;

// The foreground changed: the bar and the menu bars follow at once, not at
// the next round.
void CALLBACK TaskBar::OnForeground(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
  if (instance_ && instance_->window_) instance_->Follow();
}

LRESULT CALLBACK TaskBar::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return window_object::Dispatch(window, message, wParam, lParam, &TaskBar::window_,
                                 &TaskBar::HandleMessage);
}

LRESULT TaskBar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == notice_ && notice_) {
    Follow();
    return 0;
  }
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // a tap on the bar leaves the foreground window where it is
    case WM_TIMER:
      if (wParam == kFollowTimer) Follow();
      return 0;
    case kQueryState:
      Follow();
      return State();
    case WM_LBUTTONDOWN:
      OnStylusDown(lParam);
      return 0;
    case WM_LBUTTONUP:
      OnStylusUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != window_) pressed_ = kNoPart;
      return 0;
    case WM_COPYDATA:
      return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// No program's window in front: none, the bar itself, or the display's own
// desktop window (the display's pick for a moment as a dialog ends).
bool TaskBar::NoneInFront(HWND foreground) const {
  return !foreground || foreground == window_ || foreground == GetDesktopWindow();
}

// The window the bar speaks for: the foreground window, or the last one
// while the foreground is none of the screen's.
HWND TaskBar::Followed() {
  HWND foreground = GetForegroundWindow();
  if (!NoneInFront(foreground) && IsWindow(foreground)) return foreground;
  if (followed_ && IsWindow(followed_)) return followed_;
  return today_;
}

void TaskBar::Follow() {
  HWND followed = Followed();
  // A dialog that closes hands the front back to its owner, as the display
  // does; only a program's own window closing leaves the choice open. Until
  // the display has made its choice (no window in front for a moment) the
  // shell waits a few rounds: a choice made after its own would win. A
  // window that is hidden counts as closing: a modal sheet's end hides it at
  // once and destroys it only later, and the display's choice falls between.
  bool gone = followed_ && (!IsWindow(followed_) || !IsWindowVisible(followed_));
  if (followed != followed_ && gone && !followedOwned_) {
    HWND foreground = GetForegroundWindow();
    if (NoneInFront(foreground) && undecidedRounds_ < kUndecidedRounds) {
      ++undecidedRounds_;
      return;
    }
    followed = FrontAfterClose(followed);
  }
  undecidedRounds_ = 0;
  KeepTodayInPlace(followed);
  // A window going away: a dialog's end hides it first.
  bool leaving = followed && !NoteOrder(followed);
  // Kept while it goes: a dialog owns nothing while it is destroyed, and its
  // end would pass for a program's window closing.
  if (followed != followed_ || !leaving)
    followedOwned_ = followed && GetWindow(followed, GW_OWNER) != nullptr;
  View next = view_;
  next.title[0] = 0;
  if (followed) GetWindowTextW(followed, next.title, kTitleWidth);
  next.title[kTitleWidth - 1] = 0;
  UINT_PTR hidden = followed ? reinterpret_cast<UINT_PTR>(GetPropW(followed, shell_meeting::kFullScreenProperty)) : 0;
  next.start = !(hidden & SHFS_HIDESTARTICON);
  next.sip = !(hidden & SHFS_HIDESIPBUTTON);
  // A window held disabled under a modal dialog takes no "ok", as on a device.
  next.done = followed && GetPropW(followed, shell_meeting::kDoneButtonProperty) != nullptr &&
              IsWindowEnabled(followed);
  if (!next.done) next.donePressed = false;
  followed_ = followed;
  // A window going away leaves the bars where they are until the display
  // has chosen the next front: put away, its program's bar would bare the
  // window under it to a tap meant for the bar.
  if (!leaving) menu_bars::Follow(followed);
  bool changed = wcscmp(next.title, view_.title) || next.start != view_.start ||
                 next.sip != view_.sip || next.done != view_.done;
  if (changed) {
    next.parts = Layout(width_, height_, next.start, next.sip, next.done);
    view_ = next;
    SetWindowTextW(window_, view_.title);  // peers read what the bar shows
    InvalidateRect(window_, nullptr, FALSE);
  }
  bool shown = !(hidden & SHFS_HIDETASKBAR);
  if (shown != shown_ || (shown && !window_order::AboveOthers(window_))) Show(shown);
}

// Other programs go on while the bar looks: a look during which the window
// it follows went away may already hold the display's choice (the Today
// screen raised over the window that lay on top), so the last look stands.
// Whether the followed window was still up after the look.
bool TaskBar::NoteOrder(HWND followed) {
  window_order::Stack now;
  now.Note();
  if (!followed || !IsWindowVisible(followed)) return false;
  order_ = now;
  return true;
}

// The window in front closed: the one lying on top of the others comes in
// front, as on a device, when the display chose another.
HWND TaskBar::FrontAfterClose(HWND chosen) {
  HWND top = order_.OnTop(chosen);
  if (!top) return chosen;
  SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(top);
  return top;
}

// The Today screen stays where it lay while a program is in front: the
// display lifts it over the programs when it bares it for a moment (a
// program's bar or window hidden over it), and a tap meant for the program
// would land on it.
void TaskBar::KeepTodayInPlace(HWND followed) {
  if (followed == today_) return;
  HWND above = order_.RisenOver(today_);
  if (above) SetWindowPos(today_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Between the bar's looks at the screen: only the Today screen's place,
// against the order noted at the last look.
void TaskBar::OnTodayRepainted() {
  TaskBar* bar = instance_;
  if (!bar || !bar->window_ || GetForegroundWindow() == bar->today_) return;
  bar->KeepTodayInPlace(bar->followed_);
}

// Back on top of every window, topmost ones included, whenever it shows or
// a program's window lies over it. Moved up, never hidden on the way, as on
// a device: a bar that is up is never seen down, nor lets a tap through to
// the window under it.
void TaskBar::Show(bool shown) {
  shown_ = shown;
  if (!shown) {
    ShowWindow(window_, SW_HIDE);
    return;
  }
  SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT TaskBar::State() const {
  LRESULT state = 0;
  if (shown_ && IsWindowVisible(window_)) state |= kShown;
  if (view_.start) state |= kStartShown;
  if (view_.sip) state |= kSipShown;
  if (view_.done) state |= kDoneShown;
  return state;
}

void TaskBar::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  HDC memory = dc ? CreateCompatibleDC(dc) : nullptr;
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, width_, height_) : nullptr;
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    Paint(memory, width_, height_, view_);
    BitBlt(dc, 0, 0, width_, height_, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(window_, &ps);
}

void TaskBar::OnStylusDown(LPARAM lParam) {
  pressed_ = PartAt(view_.parts, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (pressed_ == kDonePart && !view_.done) pressed_ = kNoPart;
  if (pressed_ == kNoPart) return;
  SetCapture(window_);
  if (pressed_ == kDonePart) {
    view_.donePressed = true;
    InvalidateRect(window_, nullptr, FALSE);
  }
}

// A part acts on the lift of the stylus over the part it went down on: "ok"
// sends the foreground dialog IDOK, the start icon brings the Today screen,
// the input-panel button puts the panel up or down.
void TaskBar::OnStylusUp(LPARAM lParam) {
  Part pressed = pressed_;
  pressed_ = kNoPart;
  if (GetCapture() == window_) ReleaseCapture();
  if (view_.donePressed) {
    view_.donePressed = false;
    InvalidateRect(window_, nullptr, FALSE);
  }
  Part at = PartAt(view_.parts, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (pressed == kNoPart || at != pressed) return;
  if (pressed == kDonePart && view_.done && followed_ && IsWindowEnabled(followed_))
    PostMessageW(followed_, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  if (pressed == kStartPart) BringToday();
  if (pressed == kSipPart && view_.sip) input_panel::Toggle();
}

// The Today screen over every program, in front: activating it alone
// leaves it under the programs' windows here.
void TaskBar::BringToday() {
  SetWindowPos(today_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetForegroundWindow(today_);
}

// A grab request as the Today screen takes one, for the bar itself.
LRESULT TaskBar::OnCopyData(const COPYDATASTRUCT* data) {
  if (!data || data->dwData != today::kGrabData || data->cbData != sizeof(today::GrabRequest) ||
      !data->lpData)
    return 0;
  today::GrabRequest request;
  memcpy(&request, data->lpData, sizeof(request));
  request.path[MAX_PATH - 1] = 0;
  UpdateWindow(window_);
  return today::GrabWindow(window_, request.path) ? 1 : 0;
}

void TaskBar::OnDestroy() {
  KillTimer(window_, kFollowTimer);
  if (foregroundHook_) UnhookWinEvent(foregroundHook_);
  foregroundHook_ = nullptr;
  if (view_.titleFont) DeleteObject(view_.titleFont);
  if (view_.buttonFont) DeleteObject(view_.buttonFont);
  view_.titleFont = view_.buttonFont = nullptr;
}

HWND TaskBar::Create(HINSTANCE instance, HWND today) {
  today_ = today;
  width_ = GetSystemMetrics(SM_CXSCREEN);
  height_ = today::TitleHeight(width_);  // it covers the Today screen's title strip
  notice_ = RegisterWindowMessageW(shell_meeting::kNoticeMessage);
  view_.start = view_.sip = true;
  view_.parts = Layout(width_, height_, true, true, false);
  view_.titleFont = CreateFontW(-(height_ * 54 / 100), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0,
                                0, 0, 0, L"Tahoma");
  view_.buttonFont = CreateFontW(-(height_ * 46 / 100), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET,
                                 0, 0, 0, 0, L"Tahoma");
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = shell_meeting::kTaskBarClass;
  if (!RegisterClassW(&wc)) return nullptr;
  // Owned by no window: the display lifts an owner with its owned windows,
  // and the bar shows itself again on every foreground change, which carried
  // the Today screen over the programs and under a tap on their menu bars.
  if (!CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, shell_meeting::kTaskBarClass, L"", WS_POPUP, 0,
                       0, width_, height_, nullptr, nullptr, instance, this))
    return nullptr;
  instance_ = this;
  Follow();
  Show(true);
  SetTimer(window_, kFollowTimer, kFollowMs, nullptr);
  foregroundHook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                    OnForeground, 0, 0, WINEVENT_OUTOFCONTEXT);
  return window_;
}

}  // namespace

HWND Create(HINSTANCE instance, HWND today) {
  static TaskBar bar;
  return bar.Create(instance, today);
}

void TodayRepainted() { TaskBar::OnTodayRepainted(); }

}  // namespace taskbar
