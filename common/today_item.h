// The shell's registration of a Today-screen item.
#pragma once
#include <windows.h>

// 1 only when the item's "Enabled" value is exactly 1.
int IsTodayItemEnabled(const wchar_t* item);
// Writes the six registration values; tells the shell to reload its items
// when the enabled state changed. 0 when the item key cannot be created.
int RegisterTodayItem(const wchar_t* item, const wchar_t* libraryPath, DWORD options,
                      DWORD selectability, DWORD enabled);
