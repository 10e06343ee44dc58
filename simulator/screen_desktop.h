// The handheld's screen as a Wine desktop: its size, and ending what still
// runs on it. A desktop keeps the size it was made with while any program
// uses it, so a screen of a new size needs the old one gone first.
#pragma once
#include <windows.h>

namespace today {

// The size of the running screen, for a thread on its desktop
// (screen_input::JoinHandheld).
bool ScreenDesktopSize(int* width, int* height);

// Ends every program with a window on the handheld's screen (the calling
// thread's desktop) but the desktop's own process and the caller: each is
// asked to close its window, then ended. Writes their image names,
// separated by spaces, into names (names units); answers how many were ended.
int EndScreenPrograms(wchar_t* names, size_t units);

}  // namespace today
