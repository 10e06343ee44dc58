/*
 * Reads the Today item registrations from the registry into item records. ReadEnabledItems first
 * collects and sorts the subkey names, then hands each to ReadItem, which checks and fetches the
 * values through ReadDword and ReadText. Records stay packed from the front, since a refused key
 * leaves its slot to the next one.
 */
#include "today_items.h"

#include <string.h>
#include <wchar.h>

#include "today_shell.h"

namespace today {

namespace {

// Bounds the enumeration index, failed reads included, so count cannot outgrow the names array.
const DWORD kMaxKeys = 64;

bool ReadDword(HKEY key, const wchar_t* name, DWORD* value) {
  DWORD type = 0, v = 0, size = sizeof(v);
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&v), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof(v))
    return false;
  *value = v;
  return true;
}

// A text that fits the field with its terminator, or nothing.
bool ReadText(HKEY key, const wchar_t* name, wchar_t* field, DWORD units) {
  wchar_t buffer[MAX_PATH + 1];
  // One unit is held back for the terminator added below, as registry strings may be stored
  // without one.
  DWORD type = 0, size = sizeof(buffer) - sizeof(wchar_t);
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ) || size % sizeof(wchar_t))
    return false;
  DWORD n = size / sizeof(wchar_t);
  buffer[n] = 0;
  size_t length = wcsnlen(buffer, n);
  if (length == 0 || length + 1 > units) return false;
  wmemcpy(field, buffer, length + 1);
  return true;
}

bool ReadItem(HKEY items, const wchar_t* name, ItemRecord* r) {
  HKEY key;
  if (RegOpenKeyExW(items, name, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  // Zeroing also terminates szName: the copy below writes at most 31 of its 32 units.
  memset(r, 0, sizeof(*r));
  DWORD enabled = 0, value = 0;
  bool taken = ReadDword(key, L"Enabled", &enabled) && enabled == 1 &&
               ReadText(key, L"DLL", r->szDLLPath, MAX_PATH);
  if (taken) {
    wcsncpy(r->szName, name, kMaxItemName - 1);
    r->fEnabled = TRUE;
    r->tlit = ReadDword(key, L"Type", &value) ? value : kCustom;
    r->fOptions = ReadDword(key, L"Options", &value) && value == 1;
    r->grfFlags = ReadDword(key, L"Flags", &value) ? value : 0;
    r->dwSelectability = ReadDword(key, L"Selectability", &value) ? value : 0;
  }
  RegCloseKey(key);
  return taken;
}

}  // namespace

int ReadEnabledItems(ItemRecord* records, int capacity) {
  HKEY items;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kItemsKey, 0, KEY_READ, &items) != ERROR_SUCCESS)
    return 0;
  // Names first, sorted the way the registry compares them.
  wchar_t names[kMaxKeys][kMaxItemName];
  int count = 0;
  for (DWORD i = 0; i < kMaxKeys; ++i) {
    wchar_t name[kMaxItemName];
    DWORD units = kMaxItemName;
    LONG rc = RegEnumKeyExW(items, i, name, &units, nullptr, nullptr, nullptr, nullptr);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc != ERROR_SUCCESS) continue;  // a name too long for the record
    int at = count++;
    // Insertion sort: with b and d held, a new c moves d up to place 2 and lands at 1.
    while (at > 0 && _wcsicmp(names[at - 1], name) > 0) {
      wmemcpy(names[at], names[at - 1], kMaxItemName);
      --at;
    }
    wmemcpy(names[at], name, kMaxItemName);
  }
  int taken = 0;
  // Only taken items count against capacity; disabled or incomplete keys use none of it.
  for (int i = 0; i < count && taken < capacity; ++i)
    if (ReadItem(items, names[i], &records[taken])) {
      records[taken].dwOrder = static_cast<DWORD>(taken);
      ++taken;
    }
  RegCloseKey(items);
  return taken;
}

}  // namespace today
