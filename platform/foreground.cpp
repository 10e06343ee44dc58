#include "ce.h"

namespace ce {

BOOL SetForegroundWindow(HWND window) {
  ULONG_PTR bits = reinterpret_cast<ULONG_PTR>(window);
  if (!(bits & 0x01)) return ::SetForegroundWindow(window);
  HWND owner = reinterpret_cast<HWND>(bits & ~static_cast<ULONG_PTR>(0x01));
  HWND last = GetLastActivePopup(owner);
  if (!last || last == owner) return ::SetForegroundWindow(owner);
  // The owner comes up first, its owned windows with it, so the one that
  // takes the activation is seen over it and not over another program.
  SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return ::SetForegroundWindow(last);
}

}  // namespace ce
