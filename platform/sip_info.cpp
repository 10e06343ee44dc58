// SHSipInfo: the input panel's state as the shell's panel window shows it.
#include <windows.h>

#include "shell.h"
#include "shell_bars.h"
#include "shell_meeting.h"

namespace {

// Only fields inside the first 40 bytes are written, which the device's
// record and this build's share.

RECT ToRect(const shell_bars::Box& box) {
  RECT r = {box.left, box.top, box.right, box.bottom};
  return r;
}

bool GetSipInfo(SIPINFO* info) {
  if (!info || (info->cbSize != kDeviceSipInfoSize && info->cbSize != sizeof(*info))) return false;
  HWND panel = FindWindowW(shell_meeting::kSipClass, nullptr);
  if (!panel) return false;
  // The shell's word, not the window's visibility: the shell hides the
  // panel for a moment to bring it back on top of a new program.
  bool shown = GetPropW(panel, shell_meeting::kSipShownProperty) != nullptr;
  RECT sip = {};
  if (!GetWindowRect(panel, &sip)) return false;
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  shell_bars::Box visible = shell_bars::DialogArea(width, height, true);
  if (shown && sip.top < visible.bottom) visible.bottom = sip.top > visible.top ? sip.top : visible.top;
  info->fdwFlags = SIPF_DOCKED | (shown ? SIPF_ON : SIPF_OFF);
  info->rcVisibleDesktop = ToRect(visible);
  info->rcSipRect = sip;
  return true;
}

}  // namespace

BOOL SHSipInfo(UINT action, UINT, PVOID info, UINT) {
  if (action != SPI_GETSIPINFO) return FALSE;
  return GetSipInfo(static_cast<SIPINFO*>(info)) ? TRUE : FALSE;
}
