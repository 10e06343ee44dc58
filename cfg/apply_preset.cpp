/*
 * Turns an OEM name into device settings: the name picks a row of the preset table, whose fields
 * then overwrite those in the caller's profile.
 */
#include "cfg/apply_preset.h"

#include <wchar.h>

#include "engine/bounded_text.h"

namespace {

void CopyText(wchar_t* field, size_t width, const wchar_t* text) {
  // The count takes in the terminating null, so a text of 3 characters passes 4; text must not be
  // null, since wcslen reads it.
  CopyBoundedText(field, width, text, wcslen(text) + 1);
}

}  // namespace

void CopyPreset(const DevicePreset& preset, DeviceProfile* profile) {
  profile->method = static_cast<DWORD>(preset.method);
  profile->batteryIoCode = preset.batteryIoCode;
  profile->powerIoCode = preset.powerIoCode;
  profile->powerAddend = preset.powerAddend;
  profile->minLevel = static_cast<DWORD>(preset.minLevel);
  profile->maxLevel = static_cast<DWORD>(preset.maxLevel);
  CopyText(profile->batteryValueName, DeviceProfile::kValueNameWidth, preset.batteryValueName);
  CopyText(profile->powerValueName, DeviceProfile::kValueNameWidth, preset.powerValueName);
  profile->step = static_cast<DWORD>(preset.step);
  CopyText(profile->keyPath, DeviceProfile::kKeyPathWidth, preset.keyPath);
  profile->rootKey = static_cast<DWORD>(preset.rootKey);
}

int ApplyPreset(const wchar_t* oemName, DeviceProfile* profile) {
  // The answer indexes the table directly, so it has to be a valid row for every name.
  int index = FindPreset(oemName);
  CopyPreset(kDevicePresets[index], profile);
  return index;
}
