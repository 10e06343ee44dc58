// How this device's backlight level is reached, and its usable range.
// Stored in the settings key; every deliverable holds one.
#pragma once
#include <windows.h>

#include "engine/settings_key.h"

enum AccessMethod : DWORD {
  RegistryOnly = 0,
  RegistryAndDriver = 1,
  VendorLibrary = 2,
  RegistryAndEscape = 3,
  RegistryAndDriverCommand = 4,
  BacklightDriver = 5,
  PwmRegister = 100,
};

typedef BOOL (*VendorLevelFunction)(DWORD* level);

class DeviceProfile {
 public:
  // UTF-16 units with terminator. Wider than the 24 units that most value
  // names need: the presets' "ACBacklightLuminanceLevel" has 25 characters,
  // and a profile must hold, save, load and write it whole.
  static const int kValueNameWidth = 32;
  static const int kKeyPathWidth = 48;

  DeviceProfile();
  virtual ~DeviceProfile();
  DeviceProfile(const DeviceProfile&) = delete;
  DeviceProfile& operator=(const DeviceProfile&) = delete;

  int Load();
  int Save();
  int BindVendorLibrary();
  void ReleaseVendorLibrary();

  // Level access.
  int GetLevel(DWORD* level);
  int SetLevel(DWORD level);
  int StorePreviousLevel(DWORD level);
  // previousLevel as stored now: another process may have remembered a
  // level since this profile was loaded. False, the field as it was, when
  // none is stored.
  int LoadPreviousLevel();

  wchar_t batteryValueName[kValueNameWidth];
  wchar_t powerValueName[kValueNameWidth];
  DWORD method;
  DWORD batteryIoCode;
  DWORD powerIoCode;
  DWORD powerAddend;
  DWORD minLevel;
  DWORD maxLevel;
  DWORD step;
  DWORD powerLevel;
  DWORD rootKey;
  wchar_t keyPath[kKeyPathWidth];
  DWORD previousLevel;
  DWORD registerAddress;
  HMODULE vendorModule;
  VendorLevelFunction setOnPower;
  VendorLevelFunction setOnBattery;
  VendorLevelFunction getOnPower;
  VendorLevelFunction getOnBattery;
};

// The settings value of the last level set on battery (previousLevel).
extern const wchar_t kPreviousLevelValue[];
