#include "window_subclass.h"

WNDPROC SubclassWindow(HWND control, void* object, WNDPROC entry) {
  // The object first: the new procedure may run as soon as it is set.
  ce::SetWindowLongW(control, GWL_USERDATA, reinterpret_cast<LONG_PTR>(object));
  return reinterpret_cast<WNDPROC>(
      ce::SetWindowLongW(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(entry)));
}
