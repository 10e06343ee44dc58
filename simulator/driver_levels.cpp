#include "driver_levels.h"

namespace hw {

void StoreDriverLevels(const State& s, bool onlyMissing) {
  if (!s.driverKey[0]) return;
  HKEY root = s.driverRoot ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  // A branch under a volatile key (HKLM\HARDWARE, which the system builds
  // at each start) can only be volatile itself; the platform makes it so
  // that the programs reading and writing its level find it there.
  HKEY key;
  if (RegCreateKeyExW(root, s.driverKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS &&
      RegCreateKeyExW(root, s.driverKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_READ | KEY_WRITE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  const wchar_t* const names[] = {s.driverBattery, s.driverPower};
  for (const wchar_t* name : names) {
    if (!name[0]) continue;
    if (onlyMissing &&
        RegQueryValueExW(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
      continue;
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&s.panel),
                   sizeof(s.panel));
  }
  RegCloseKey(key);
}

}  // namespace hw
