// How this layer meets the handheld's shell, which on a device is the shell
// library itself. The taskbar is a window of class "HHTaskBar"; a program
// tells it about its top-level window through two window properties on that
// window and a registered notice message. The handheld's shell (simulator/)
// includes this header for the same names.
//   "HHDoneButton"  non-zero: the window asked for the Done ("ok") button
//   "HHFullScreen"  the SHFS_HIDE* bits in force for the window
//   "HHTaskBarNotice" (RegisterWindowMessageW), posted to the taskbar with
//                   lParam the window whose properties changed
// The software input panel is a window of class "SipWndClass" in the same
// process, along the bottom of the screen above the menu bar:
//   "HHSipShown"    property of that window, non-zero while the panel is up
// On every change it tells the top-level windows WM_WININICHANGE with
// wParam SPI_SETSIPINFO.
// A menu bar is a top-level window of class "menu_worker" owned by the
// program's window; the shell shows the bar of the window in front and puts
// the others away:
//   "HHBarAside"    property of a bar the shell hid, until it shows it again
#pragma once

namespace shell_meeting {

const wchar_t kTaskBarClass[] = L"HHTaskBar";
const wchar_t kDoneButtonProperty[] = L"HHDoneButton";
const wchar_t kFullScreenProperty[] = L"HHFullScreen";
const wchar_t kNoticeMessage[] = L"HHTaskBarNotice";
const wchar_t kSipClass[] = L"SipWndClass";
const wchar_t kSipShownProperty[] = L"HHSipShown";
const wchar_t kMenuBarClass[] = L"menu_worker";
const wchar_t kBarAsideProperty[] = L"HHBarAside";

}  // namespace shell_meeting
