#include "preset_apply.h"

#include "cfg/apply_preset.h"
#include "cfg/device_presets.h"
#include "cfg/oem_name.h"
#include "engine/device_profile.h"
#include "view/settings_event.h"

namespace whole {

namespace {
int SaveAndSignal(DeviceProfile* profile, int preset) {
  if (!profile->Save()) return -1;
  SignalSettingsChange();
  return preset;
}
}  // namespace

int ApplyDevicePreset() {
  ReadOemName();
  DeviceProfile profile;
  int preset = ApplyPreset(OemName, &profile);
  return SaveAndSignal(&profile, preset);
}

int ApplyOtherPreset(int preset) {
  DeviceProfile profile;
  CopyPreset(kDevicePresets[preset], &profile);
  return SaveAndSignal(&profile, preset);
}

}  // namespace whole
