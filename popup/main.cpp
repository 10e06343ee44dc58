// popup.exe: the brightness bar in a window of its own, for a hardware
// button. Started while its window is open, it closes that window instead.
#include <windows.h>

#include "platform/shell.h"
#include "popup_dialog.h"
#include "popup_state.h"
#include "resource.h"
#include "ui/dialog_class.h"

namespace {

// The toggle: a popup already shown is brought up and told to end.
bool CloseRunningPopup() {
  HWND running = BringRunningToFront(kPopupClass);
  if (!running) return false;
  SendMessageW(running, WM_QUIT, 0, 0);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  RegisterDialogClass(instance, kPopupClass, DefDlgProcW, IDI_PROGRAM);
  Popup.language.module = instance;
  if (CloseRunningPopup()) return 0;
  SHInitExtraControls();
  PopupDialog dialog(&Popup.language, instance);
  dialog.RunModal(IDD_POPUP, nullptr);
  return 0;
}
