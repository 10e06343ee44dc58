#include "ui/editor_dialog.h"

#include "platform/shell.h"

namespace {

// Where a window of `size` starts on one axis of the free span: centred,
// its start kept in the span when it is larger.
LONG CentreIn(LONG start, LONG end, LONG size) {
  LONG at = start + (end - start - size) / 2;
  return at < start ? start : at;
}

}  // namespace

int EditorDialog::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  int result = DialogBase::HandleMessage(window, message, wParam, lParam);
  // Placed centred on the screen by its template, after which it opened.
  if (message == WM_INITDIALOG || (message == WM_WININICHANGE && wParam == SPI_SETSIPINFO))
    KeepInVisibleDesktop(window);
  return result;
}

void KeepInVisibleDesktop(HWND window) {
  SIPINFO sip = {};
  sip.cbSize = kDeviceSipInfoSize;
  RECT r;
  if (!SHSipInfo(SPI_GETSIPINFO, 0, &sip, 0) || !GetWindowRect(window, &r)) return;
  const RECT& free = sip.rcVisibleDesktop;
  if (free.right <= free.left || free.bottom <= free.top) return;
  if (r.left >= free.left && r.top >= free.top && r.right <= free.right && r.bottom <= free.bottom)
    return;
  LONG x = CentreIn(free.left, free.right, r.right - r.left);
  LONG y = CentreIn(free.top, free.bottom, r.bottom - r.top);
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
