// The arrow keys captured while the popup is shown: a low-level keyboard
// hook that steps the level on every release and, while a key is held, on
// every timer tick.
#pragma once
#include <windows.h>

// Installs the hook for the program module; keyboardHook stays 0 when the
// platform refuses, and keys then reach the focused window as usual.
void InstallKeyCapture(HINSTANCE module);
void RemoveKeyCapture();

// One step of the level for an arrow key (up and right raise it, left and
// down lower it); every key starts the auto-close count again.
void StepLevel(DWORD key);
