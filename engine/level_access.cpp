#include <string.h>

#include "device_profile.h"
#include "platform/ce.h"
#include "power_source.h"
#include "register_level.h"
#include "registry_values.h"
#include "settings_key.h"

namespace {

const wchar_t kStreamDriver[] = L"BKL1:";
const DWORD kStreamCode = 0x3000014;
// The first word of the records the drivers take.
const DWORD kStreamQueryLevel = 11;   // {11, 0}: the driver answers in word 1
const DWORD kStreamSetLevel = 12;     // {12, setting}
const DWORD kDriverCommandLevel = 2;  // {2, level}, method 4's control code
const DWORD kEscapeSetLevel = 3;      // {3, level}, the display escape
// The stream driver's own scale runs from 0, the brightest, to this.
const DWORD kStreamScaleEnd = 10;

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

// Method 5: the stream driver's own scale, 0 to 10 with 0 the brightest.
bool SetDriverLevel(DWORD level) {
  HANDLE driver = OpenStreamDriver();
  if (driver == INVALID_HANDLE_VALUE) return false;
  DWORD record[2] = {kStreamSetLevel, kStreamScaleEnd - level};
  DWORD returned = 0;
  ce::DeviceIoControl(driver, kStreamCode, record, sizeof(record), nullptr, 0, &returned,
                      nullptr);
  ce::CloseHandle(driver);
  return true;
}

DWORD GetDriverLevel() {
  HANDLE driver = OpenStreamDriver();
  if (driver == INVALID_HANDLE_VALUE) return 0;
  DWORD record[2] = {kStreamQueryLevel, 0};
  DWORD returned = 0;
  // The driver answers in word 1 of the input record itself.
  ce::DeviceIoControl(driver, kStreamCode, record, sizeof(record), nullptr, 0, &returned,
                      nullptr);
  ce::CloseHandle(driver);
  return record[1] <= kStreamScaleEnd ? kStreamScaleEnd - record[1] : 0;
}

void SignalBacklightChange() {
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, L"BackLightChangeEvent");
  if (!event) return;
  EventModify(event, EVENT_SET);
  CloseHandle(event);
}

void SendEscape(DWORD sent) {
  DWORD record[2] = {kEscapeSetLevel, sent};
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
    DWORD record[2] = {kDriverCommandLevel, sent};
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

DWORD GetRegistryLevel(const DeviceProfile& p, bool onPower) {
  HKEY key;
  if (!OpenBranch(p, false, &key)) return 0;
  DWORD level = 0;
  ReadDwordValue(key, onPower ? p.powerValueName : p.batteryValueName, &level, AnyType);
  RegCloseKey(key);
  return level;
}

}  // namespace

int DeviceProfile::SetLevel(DWORD level) {
  bool onPower = IsOnExternalPower() != 0;
  bool done = false;
  switch (method) {
    case PwmRegister:
      WriteRegisterLevel(registerAddress, level);
      done = true;
      break;
    case BacklightDriver:
      done = SetDriverLevel(level);
      break;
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
    case BacklightDriver:
      level = GetDriverLevel();
      break;
    case VendorLibrary:
      if (!getOnPower || !getOnBattery) break;
      (onPower ? getOnPower : getOnBattery)(&level);
      break;
    default:
      level = GetRegistryLevel(*this, onPower);
      break;
  }
  if (!onPower && ok) StorePreviousLevel(level);
  if (out) *out = level;
  return ok;
}

int DeviceProfile::StorePreviousLevel(DWORD level) {
  if (powerLevel > maxLevel) return 0;
  previousLevel = level;
  HKEY key;
  if (!OpenSettingsKey(true, &key)) return 0;
  WriteDwordValue(key, kPreviousLevelValue, previousLevel);
  RegCloseKey(key);
  return 1;
}

int DeviceProfile::LoadPreviousLevel() {
  HKEY key;
  if (!OpenSettingsKey(false, &key)) return 0;
  bool stored = ReadDwordValue(key, kPreviousLevelValue, &previousLevel, AnyType);
  RegCloseKey(key);
  return stored;
}
