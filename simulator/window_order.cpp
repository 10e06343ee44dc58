#include "window_order.h"

namespace window_order {

namespace {

const int kMaxWindows = 512;

// A visible top-level window a person can bring in front: no tool or
// no-activate window of the shell (taskbar, input panel, menu bars). A
// disabled one counts: it is the owner of a modal dialog, and comes back in
// front when that closes.
bool InStack(HWND window) {
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
  return !(ex & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) && !GetWindow(window, GW_OWNER);
}

bool CanComeInFront(HWND window) { return InStack(window) && IsWindowEnabled(window); }

}  // namespace

void Stack::Note() {
  count_ = 0;
  HWND window = GetTopWindow(nullptr);
  for (int i = 0; window && i < kMaxWindows && count_ < kMax; ++i, window = GetWindow(window, GW_HWNDNEXT))
    if (InStack(window)) windows_[count_++] = window;
}

HWND Stack::OnTop(HWND front) const {
  for (int i = 0; i < count_; ++i) {
    if (windows_[i] == front) return nullptr;
    if (CanComeInFront(windows_[i])) return windows_[i];
  }
  return nullptr;
}

}  // namespace window_order
