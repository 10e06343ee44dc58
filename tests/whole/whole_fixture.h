// The whole handheld for the long-running tests: Lumora registered and shown
// on the Today screen, the registry outside the settings key copied so that
// the end of a run can show what changed there, and run lengths that the
// ./handheld commands set through the environment.
#pragma once
#include <windows.h>

#include <string>

#include "registry_snapshot.h"

namespace whole {

// The number in the environment variable, or fallback.
unsigned long Setting(const wchar_t* variable, unsigned long fallback);

// Registers Lumora as Cfg does and starts the Today screen with the options.
bool ShowLumora(const std::wstring& screenOptions);
void RegisterLumora();

// HKCU and HKLM\SOFTWARE without the settings key.
void TakeOutside(Snapshot* into);

// Sets "LumoraNSEv" as Cfg's apply does.
void SignalSettingsChanged();

}  // namespace whole
