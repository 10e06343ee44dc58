// The Today screen window: its items, their layout, selection and messages.
#pragma once
#include <windows.h>

#include "today_item_record.h"

namespace today {

// Creates the screen, loads the items, signals the shell ready event and runs
// until the window closes. Answers the process exit code.
int RunScreen(HINSTANCE instance, DWORD refreshMs);

// Writes the client area of a window of this thread as a 32-bit BMP file.
bool GrabWindow(HWND window, const wchar_t* path);

}  // namespace today
