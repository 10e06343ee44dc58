// The handheld's taskbar: across the top of the screen, above every ordinary
// window, showing the start icon, the foreground window's title, the
// input-panel button and, for a dialog that asked for it, the Done ("ok")
// button. It runs in the Today screen's process.
#pragma once
#include <windows.h>

#include "platform/shell_meeting.h"

namespace taskbar {

// Programs reach the taskbar by the names of platform/shell_meeting.h, as
// the shell library on a device does.

// The simulator's own question to the taskbar (tests and tools): it looks
// at the foreground window at once and answers these bits of what it shows.
const UINT kQueryState = WM_APP + 1;
const LRESULT kShown = 1, kStartShown = 2, kSipShown = 4, kDoneShown = 8;

// Creates the taskbar for the Today window (which it follows and brings
// back), owned by no window (see taskbar.cpp).
HWND Create(HINSTANCE instance, HWND today);

// Called by the Today window as it repaints, which it does at once where
// the display bared it: the display may have lifted it over the program in
// front, and it goes back before a tap can land on it.
void TodayRepainted();

}  // namespace taskbar
