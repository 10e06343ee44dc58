// The shell's part in the programs' menu bars, as on a device: the bar of
// the window in front, and only that one, lies along the bottom of the
// screen above the ordinary windows; every other program's bar is put away
// until its window comes to the front again. A bar belongs to the window
// that owns it and to every window that window owns (a modal dialog over
// it keeps its bar in sight). Runs in the taskbar's process.
#pragma once
#include <windows.h>

namespace menu_bars {

// Shows the bar of `front` (0: none) and puts the others away. Asynchronous
// towards the programs: a busy one catches up, a hung one holds up nothing.
void Follow(HWND front);

}  // namespace menu_bars
