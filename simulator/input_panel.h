// The handheld's software input panel: a keyboard along the bottom of the
// screen, directly above the menu bar, in the Today screen's process. It is
// up while the device state says so (./handheld device sip=on|off) and the
// taskbar's input-panel button toggles it; a tap on a key types it into the
// window with the focus. On every change it tells the top-level windows
// WM_WININICHANGE with wParam SPI_SETSIPINFO, as the device's shell does.
#pragma once
#include <windows.h>

#include "platform/shell_meeting.h"

namespace input_panel {

// Programs find the panel by the names of platform/shell_meeting.h, and
// learn of its changes by SPI_SETSIPINFO (platform/shell.h).

// The simulator's own messages to the panel (hwctl, tests).
const UINT kFollowState = WM_APP + 20;  // post: the device state changed
const UINT kNoticeCount = WM_APP + 21;  // -> notices sent since start

// Creates the panel, owned by no window (see input_panel.cpp); it comes up
// at once when the device state says it is up.
HWND Create(HINSTANCE instance);
// The taskbar's button: up when down, down when up (the device state too).
void Toggle();

void Paint(HDC dc, int width, int height, int pressedKey, HFONT font);

}  // namespace input_panel
