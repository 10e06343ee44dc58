// popup.exe: the brightness bar in a window of its own, for a hardware
// button. Started while its window is open, it closes that window instead.
#include <windows.h>

#include "platform/shell.h"
#include "popup_dialog.h"
#include "popup_state.h"
#include "resource.h"

namespace {

const int kWindowExtraBytes = 32;

void RegisterPopupClass(HINSTANCE instance) {
  WNDCLASSW wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefDlgProcW;
  wc.cbWndExtra = kWindowExtraBytes;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_POPUP));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kPopupClass;
  RegisterClassW(&wc);
}

// The toggle: a popup already shown is brought up and told to end.
bool CloseRunningPopup() {
  HWND running = FindWindowW(kPopupClass, nullptr);
  if (!running) return false;
  ShowWindow(running, SW_SHOW);
  SetForegroundWindow(running);
  SendMessageW(running, WM_QUIT, 0, 0);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  RegisterPopupClass(instance);
  Popup.language.module = instance;
  if (CloseRunningPopup()) return 0;
  SHInitExtraControls();
  PopupDialog dialog(&Popup.language, instance);
  dialog.RunModal(IDD_POPUP, nullptr);
  return 0;
}
