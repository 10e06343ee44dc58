#include <string.h>

#include "device_profile.h"
#include "platform/ce.h"
#include "registry_values.h"

namespace {

const wchar_t kStreamDriver[] = L"BKL1:";
const DWORD kStreamCode = 0x3000014;
const int kBacklightEscape = 10000;

// The root a stored "Key" names. Only 0 and 1 name one; any other value
// leaves the profile without a registry branch rather than guessing.
bool RootKey(DWORD code, HKEY* root) {
  if (code == 0) *root = HKEY_CURRENT_USER;
  else if (code == 1) *root = HKEY_LOCAL_MACHINE;
  else return false;
  return true;
}

// An empty branch would be the root key itself; a level must never land in
// a root key's values. Texts that lost their terminator name nothing.
bool OpenBranch(const DeviceProfile& p, bool create, HKEY* key) {
  HKEY root;
  if (!RootKey(p.rootKey, &root) || p.keyPath[0] == 0) return false;
  if (!IsTerminated(p.keyPath, DeviceProfile::kKeyPathWidth) ||
      !IsTerminated(p.batteryValueName, DeviceProfile::kValueNameWidth) ||
      !IsTerminated(p.powerValueName, DeviceProfile::kValueNameWidth))
    return false;
  if (create)
    return RegCreateKeyExW(root, p.keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_READ | KEY_WRITE, nullptr, key, nullptr) == ERROR_SUCCESS;
  return RegOpenKeyExW(root, p.keyPath, 0, KEY_READ, key) == ERROR_SUCCESS;
}

HANDLE OpenStreamDriver() {
  return ce::CreateFileW(kStreamDriver, GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
}

bool OpenSettings(bool create, HKEY* key) {
  if (create)
    return RegCreateKeyExW(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr,
                           REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key,
                           nullptr) == ERROR_SUCCESS;
  return RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, key) == ERROR_SUCCESS;
}

void SignalBacklightChange() {
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, L"BackLightChangeEvent");
  if (!event) return;
  EventModify(event, EVENT_SET);
  CloseHandle(event);
}

void SendEscape(DWORD sent) {
  DWORD record[2] = {3, sent};
  DWORD answer = 0;
  HDC screen = ce::GetDC(nullptr);
  ce::ExtEscape(screen, kBacklightEscape, sizeof(record),
                reinterpret_cast<LPCSTR>(record), sizeof(answer),
                reinterpret_cast<LPSTR>(&answer));
  ce::ReleaseDC(nullptr, screen);
}

// Methods 1, 4 and unknown codes of the registry family: the driver calls.
// Answers the level as it stands after them (method 1 may have it replaced).
DWORD DriveStreamDriver(const DeviceProfile& p, bool onPower, DWORD level, DWORD sent) {
  HANDLE driver = OpenStreamDriver();
  if (driver == INVALID_HANDLE_VALUE) return level;
  DWORD code = onPower ? p.powerIoCode : p.batteryIoCode;
  DWORD returned = 0;
  if (p.method == RegistryAndDriverCommand) {
    DWORD record[2] = {2, sent};
    ce::DeviceIoControl(driver, code, record, sizeof(record), nullptr, 0, &returned, nullptr);
  } else {
    level = sent;
    ce::DeviceIoControl(driver, code, nullptr, 0, &level, sizeof(level), &returned, nullptr);
    ce::DeviceIoControl(driver, code, &level, sizeof(level), nullptr, 0, &returned, nullptr);
  }
  ce::CloseHandle(driver);
  return level;
}

