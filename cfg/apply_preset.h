// Filling the device profile from the preset that the OEM name selects.
#pragma once
#include "cfg/device_presets.h"
#include "engine/device_profile.h"

// Copies the preset's access fields and range into the profile; every text
// is cut to its field. powerLevel, registerAddress and previousLevel are not
// part of a preset and keep their values.
void CopyPreset(const DevicePreset& preset, DeviceProfile* profile);
// Selects the preset for oemName (FindPreset) and copies it; answers the
// record taken.
int ApplyPreset(const wchar_t* oemName, DeviceProfile* profile);
