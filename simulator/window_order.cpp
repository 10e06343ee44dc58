#include "window_order.h"

namespace window_order {

namespace {

const int kMaxWindows = 512;

// A visible, enabled top-level window that takes the activation: no tool or
// no-activate window of the shell (taskbar, input panel, menu bars).
bool CanComeInFront(HWND window) {
  if (!IsWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
  LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
  return !(ex & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) && !GetWindow(window, GW_OWNER);
}

}  // namespace

void Stack::Note() {
  count_ = 0;
  HWND window = GetTopWindow(nullptr);
  for (int i = 0; window && i < kMaxWindows && count_ < kMax; ++i, window = GetWindow(window, GW_HWNDNEXT))
    if (CanComeInFront(window)) windows_[count_++] = window;
}

HWND Stack::OnTop(HWND front) const {
  for (int i = 0; i < count_; ++i) {
    if (windows_[i] == front) return nullptr;
    if (CanComeInFront(windows_[i])) return windows_[i];
  }
  return nullptr;
}

}  // namespace window_order
