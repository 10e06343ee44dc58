// A settings record described once: a table of its stored values (name,
// field, the field's width, how a read looks at the stored type, whether it
// is saved) drives both reading and writing the record, in the table's
// order. A value that is missing or does not fit leaves its field as it was
// (registry_values.h).
#pragma once
#include <windows.h>

#include "engine/registry_values.h"

enum FieldKind {
  TextField,    // wchar_t[width], stored as REG_SZ
  NumberField,  // DWORD
  ByteFields,   // four BYTE fields in one number, the first the least significant
};
enum Saving { Saved, ReadOnly };

struct StoredField {
  const wchar_t* name;
  FieldKind kind;
  TypeRule rule;
  Saving saving;
  wchar_t* text;  // TextField
  int width;      // TextField: units with terminator
  DWORD* number;  // NumberField
  BYTE* bytes[4];  // ByteFields
};

template <int Width>
StoredField Text(const wchar_t* name, wchar_t (&field)[Width], TypeRule rule,
                 Saving saving = Saved) {
  return {name, TextField, rule, saving, field, Width, nullptr, {}};
}
inline StoredField Number(const wchar_t* name, DWORD* field, TypeRule rule,
                          Saving saving = Saved) {
  return {name, NumberField, rule, saving, nullptr, 0, field, {}};
}
inline StoredField Bytes(const wchar_t* name, BYTE* first, BYTE* second, BYTE* third,
                         BYTE* fourth, TypeRule rule, Saving saving = Saved) {
  return {name, ByteFields, rule, saving, nullptr, 0, nullptr, {first, second, third, fourth}};
}

// Both records live in the settings key (settings_key.h).
// Reads every field; false when the key cannot be opened (nothing read).
bool LoadSettingsRecord(const StoredField* fields, int count);
// Writes the fields marked Saved, creating the key when missing; false when
// it cannot be opened or created (nothing written).
bool SaveSettingsRecord(const StoredField* fields, int count);

template <int Count>
bool LoadSettingsRecord(const StoredField (&fields)[Count]) {
  return LoadSettingsRecord(fields, Count);
}
template <int Count>
bool SaveSettingsRecord(const StoredField (&fields)[Count]) {
  return SaveSettingsRecord(fields, Count);
}
