// The platform backlight driver of the simulated handheld: when
// "BackLightChangeEvent" is set it takes the level from the registry value
// it is configured with for the current power source. It keeps those values
// in step with the panel: a value missing when it starts gets the panel's
// level, as a device's driver writes its setting on first boot.
#include <wchar.h>

#include "driver_levels.h"
#include "hw_state.h"
#include "panel.h"

namespace {

void TakeLevel() {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  if (!s.driver) return;  // removed: nobody listens
  const wchar_t* name = hw::OnExternal(s) ? s.driverPower : s.driverBattery;
  HKEY root = s.driverRoot ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  const wchar_t* rootName = s.driverRoot ? L"HKLM" : L"HKCU";
  HKEY key;
  DWORD level = 0, size = sizeof(level), type = 0;
  if (RegOpenKeyExW(root, s.driverKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    hw::Record(L"BackLightChangeEvent %ls\\%ls -> no key", rootName, s.driverKey);
    return;
  }
  LONG rc = RegQueryValueExW(key, name, nullptr, &type,
                             reinterpret_cast<BYTE*>(&level), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(level)) {
    hw::Record(L"BackLightChangeEvent %ls\\%ls\\%ls -> no level", rootName,
               s.driverKey, name);
    return;
  }
  bool taken = hw::TakeLevel(&s, level);
  hw::Record(L"BackLightChangeEvent %ls\\%ls\\%ls=%lu%ls", rootName, s.driverKey, name,
             static_cast<unsigned long>(level), taken ? L"" : L" -> ignored");
  if (taken) hw::Save(s);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  HANDLE single = CreateMutexW(nullptr, TRUE, L"HandheldBacklightDriver");
  if (!single || GetLastError() == ERROR_ALREADY_EXISTS) return 1;
  HANDLE change = CreateEventW(nullptr, FALSE, FALSE, L"BackLightChangeEvent");
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, L"HandheldBacklightDriverStop");
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, L"HandheldBacklightDriverReady");
  if (!change || !stop || !ready) return 2;
  {
    hw::Lock lock;
    hw::State s;
    hw::Load(&s);
    hw::StoreDriverLevels(s, true);
  }
  SetEvent(ready);
  HANDLE waits[2] = {change, stop};
  while (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0)
    TakeLevel();
  CloseHandle(ready);
  CloseHandle(stop);
  CloseHandle(change);
  ReleaseMutex(single);
  CloseHandle(single);
  return 0;
}
