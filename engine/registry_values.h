// Reading and writing single settings values into fixed-width fields.
// A value of another type, another size or a text that does not fit its
// field is not taken: the field keeps what it held.
#pragma once
#include <windows.h>

bool ReadDwordValue(HKEY key, const wchar_t* name, DWORD* field);
// width: the field's size in UTF-16 units, terminator included, at most
// 128 (wider fields are never filled). A text stored without terminator is
// taken when the field has room to add one.
bool ReadTextValue(HKEY key, const wchar_t* name, wchar_t* field, int width);
void WriteDwordValue(HKEY key, const wchar_t* name, DWORD value);
void WriteTextValue(HKEY key, const wchar_t* name, const wchar_t* text);
// A field's text: at most width - 1 units are written, always terminated,
// so what is stored fits the field again.
void WriteTextValue(HKEY key, const wchar_t* name, const wchar_t* text, int width);
// True when the field holds its terminator within its width.
bool IsTerminated(const wchar_t* field, int width);
