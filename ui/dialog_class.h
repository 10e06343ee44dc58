// The window class a program gives its own dialog templates, and the
// one-instance check of the programs that have such a class.
#pragma once
#include <windows.h>

// Registers `name` for dialogs: the dialog manager's words in each window,
// a white background, the icon resource iconId of the instance (0: none) and
// `procedure` as the class procedure (the desktop's DefDlgProcW paints in the
// face colour, the platform's ce::DefDlgProcW with the class brush, as CE
// does). False when it could not be registered.
bool RegisterDialogClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT iconId);

// A window of that class already open (a copy of the program running) is
// shown and brought to the front, with the dialog it owns that was last
// active above it; answers it, or 0 when there is none.
HWND BringRunningToFront(const wchar_t* windowClass);
