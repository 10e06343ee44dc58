// The processor's pulse-width register, reached through "CEDDK.DLL". It is
// never read back: the level last written per power source is remembered
// in the settings key instead.
#include "device_profile.h"
#include "platform/ce.h"
#include "registry_values.h"
#include "settings_key.h"

namespace {
typedef PVOID (*MapIoSpaceFunction)(LARGE_INTEGER address, ULONG bytes, BOOLEAN cached);
typedef void (*UnmapIoSpaceFunction)(PVOID base, ULONG bytes);

template <typename Function>
Function Find(HMODULE module, const wchar_t* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(ce::GetProcAddressW(module, name)));
}
}  // namespace

// Both functions are looked up before mapping: a mapping that cannot be
// undone would be lost with every write.
void WriteRegisterLevel(DeviceProfile* profile, DWORD level) {
  HMODULE ceddk = LoadLibraryW(L"CEDDK.DLL");
  if (!ceddk) return;
  auto map = Find<MapIoSpaceFunction>(ceddk, L"MmMapIoSpace");
  auto unmap = Find<UnmapIoSpaceFunction>(ceddk, L"MmUnmapIoSpace");
  if (!map || !unmap) {
    FreeLibrary(ceddk);
    return;
  }
  LARGE_INTEGER address;
  address.QuadPart = profile->registerAddress;  // high part 0
  volatile DWORD* reg = static_cast<volatile DWORD*>(map(address, sizeof(DWORD), FALSE));
  if (reg) {
    *reg = level;
    unmap(const_cast<DWORD*>(reg), sizeof(DWORD));
  }
  HKEY key;
  if (OpenSettingsKey(true, &key)) {
    WriteDwordValue(key, IsOnExternalPower() ? L"Pxa_PWR" : L"Pxa_BAT", level);
    RegCloseKey(key);
  }
  FreeLibrary(ceddk);
}

DWORD ReadRegisterLevel() {
  HKEY key;
  if (!OpenSettingsKey(false, &key)) return 0;
  DWORD level = 0;
  ReadDwordValue(key, IsOnExternalPower() ? L"Pxa_PWR" : L"Pxa_BAT", &level, AnyType);
  RegCloseKey(key);
  return level;
}
