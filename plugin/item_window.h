// The Today item's window: paints the bar, passes the stylus to it, answers
// the shell's refresh queries and navigation keys.
#pragma once
#include <windows.h>

LRESULT CALLBACK ItemWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The shell's refresh query: 1 when the item must repaint. item is the
// shell's record of the item, or null.
LRESULT OnQueryRefresh(void* item);
