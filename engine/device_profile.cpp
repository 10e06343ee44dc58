/*
 * Sets a profile's defaults, moves it between memory and the settings key, and keeps the vendor
 * library's functions bound while the method needs them. Load and Save go through one table of
 * fields, so value names and order agree. Load then binds or releases the library by the method
 * just read, and the destructor releases it too.
 */
#include "device_profile.h"

#include <string.h>

#include "library_function.h"
#include "stored_fields.h"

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

namespace {

// The stored record, in the order its values are read and written. Every
// read takes the value's bytes whatever its type. "Prv" is read but never
// saved: only the level operations write it, so a save never resets the
// remembered battery level.
struct ProfileFields {
  StoredField at[14];
};

// The table points into p's own fields, so reads land there directly and it must not outlive p.
ProfileFields FieldsOf(DeviceProfile& p) {
  return {{
      Text(L"RNB", p.batteryValueName, AnyType),
      Text(L"RNP", p.powerValueName, AnyType),
      Text(L"Cpl", p.keyPath, AnyType),
      Number(L"Key", &p.rootKey, AnyType),
      Number(L"Dev", &p.method, AnyType),
      Number(L"IoB", &p.batteryIoCode, AnyType),
      Number(L"IoP", &p.powerIoCode, AnyType),
      Number(L"ACc", &p.powerAddend, AnyType),
      Number(L"Min", &p.minLevel, AnyType),
      Number(L"Max", &p.maxLevel, AnyType),
      Number(L"Stp", &p.step, AnyType),
      Number(L"Pwr", &p.powerLevel, AnyType),
      Number(kPreviousLevelValue, &p.previousLevel, AnyType, ReadOnly),
      Number(L"Pxa", &p.registerAddress, AnyType),
  }};
}

}  // namespace

// The header's extern declaration gives this const external linkage; without it the name would be
// private to this file.
const wchar_t kPreviousLevelValue[] = L"Prv";

int DeviceProfile::Load() {
  if (!LoadSettingsRecord(FieldsOf(*this).at)) return 0;
  // A failed bind does not fail the load: the level calls check the function pointers before using
  // them.
  if (method == VendorLibrary)
    BindVendorLibrary();
  else
    ReleaseVendorLibrary();
  return 1;
}

int DeviceProfile::Save() { return SaveSettingsRecord(FieldsOf(*this).at); }

int DeviceProfile::BindVendorLibrary() {
  // LoadLibraryW counts references, so binding again without this release would leak one.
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
  // One function found is enough here, but SetLevel needs both setters and GetLevel both getters.
  return setOnPower || setOnBattery || getOnPower || getOnBattery;
}

void DeviceProfile::ReleaseVendorLibrary() {
  if (vendorModule) FreeLibrary(vendorModule);
  vendorModule = nullptr;
  // Cleared because they would point into an unloaded module; the null module also makes a second
  // release harmless.
  setOnPower = setOnBattery = getOnPower = getOnBattery = nullptr;
}
