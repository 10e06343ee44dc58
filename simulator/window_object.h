// A window made for an object of the shell: CreateWindowExW's last argument
// is the object, which answers the window's messages from WM_NCCREATE on
// (the messages before it get the default answer).
#pragma once
#include <windows.h>

namespace window_object {

// The window procedure's body: keeps the object in the window's user-data
// word, tells it its window (*handle) and passes each message to handler.
template <class T>
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, HWND T::*handle,
                 LRESULT (T::*handler)(UINT, WPARAM, LPARAM)) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->*handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return (self->*handler)(message, wParam, lParam);
}

}  // namespace window_object
