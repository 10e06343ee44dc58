#include "ce.h"

namespace ce {

LRESULT CALLBACK DefDlgProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORDLG) {
    // The dialog procedure speaks first, as the dialog manager lets it.
    WNDPROC procedure = reinterpret_cast<WNDPROC>(
        ::GetWindowLongPtrW(window, static_cast<int>(DWLP_DLGPROC)));
    LRESULT chosen = procedure ? CallWindowProcW(procedure, window, message, wParam, lParam) : 0;
    if (chosen) return chosen;
    LONG_PTR brush = ::GetClassLongPtrW(window, GCLP_HBRBACKGROUND);
    if (brush) return brush;
  }
  return ::DefDlgProcW(window, message, wParam, lParam);
}

}  // namespace ce
