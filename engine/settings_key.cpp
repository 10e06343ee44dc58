/*
 * Opens the settings key for its readers and writers; after true, the caller closes it.
 */
#include "settings_key.h"

const wchar_t kSettingsKey[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora\\Settings";

bool OpenSettingsKey(bool forWriting, HKEY* key) {
  // Creating opens an existing key with its values intact.
  if (forWriting)
    return RegCreateKeyExW(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr,
                           REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, key,
                           nullptr) == ERROR_SUCCESS;
  return RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, key) == ERROR_SUCCESS;
}
