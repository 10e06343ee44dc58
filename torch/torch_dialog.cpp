/*
 * Covers the whole screen with a topmost dialog and closes it with IDOK through the base's OnOK
 * when the stylus lifts.
 */
#include "torch_dialog.h"

#include "platform/shell.h"

const wchar_t kTorchClass[] = L"LumoraTorch";

TorchDialog::TorchDialog(LanguageResources* language) : DialogBase(language) {}

int TorchDialog::OnInitDialog(HWND window, WPARAM, LPARAM) {
  // OnOK ends the dialog through hwnd, so it is stored before a lift can arrive.
  hwnd = window;
  SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
  SetWindowPos(window, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN),
               GetSystemMetrics(SM_CYSCREEN), SWP_SHOWWINDOW);
  return 1;
}

int TorchDialog::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The lift ends it, not the touch; the base still sees the message.
  if (message == WM_LBUTTONUP) OnOK();
  return DialogBase::HandleMessage(window, message, wParam, lParam);
}
