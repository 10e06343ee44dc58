/*
 * Carries a table of fields between memory and the settings key, one registry value per entry.
 * Load and save each open the key once, handle the entries in table order according to their kind,
 * and close it.
 */
#include "stored_fields.h"

#include "settings_key.h"

namespace {

void ReadField(HKEY key, const StoredField& f) {
  switch (f.kind) {
    case TextField: ReadTextValue(key, f.name, f.text, f.width, f.rule); break;
    case NumberField: ReadDwordValue(key, f.name, f.number, f.rule); break;
    case ByteFields: {
      DWORD packed;
      if (!ReadDwordValue(key, f.name, &packed, f.rule)) break;
      // The lowest byte goes first: 0x04030201 gives 1, 2, 3, 4, and WriteField packs them back
      // the same way.
      for (int i = 0; i < 4; ++i) *f.bytes[i] = static_cast<BYTE>(packed >> (8 * i));
      break;
    }
  }
}

void WriteField(HKEY key, const StoredField& f) {
  switch (f.kind) {
    case TextField: WriteTextValue(key, f.name, f.text, f.width); break;
    case NumberField: WriteDwordValue(key, f.name, *f.number); break;
    case ByteFields: {
      DWORD packed = 0;
      for (int i = 0; i < 4; ++i) packed |= static_cast<DWORD>(*f.bytes[i]) << (8 * i);
      WriteDwordValue(key, f.name, packed);
      break;
    }
  }
}

}  // namespace

bool LoadSettingsRecord(const StoredField* fields, int count) {
  HKEY key;
  if (!OpenSettingsKey(false, &key)) return false;
  // A value that cannot be read does not stop the others, so true means only that the key opened.
  for (int i = 0; i < count; ++i) ReadField(key, fields[i]);
  RegCloseKey(key);
  return true;
}

bool SaveSettingsRecord(const StoredField* fields, int count) {
  HKEY key;
  if (!OpenSettingsKey(true, &key)) return false;
  for (int i = 0; i < count; ++i)
    if (fields[i].saving == Saved) WriteField(key, fields[i]);
  RegCloseKey(key);
  return true;
}
