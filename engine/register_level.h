// The processor's pulse-width register, reached through "CEDDK.DLL". It is
// never read back: the level last written per power source is remembered in
// the settings key ("Pxa_PWR", "Pxa_BAT") instead.
#pragma once
#include <windows.h>

// Writes level into the register at the physical address, then remembers it
// for the power source the device runs on now.
void WriteRegisterLevel(DWORD registerAddress, DWORD level);
// The level last written for the power source the device runs on now; 0
// when none was.
DWORD ReadRegisterLevel();
