#include "today_item.h"

#include <stdio.h>

namespace {

const wchar_t kItemsKey[] = L"SOFTWARE\\Microsoft\\Today\\Items\\";
// The Today screen's notice to reload its items.
const WPARAM kReloadItems = 0xF2;

// A name that does not fit is refused: cut short it would name another key.
bool ItemKeyName(const wchar_t* item, wchar_t (&name)[MAX_PATH]) {
  if (!item) return false;
  int written = _snwprintf(name, MAX_PATH, L"%s%s", kItemsKey, item);
  name[MAX_PATH - 1] = 0;
  return written >= 0 && written < MAX_PATH;
}

void SetDword(HKEY key, const wchar_t* name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

}  // namespace

int IsTodayItemEnabled(const wchar_t* item) {
  wchar_t name[MAX_PATH];
  if (!ItemKeyName(item, name)) return 0;
  HKEY key;
  // CE ignores the access mask; the desktop registry refuses a query on a key
  // opened without one.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, name, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
  DWORD enabled = 0, size = sizeof(enabled);
  LONG result = RegQueryValueExW(key, L"Enabled", nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(&enabled), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && size == sizeof(enabled) && enabled == 1;
}

int RegisterTodayItem(const wchar_t* item, const wchar_t* libraryPath, DWORD options,
                      DWORD selectability, DWORD enabled) {
  wchar_t name[MAX_PATH];
  if (!ItemKeyName(item, name) || !libraryPath) return 0;
  int wasEnabled = IsTodayItemEnabled(item);
  HKEY key;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 0;
  DWORD bytes = static_cast<DWORD>((wcslen(libraryPath) + 1) * sizeof(wchar_t));
  RegSetValueExW(key, L"DLL", 0, REG_SZ, reinterpret_cast<const BYTE*>(libraryPath), bytes);
  SetDword(key, L"Options", options);
  SetDword(key, L"Enabled", enabled);
  SetDword(key, L"Selectability", selectability);
  SetDword(key, L"Type", 4);
  SetDword(key, L"Flags", 4);
  RegCloseKey(key);
  if (static_cast<DWORD>(wasEnabled) != enabled)
    PostMessageW(GetDesktopWindow(), WM_WININICHANGE, kReloadItems, 0);
  return 1;
}
