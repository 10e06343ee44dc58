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

// Registers Lumora enabled, as Cfg's apply with the item switched on does
// (with the library's full path), and starts the Today screen with the
// options.
bool ShowLumora(const std::wstring& screenOptions);
void RegisterLumora();

// HKCU and HKLM\SOFTWARE without the settings key.
void TakeOutside(Snapshot* into);

// True for an entry of TakeOutside's that the platform makes when a program
// only reads: Wine makes each key (no value) of its temporary system
// parameters the first time one of them is read (the mouse's appears once
// Cfg has run).
bool MadeByReading(const std::wstring& entry);

// Sets "LumoraNSEv" and nothing else: a reader that holds the event reloads.
// Cfg's apply also counts itself in "Apl" first, which a random key must not
// get; the soak's applies are Cfg's own.
void SignalSettingsChanged();

// A settings key holding only the view the Today bar without skin needs
// and a popup that stays open: no profile, so what the next apply saves is
// all its own.
void FreshSettings();

}  // namespace whole
