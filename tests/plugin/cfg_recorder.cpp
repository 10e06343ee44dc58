// Stand-in for Cfg.exe: records that it started, as which file and with how
// many arguments, in HKCU\Software\Lumora Tests\Cfg, then ends.
#include <stdlib.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Lumora Tests\\Cfg", 0, nullptr, 0,
                      KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 1;
  wchar_t self[MAX_PATH] = {};
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  DWORD arguments = __argc > 0 ? static_cast<DWORD>(__argc - 1) : 0;
  RegSetValueExW(key, L"Args", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&arguments), 4);
  DWORD starts = 0, size = 4;
  RegQueryValueExW(key, L"Starts", nullptr, nullptr, reinterpret_cast<BYTE*>(&starts), &size);
  ++starts;
  RegSetValueExW(key, L"Starts", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&starts), 4);
  // Written last: a waiting test reads the others once it sees the path.
  RegSetValueExW(key, L"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(self), (n + 1) * 2);
  RegCloseKey(key);
  return 0;
}
