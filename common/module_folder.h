// The folder a loaded module lies in.
#pragma once
#include <windows.h>

// Leaves the module's folder with its trailing backslash in buffer and
// answers 1; 0 when the module's path cannot be had or holds no backslash
// at position 11 or later (the buffer then holds the full path).
int GetModuleFolder(HMODULE module, wchar_t* buffer, DWORD chars);
