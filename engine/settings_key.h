// Opening the settings key, shared by the profile's store and the level
// operations that remember levels there. Internal to the engine.
#pragma once
#include <windows.h>

// forWriting: open or create it (non-volatile) for writing; otherwise open
// it for reading only.
bool OpenSettingsKey(bool forWriting, HKEY* key);
