/*
 * Sends user data and the window procedure through the pointer-sized calls, since the plain ones
 * would cut a 64-bit pointer.
 */
#include "ce.h"

namespace ce {

LONG_PTR GetWindowLongW(HWND window, int index) {
  if (index == GWL_USERDATA) return ::GetWindowLongPtrW(window, GWLP_USERDATA);
  if (index == GWL_WNDPROC) return ::GetWindowLongPtrW(window, GWLP_WNDPROC);
  // Other words are 32-bit and sign-extend in a 64-bit build: style 0x80000000 comes back as
  // 0xFFFFFFFF80000000.
  return ::GetWindowLongW(window, index);
}

LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value) {
  if (index == GWL_USERDATA) return ::SetWindowLongPtrW(window, GWLP_USERDATA, value);
  if (index == GWL_WNDPROC) return ::SetWindowLongPtrW(window, GWLP_WNDPROC, value);
  return ::SetWindowLongW(window, index, static_cast<LONG>(value));
}

HHOOK SetWindowsHookExW(int type, HOOKPROC procedure, HINSTANCE module, DWORD thread) {
  if (type == kCeKeyboardLowLevelHook) type = WH_KEYBOARD_LL;
  return ::SetWindowsHookExW(type, procedure, module, thread);
}

}  // namespace ce
