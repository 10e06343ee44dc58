#include "registry_values.h"

#include <wchar.h>

#include "bounded_text.h"

LONG QueryDwordValue(HKEY key, const wchar_t* name, DWORD* field, TypeRule rule) {
  BYTE bytes[4] = {};
  DWORD size = sizeof(bytes), type = 0;
  // A value wider than the buffer fails here (more data) and is not taken.
  LONG found = RegQueryValueExW(key, name, nullptr, &type, bytes, &size);
  if (found != ERROR_SUCCESS) return found;
  if (rule == ListedType && (type != REG_DWORD || size != sizeof(bytes))) return ERROR_INVALID_DATA;
  // An empty value holds no number.
  if (size == 0 || size > sizeof(bytes)) return ERROR_INVALID_DATA;
  DWORD value = 0;
  for (DWORD i = 0; i < size; ++i) value |= static_cast<DWORD>(bytes[i]) << (8 * i);
  *field = value;
  return ERROR_SUCCESS;
}

bool ReadDwordValue(HKEY key, const wchar_t* name, DWORD* field, TypeRule rule) {
  return QueryDwordValue(key, name, field, rule) == ERROR_SUCCESS;
}

bool ReadTextValue(HKEY key, const wchar_t* name, wchar_t* field, int width, TypeRule rule) {
  // Read into scratch: after a failed read the buffer's content is undefined.
  wchar_t scratch[128];
  if (width <= 0 || width > 128) return false;
  DWORD size = static_cast<DWORD>(width) * sizeof(wchar_t), type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(scratch),
                       &size) != ERROR_SUCCESS)
    return false;
  if (rule == ListedType && (type != REG_SZ || size % sizeof(wchar_t))) return false;
  if (size > static_cast<DWORD>(width) * sizeof(wchar_t)) return false;
  DWORD units = size / sizeof(wchar_t);
  // The text must end inside the field: stored with its terminator, or
  // stored without one but short enough to take it.
  if (units > 0 && scratch[units - 1] == 0) {
    --units;
  } else if (units >= static_cast<DWORD>(width)) {
    return false;
  }
  // The text ends at its first terminator.
  CopyBoundedText(field, static_cast<size_t>(width), scratch, units);
  return true;
}

void WriteDwordValue(HKEY key, const wchar_t* name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                 sizeof(value));
}

void WriteTextValue(HKEY key, const wchar_t* name, const wchar_t* text) {
  DWORD bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
}

void WriteTextValue(HKEY key, const wchar_t* name, const wchar_t* text, int width) {
  if (width <= 0) return;
  wchar_t scratch[128];
  size_t units = wcsnlen(text, static_cast<size_t>(width - 1));
  if (units >= sizeof(scratch) / sizeof(scratch[0])) return;
  CopyBoundedText(scratch, sizeof(scratch) / sizeof(scratch[0]), text, units);
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(scratch),
                 static_cast<DWORD>((units + 1) * sizeof(wchar_t)));
}

bool IsTerminated(const wchar_t* field, int width) {
  return width > 0 && wmemchr(field, 0, static_cast<size_t>(width)) != nullptr;
}
