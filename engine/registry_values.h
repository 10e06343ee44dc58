// Reading and writing single settings values into fixed-width fields.
// A value larger than its field, or missing, is not taken: the field keeps
// what it held.
#pragma once
#include <windows.h>

// Whether a read looks at the stored type. The device profile and the
// levels take a value's bytes whatever its type, as the platform's own
// readers do (a tool may store a level as REG_BINARY or a name as
// REG_EXPAND_SZ); the view settings take only the type they list.
enum TypeRule { AnyType, ListedType };

// A number of 1 to 4 bytes, little-endian (fewer bytes are the smaller
// number); with ListedType only a REG_DWORD of 4 bytes.
bool ReadDwordValue(HKEY key, const wchar_t* name, DWORD* field, TypeRule rule);
// The same read, answering the registry's error (ERROR_INVALID_DATA for a
// value not taken), so a caller holding a key open can tell a deleted key.
LONG QueryDwordValue(HKEY key, const wchar_t* name, DWORD* field, TypeRule rule);
// width: the field's size in UTF-16 units, terminator included, at most
// 128 (wider fields are never filled). A text stored without terminator is
// taken when the field has room to add one; an odd last byte is no unit and
// is left out. With ListedType only a REG_SZ.
bool ReadTextValue(HKEY key, const wchar_t* name, wchar_t* field, int width, TypeRule rule);
void WriteDwordValue(HKEY key, const wchar_t* name, DWORD value);
void WriteTextValue(HKEY key, const wchar_t* name, const wchar_t* text);
// A field's text: at most width - 1 units are written, always terminated,
// so what is stored fits the field again.
void WriteTextValue(HKEY key, const wchar_t* name, const wchar_t* text, int width);
// True when the field holds its terminator within its width.
bool IsTerminated(const wchar_t* field, int width);
