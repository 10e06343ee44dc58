// SHInitDialog, SHFullScreen and SHInitExtraControls. What the shell shows
// for a window it learns from that window's properties (shell_meeting.h);
// a notice makes the taskbar look at once instead of at its next round.
#include <windows.h>
#include <commctrl.h>

#include "shell.h"
#include "shell_bars.h"
#include "shell_meeting.h"

namespace {

const UINT_PTR kHideBits = SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON;

// The shell keeps one record per top-level window; a child stands for its
// top-level window.
HWND TopLevel(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  return root ? root : window;
}

void NotifyTaskBar(HWND window) {
  static const UINT notice = RegisterWindowMessageW(shell_meeting::kNoticeMessage);
  HWND taskbar = FindWindowW(shell_meeting::kTaskBarClass, nullptr);
  if (taskbar && notice) PostMessageW(taskbar, notice, 0, reinterpret_cast<LPARAM>(window));
}

// A full-screen dialog wears no frame of its own: its title is the
// taskbar's, and its client area is all the room between the bars.
void SizeToScreen(HWND dialog, bool withMenuBar) {
  LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
  LONG_PTR exStyle = GetWindowLongPtrW(dialog, GWL_EXSTYLE);
  SetWindowLongPtrW(dialog, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME));
  SetWindowLongPtrW(dialog, GWL_EXSTYLE,
                    exStyle & ~static_cast<LONG_PTR>(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE));
  shell_bars::Box area = shell_bars::DialogArea(GetSystemMetrics(SM_CXSCREEN),
                                                GetSystemMetrics(SM_CYSCREEN), withMenuBar);
  SetWindowPos(dialog, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

BOOL SHInitDialog(PSHINITDLGINFO info) {
  if (!info || !info->hDlg || !IsWindow(info->hDlg)) return FALSE;
  if (!(info->dwMask & SHIDIM_FLAGS)) return TRUE;
  DWORD flags = info->dwFlags;
  HWND top = TopLevel(info->hDlg);
  if (flags & SHIDIF_DONEBUTTON)
    SetPropW(top, shell_meeting::kDoneButtonProperty, reinterpret_cast<HANDLE>(1));
  else
    RemovePropW(top, shell_meeting::kDoneButtonProperty);
  if (flags & SHIDIF_FULLSCREENNOMENUBAR)
    SizeToScreen(info->hDlg, false);
  else if (flags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN))
    SizeToScreen(info->hDlg, true);
  NotifyTaskBar(top);
  return TRUE;
}

// Show bits clear, hide bits set; with both for one part it stays hidden.
BOOL SHFullScreen(HWND window, DWORD state) {
  if (!window || !IsWindow(window)) return FALSE;
  HWND top = TopLevel(window);
  UINT_PTR hidden = reinterpret_cast<UINT_PTR>(GetPropW(top, shell_meeting::kFullScreenProperty));
  if (state & SHFS_SHOWTASKBAR) hidden &= ~static_cast<UINT_PTR>(SHFS_HIDETASKBAR);
  if (state & SHFS_SHOWSIPBUTTON) hidden &= ~static_cast<UINT_PTR>(SHFS_HIDESIPBUTTON);
  if (state & SHFS_SHOWSTARTICON) hidden &= ~static_cast<UINT_PTR>(SHFS_HIDESTARTICON);
  hidden |= state & kHideBits;
  if (hidden)
    SetPropW(top, shell_meeting::kFullScreenProperty, reinterpret_cast<HANDLE>(hidden));
  else
    RemovePropW(top, shell_meeting::kFullScreenProperty);
  NotifyTaskBar(top);
  return TRUE;
}

BOOL SHInitExtraControls() {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
  return InitCommonControlsEx(&controls) ? TRUE : FALSE;
}
