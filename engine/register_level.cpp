#include "register_level.h"

#include "library_function.h"
#include "power_source.h"
#include "registry_values.h"
#include "settings_key.h"

namespace {
typedef PVOID (*MapIoSpaceFunction)(LARGE_INTEGER address, ULONG bytes, BOOLEAN cached);
typedef void (*UnmapIoSpaceFunction)(PVOID base, ULONG bytes);

// Without "MmUnmapIoSpace" no mapping can be undone. Rather than leave the
// backlight alone, the one mapping made is kept for the rest of the process
// and every later write of that register goes through it: one mapping lost,
// not one per write (one more only when the profile names another address).
struct KeptMapping {
  DWORD address;
  volatile DWORD* word;
};
KeptMapping g_kept = {0, nullptr};

// The remembered level of the power source the device runs on now.
const wchar_t* RememberedValue() { return IsOnExternalPower() ? L"Pxa_PWR" : L"Pxa_BAT"; }

volatile DWORD* KeptRegister(MapIoSpaceFunction map, LARGE_INTEGER address) {
  DWORD wanted = static_cast<DWORD>(address.QuadPart);
  if (g_kept.word && g_kept.address == wanted) return g_kept.word;
  volatile DWORD* word = static_cast<volatile DWORD*>(map(address, sizeof(DWORD), FALSE));
  if (word) g_kept = {wanted, word};
  return word;
}

}  // namespace

void WriteRegisterLevel(DWORD registerAddress, DWORD level) {
  HMODULE ceddk = LoadLibraryW(L"CEDDK.DLL");
  if (!ceddk) return;
  auto map = FindFunction<MapIoSpaceFunction>(ceddk, L"MmMapIoSpace");
  if (!map) {
    FreeLibrary(ceddk);
    return;
  }
  auto unmap = FindFunction<UnmapIoSpaceFunction>(ceddk, L"MmUnmapIoSpace");
  LARGE_INTEGER address;
  address.QuadPart = registerAddress;  // high part 0
  if (unmap) {
    volatile DWORD* reg = static_cast<volatile DWORD*>(map(address, sizeof(DWORD), FALSE));
    if (reg) {
      *reg = level;
      unmap(const_cast<DWORD*>(reg), sizeof(DWORD));
    }
  } else {
    volatile DWORD* reg = KeptRegister(map, address);
    if (reg) *reg = level;
  }
  // The register is never read back: what was written is remembered.
  HKEY key;
  if (OpenSettingsKey(true, &key)) {
    WriteDwordValue(key, RememberedValue(), level);
    RegCloseKey(key);
  }
  FreeLibrary(ceddk);
}

DWORD ReadRegisterLevel() {
  HKEY key;
  if (!OpenSettingsKey(false, &key)) return 0;
  DWORD level = 0;
  ReadDwordValue(key, RememberedValue(), &level, AnyType);
  RegCloseKey(key);
  return level;
}
