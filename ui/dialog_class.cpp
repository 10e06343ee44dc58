#include "ui/dialog_class.h"

#include "platform/ce.h"

bool RegisterDialogClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT iconId) {
  WNDCLASSW wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = DLGWINDOWEXTRA;  // the dialog manager keeps its words there
  wc.hInstance = instance;
  if (iconId) wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconId));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = name;
  return RegisterClassW(&wc) != 0;
}

HWND BringRunningToFront(const wchar_t* windowClass) {
  HWND running = FindWindowW(windowClass, nullptr);
  if (!running) return nullptr;
  ShowWindow(running, SW_SHOW);
  // What the person was using comes forward: a modal editor open over the
  // window, not the window it holds disabled under it.
  ce::SetForegroundWindow(ce::WithOwnedWindows(running));
  return running;
}
