// The built-in table of device models: how each one's backlight is reached,
// matched against the device's OEM name. Pure data and search: no Windows
// headers.
#pragma once
#include <stdint.h>

struct DevicePreset {
  const wchar_t* pattern;  // upper case; searched for in the OEM name
  const wchar_t* batteryValueName;
  const wchar_t* powerValueName;
  const wchar_t* keyPath;
  int method;  // an AccessMethod code
  uint32_t batteryIoCode;
  uint32_t powerIoCode;
  uint32_t powerAddend;
  int minLevel;
  int maxLevel;
  int step;
  int rootKey;  // 0 HKEY_CURRENT_USER, 1 HKEY_LOCAL_MACHINE
};

// Record 0 is the fallback and has no pattern; 1 to kNamedPresetCount are
// the named models.
const int kNamedPresetCount = 39;
extern const DevicePreset kDevicePresets[kNamedPresetCount + 1];

// The record whose pattern occurs in oemName (case-sensitive; the name is
// already upper case), searched from the last record down so that a more
// specific pattern placed later wins over a general one; 0 when none does.
int FindPreset(const wchar_t* oemName);
