// The handheld's taskbar: across the top of the screen, above every ordinary
// window, showing the start icon, the foreground window's title, the
// input-panel button and, for a dialog that asked for it, the Done ("ok")
// button. It runs in the Today screen's process.
#pragma once
#include <windows.h>

namespace taskbar {

// How programs reach the taskbar, as the shell library on a device does.
// The program side (platform/shell_meeting.h) writes the same names; the
// two must stay equal.
//   "HHDoneButton"  property, non-zero: the window wants the Done button
//   "HHFullScreen"  property: the SHFS_HIDE* bits in force for the window
//   "HHTaskBarNotice" registered message: look at lParam's window now
const wchar_t kClass[] = L"HHTaskBar";
const wchar_t kDoneButtonProperty[] = L"HHDoneButton";
const wchar_t kFullScreenProperty[] = L"HHFullScreen";
const wchar_t kNoticeMessage[] = L"HHTaskBarNotice";
const unsigned kHideTaskBar = 0x02;    // SHFS_HIDETASKBAR
const unsigned kHideSipButton = 0x08;  // SHFS_HIDESIPBUTTON
const unsigned kHideStartIcon = 0x20;  // SHFS_HIDESTARTICON

// The simulator's own question to the taskbar (tests and tools): it looks
// at the foreground window at once and answers these bits of what it shows.
const UINT kQueryState = WM_APP + 1;
const LRESULT kShown = 1, kStartShown = 2, kSipShown = 4, kDoneShown = 8;

// Creates the taskbar for the Today window, which owns it (it ends with it).
HWND Create(HINSTANCE instance, HWND today);

}  // namespace taskbar