// The registry family: the value the platform driver reads, then the
// method's way of telling the driver.
bool SetRegistryLevel(const DeviceProfile& p, bool onPower, DWORD* level) {
  HKEY key;
  if (!OpenBranch(p, true, &key)) return false;
  const wchar_t* name = onPower ? p.powerValueName : p.batteryValueName;
  DWORD scratch = 0, size = sizeof(scratch);
  bool done = RegQueryValueExW(key, name, nullptr, nullptr,
                               reinterpret_cast<BYTE*>(&scratch), &size) == ERROR_SUCCESS;
  if (RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(level),
                     sizeof(*level)) == ERROR_SUCCESS)
    done = true;
  RegCloseKey(key);
  DWORD sent = *level + (onPower ? p.powerAddend : 0);
  if (p.method == RegistryAndEscape) {
    SendEscape(sent);
    return done;
  }
  if (p.method != RegistryOnly) *level = DriveStreamDriver(p, onPower, *level, sent);
  SignalBacklightChange();
  return done;
}

}  // namespace

int IsOnExternalPower() {
  SYSTEM_POWER_STATUS_EX status;
  if (!GetSystemPowerStatusEx(&status, FALSE)) return 0;
  return (status.ACLineStatus & 1) != 0;
}

int DeviceProfile::SetLevel(DWORD level) {
  bool onPower = IsOnExternalPower() != 0;
  bool done = false;
  switch (method) {
    case PwmRegister:
      WriteRegisterLevel(this, level);
      done = true;
      break;
    case BacklightDriver: {
      HANDLE driver = OpenStreamDriver();
      if (driver == INVALID_HANDLE_VALUE) break;
      DWORD record[2] = {12, 10 - level};
      DWORD returned = 0;
      ce::DeviceIoControl(driver, kStreamCode, record, sizeof(record), nullptr, 0, &returned,
                          nullptr);
      ce::CloseHandle(driver);
      done = true;
      break;
    }
    case VendorLibrary:
      if (!setOnPower || !setOnBattery) break;
      (onPower ? setOnPower : setOnBattery)(&level);
      done = true;
      break;
    default:
      done = SetRegistryLevel(*this, onPower, &level);
      break;
  }
  if (!onPower && done) StorePreviousLevel(level);
  return done;
}

int DeviceProfile::GetLevel(DWORD* out) {
  bool onPower = IsOnExternalPower() != 0;
  DWORD level = 0;
  bool ok = false;
  switch (method) {
    case PwmRegister:
      level = ReadRegisterLevel();
      ok = true;
      break;
    case BacklightDriver: {
      HANDLE driver = OpenStreamDriver();
      if (driver == INVALID_HANDLE_VALUE) break;
      DWORD record[2] = {11, 0};
      DWORD returned = 0;
      // The driver answers in word 1 of the input record itself.
      ce::DeviceIoControl(driver, kStreamCode, record, sizeof(record), nullptr, 0, &returned,
                          nullptr);
      ce::CloseHandle(driver);
      if (record[1] <= 10) level = 10 - record[1];
      break;
    }
    case VendorLibrary:
      if (!getOnPower || !getOnBattery) break;
      (onPower ? getOnPower : getOnBattery)(&level);
      break;
    default: {
      HKEY key;
      if (!OpenBranch(*this, false, &key)) break;
      ReadDwordValue(key, onPower ? powerValueName : batteryValueName, &level);
      RegCloseKey(key);
      break;
    }
  }
  if (!onPower && ok) StorePreviousLevel(level);
  if (out) *out = level;
  return ok;
}

int DeviceProfile::StorePreviousLevel(DWORD level) {
  if (powerLevel > maxLevel) return 0;
  previousLevel = level;
  HKEY key;
  if (!OpenSettings(true, &key)) return 0;
  WriteDwordValue(key, L"Prv", previousLevel);
  RegCloseKey(key);
  return 1;
}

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
  if (OpenSettings(true, &key)) {
    WriteDwordValue(key, IsOnExternalPower() ? L"Pxa_PWR" : L"Pxa_BAT", level);
    RegCloseKey(key);
  }
  FreeLibrary(ceddk);
}

DWORD ReadRegisterLevel() {
  HKEY key;
  if (!OpenSettings(false, &key)) return 0;
  DWORD level = 0;
  ReadDwordValue(key, IsOnExternalPower() ? L"Pxa_PWR" : L"Pxa_BAT", &level);
  RegCloseKey(key);
  return level;
}
