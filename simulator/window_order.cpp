#include "window_order.h"

#include <wchar.h>

namespace window_order {

namespace {

const int kMaxWindows = 512;

// A visible top-level window of a program, owned by none: no tool or
// no-activate window of the shell (taskbar, input panel, menu bars), no
// dialog (it goes with its owner).
bool Listed(HWND window) {
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
  return !(ex & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) && !GetWindow(window, GW_OWNER);
}

// A menu, a drop-down list or a tip a program opens: it lies over the bars
// until it closes, as on a device.
bool Passing(HWND window) {
  wchar_t name[8] = L"";
  GetClassNameW(window, name, 8);
  return !wcscmp(name, L"#32768") || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

// Noted while a dialog held it disabled, it may take the activation now.
bool CanComeInFront(HWND window) { return Listed(window) && IsWindowEnabled(window); }

}  // namespace

bool AboveOthers(HWND window) {
  DWORD self = GetCurrentProcessId();
  HWND above = GetTopWindow(nullptr);
  for (int i = 0; above && above != window && i < kMaxWindows; ++i, above = GetWindow(above, GW_HWNDNEXT)) {
    DWORD process = 0;
    if (IsWindowVisible(above) && !Passing(above) && GetWindowThreadProcessId(above, &process) &&
        process != self)
      return false;
  }
  return true;
}

void Stack::Note() {
  count_ = 0;
  HWND window = GetTopWindow(nullptr);
  for (int i = 0; window && i < kMaxWindows && count_ < kMax; ++i, window = GetWindow(window, GW_HWNDNEXT))
    if (Listed(window)) windows_[count_++] = window;
}

HWND Stack::OnTop(HWND front) const {
  // The window the display chose, or the owner of the dialog it chose. A
  // window that was not there at the last look (a program just started) is
  // the new front, whatever lay on top before.
  HWND root = GetAncestor(front, GA_ROOTOWNER);
  HWND top = nullptr;
  for (int i = 0; i < count_; ++i) {
    if (windows_[i] == front || windows_[i] == root) return top;
    if (!top && CanComeInFront(windows_[i])) top = windows_[i];
  }
  return nullptr;
}

namespace {

// Whether `lower` lies under `upper` in the window order now.
bool Under(HWND lower, HWND upper) {
  HWND window = GetWindow(upper, GW_HWNDNEXT);
  for (int i = 0; window && i < kMaxWindows; ++i, window = GetWindow(window, GW_HWNDNEXT))
    if (window == lower) return true;
  return false;
}

}  // namespace

HWND Stack::RisenOver(HWND window) const {
  int at = 0;
  while (at < count_ && windows_[at] != window) ++at;
  if (at == count_) return nullptr;
  for (int i = at - 1; i >= 0; --i)
    if (Listed(windows_[i]) && Under(windows_[i], window)) return windows_[i];
  return nullptr;
}

}  // namespace window_order
