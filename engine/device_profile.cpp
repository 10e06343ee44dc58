#include "device_profile.h"

#include <string.h>

#include "library_function.h"
#include "registry_values.h"
#include "settings_key.h"

DeviceProfile::DeviceProfile() {
  memset(batteryValueName, 0, sizeof(batteryValueName));
  memset(powerValueName, 0, sizeof(powerValueName));
  memset(keyPath, 0, sizeof(keyPath));
  batteryIoCode = powerIoCode = powerAddend = 0;
  vendorModule = nullptr;
  setOnPower = setOnBattery = getOnPower = getOnBattery = nullptr;
  method = RegistryAndEscape;
  minLevel = 1;
  maxLevel = 7;
  step = 1;
  powerLevel = 1025;  // above maxLevel: power-source switching off
  rootKey = 1;
  previousLevel = minLevel;
  registerAddress = 0x40B00014;
}

DeviceProfile::~DeviceProfile() { ReleaseVendorLibrary(); }

int DeviceProfile::Load() {
  HKEY key;
  if (!OpenSettingsKey(false, &key)) return 0;
  ReadTextValue(key, L"RNB", batteryValueName, kValueNameWidth, AnyType);
  ReadTextValue(key, L"RNP", powerValueName, kValueNameWidth, AnyType);
  ReadTextValue(key, L"Cpl", keyPath, kKeyPathWidth, AnyType);
  struct {
    const wchar_t* name;
    DWORD* field;
  } const numbers[] = {
      {L"Key", &rootKey},      {L"Dev", &method},         {L"IoB", &batteryIoCode},
      {L"IoP", &powerIoCode},  {L"ACc", &powerAddend},    {L"Min", &minLevel},
      {L"Max", &maxLevel},     {L"Stp", &step},           {L"Pwr", &powerLevel},
      {L"Prv", &previousLevel}, {L"Pxa", &registerAddress},
  };
  for (const auto& n : numbers) ReadDwordValue(key, n.name, n.field, AnyType);
  if (method == VendorLibrary)
    BindVendorLibrary();
  else
    ReleaseVendorLibrary();
  RegCloseKey(key);
  return 1;
}

int DeviceProfile::Save() {
  HKEY key;
  if (!OpenSettingsKey(true, &key)) return 0;
  WriteTextValue(key, L"RNB", batteryValueName, kValueNameWidth);
  WriteTextValue(key, L"RNP", powerValueName, kValueNameWidth);
  WriteTextValue(key, L"Cpl", keyPath, kKeyPathWidth);
  struct {
    const wchar_t* name;
    DWORD value;
  } const numbers[] = {
      {L"Key", rootKey},     {L"Dev", method},       {L"IoB", batteryIoCode},
      {L"IoP", powerIoCode}, {L"ACc", powerAddend},  {L"Min", minLevel},
      {L"Max", maxLevel},    {L"Stp", step},         {L"Pwr", powerLevel},
      {L"Pxa", registerAddress},
  };
  for (const auto& n : numbers) WriteDwordValue(key, n.name, n.value);
  RegCloseKey(key);
  return 1;
}

int DeviceProfile::BindVendorLibrary() {
  ReleaseVendorLibrary();
  vendorModule = LoadLibraryW(L"iPAQUtil.dll");
  if (!vendorModule) return 0;
  auto find = [this](const wchar_t* name) {
    return FindFunction<VendorLevelFunction>(vendorModule, name);
  };
  setOnPower = find(L"iPAQSetOnPowerBrightnessLevel");
  setOnBattery = find(L"iPAQSetOnBatteryBrightnessLevel");
  getOnPower = find(L"iPAQGetOnPowerBrightnessLevel");
  getOnBattery = find(L"iPAQGetOnBatteryBrightnessLevel");
  return setOnPower || setOnBattery || getOnPower || getOnBattery;
}

void DeviceProfile::ReleaseVendorLibrary() {
  if (vendorModule) FreeLibrary(vendorModule);
  vendorModule = nullptr;
  setOnPower = setOnBattery = getOnPower = getOnBattery = nullptr;
}
