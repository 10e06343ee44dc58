// The settings key: the device profile, the remembered levels and the view
// settings all live there, and every reader and writer opens it here.
#pragma once
#include <windows.h>

// HKEY_LOCAL_MACHINE's "SOFTWARE\Microsoft\Today\Items\Lumora\Settings".
extern const wchar_t kSettingsKey[];

// forWriting: open or create it (non-volatile) for reading and writing;
// otherwise open it for reading only.
bool OpenSettingsKey(bool forWriting, HKEY* key);
