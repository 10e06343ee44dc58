/*
 * Sets up the registry and the Today screen for long runs and reads numbers such as run lengths
 * from the environment. ShowLumora registers the item between stopping and starting the screen. A
 * run takes one snapshot with TakeOutside before its load and one after; MadeByReading then picks
 * out the platform's own keys among the differences.
 */
#include "whole_fixture.h"

#include <stdlib.h>

#include "tests/support/handheld.h"
#include "tests/support/today_screen.h"

namespace whole {

unsigned long Setting(const wchar_t* variable, unsigned long fallback) {
  wchar_t text[32];
  DWORD n = GetEnvironmentVariableW(variable, text, 32);
  // A missing or empty variable gives 0 and a value too long for the buffer gives the size it
  // needs, so both fall back. Text without leading digits reads as 0, not as fallback.
  if (n == 0 || n >= 32) return fallback;
  return wcstoul(text, nullptr, 10);
}

void RegisterLumora() {
  const wchar_t item[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora";
  handheld::SetText(HKEY_LOCAL_MACHINE, item, L"DLL",
                    std::wstring(handheld::kInstallFolder) + L"Lumora.dll");
  handheld::SetDword(HKEY_LOCAL_MACHINE, item, L"Options", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, item, L"Enabled", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, item, L"Selectability", 2);
  handheld::SetDword(HKEY_LOCAL_MACHINE, item, L"Type", 4);
  handheld::SetDword(HKEY_LOCAL_MACHINE, item, L"Flags", 4);
}

bool ShowLumora(const std::wstring& screenOptions) {
  today_screen::Stop();
  RegisterLumora();
  return today_screen::Start(screenOptions) && today_screen::Item(0) != nullptr;
}

void TakeOutside(Snapshot* into) {
  // Leaving out the settings key and the class registrations (tens of
  // thousands of keys, the 32-bit view and the user's view are links to
  // them), which nothing of Lumora's opens.
  std::vector<std::wstring> skip = {Lower(std::wstring(L"HKLM\\") + handheld::kSettings),
                                    L"hklm\\software\\classes", L"hklm\\software\\wow6432node",
                                    L"hkcu\\software\\classes"};
  Take(HKEY_CURRENT_USER, L"HKCU", L"", skip, 400000, into);
  Take(HKEY_LOCAL_MACHINE, L"HKLM", L"SOFTWARE", skip, 400000, into);
}

bool MadeByReading(const std::wstring& entry) {
  const std::wstring made = L"hkcu\\software\\wine\\temporary system parameters";
  // A value's entry has a '|' before its name, so a key such as this one with \mouse after it
  // passes, while the same with \mouse|speed does not.
  return entry.compare(0, made.size(), made) == 0 && entry.find(L'|') == std::wstring::npos;
}

void SignalSettingsChanged() {
  HANDLE e = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"LumoraNSEv");
  // The event is opened, not created: when nobody holds it there is no one to tell.
  if (!e) return;
  SetEvent(e);
  CloseHandle(e);
}

void FreshSettings() {
  handheld::ClearSettings();
  handheld::SetText(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Skn", L"");
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Uns", 0);
  handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Pop_Hide", 0);
}

}  // namespace whole
