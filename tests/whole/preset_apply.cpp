/*
 * Fills a fresh profile from a preset record, saves it, and signals the readers only once the save
 * has succeeded.
 */
#include "preset_apply.h"

#include "cfg/apply_preset.h"
#include "cfg/device_presets.h"
#include "engine/device_profile.h"
#include "view/settings_event.h"

namespace whole {

int SavePresetProfile(int preset) {
  DeviceProfile profile;
  CopyPreset(kDevicePresets[preset], &profile);
  if (!profile.Save()) return -1;
  SignalSettingsChange();
  return preset;
}

}  // namespace whole
